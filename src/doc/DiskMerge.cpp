// Merging what another program wrote to the document's file into the window's
// library, over the library as it was last read or saved.
#include "doc/CKarvelloDoc.h"

#include "doc/LibraryEdits.h"
#include "doc/MergeConflictsDialog.h"
#include "model/LibraryFile.h"
#include "platform/Seams.h"

#include <QApplication>
#include <QDir>

#include <algorithm>

bool CKarvelloDoc::MergeFromDisk(const QString& file)
{
    kvl::Library theirs;
    LibraryReading reading = ReadLibrary(file, theirs);
    const kvl::ReadResult& result = reading.result;
    // What was not read would look removed there.
    if (!result.taken || !kvl::ReadCompletely(result)) {
        QString why = QString::fromStdString(result.taken ? kvl::ReadStopText(result) : result.systemError);
        AppMessageBox(QStringLiteral("%1 was not merged: it could not be read whole%2.")
                          .arg(QDir::toNativeSeparators(file), why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)),
                      MsgKind::Warning);
        return false;
    }
    kvl::MergePlan plan = kvl::PlanMerge(m_base, m_library, theirs);
    if (!plan.conflicts.empty()) {
        MergeConflictsDialog dialog(plan.conflicts, file, QApplication::activeWindow());
        if (CurrentSeams().RunModal(&dialog) != QDialog::Accepted)
            return false;
    }
    const bool changes = !plan.changes.empty()
        || std::any_of(plan.conflicts.begin(), plan.conflicts.end(),
                       [](const kvl::MergeConflict& c) { return c.keep == kvl::MergeSide::Theirs; });
    ApplyMergePlan(plan);
    // The window now holds what the file holds: the base of the next merge, and
    // nothing a save over the file would lose. No state of the undo stack is that
    // file's contents, unless the window held them already.
    RememberDisk(file, reading.disk, std::move(reading.print));
    if (changes || IsModified())
        m_undo.resetClean();
    return true;
}

void CKarvelloDoc::ApplyMergePlan(const kvl::MergePlan& plan)
{
    using Kind = kvl::MergeChange::Kind;
    const EditGroup oneStep(this, QStringLiteral("Merge"));
    for (const kvl::MergeChange& change : plan.changes) {
        switch (change.kind) {
        case Kind::LibraryName:
            RenameLibrary(change.name);
            break;
        case Kind::AddCategory: {
            kvl::Category* category = AddCategory(change.added->name.view());
            // From the last: entries of one name keep their order.
            for (const kvl::FileEntry* e = change.added->entries.tail; e; e = e->prev)
                AddEntry(category, kvl::CopyOfEntry(*e));
            break;
        }
        case Kind::RemoveCategory:
            Push(new CategoryEdit(this, change.category, change.category, Group()));
            break;
        case Kind::RenameCategory:
            RenameCategory(change.category, change.name);
            break;
        case Kind::AddEntry:
            AddEntry(change.category, kvl::CopyOfEntry(*change.from));
            break;
        case Kind::RemoveEntry:
            Push(new EntryEdit(this, change.category, change.entry, Group()));
            break;
        case Kind::ChangeEntry:
            if (change.authors)
                SetEntryText(change.category, change.entry, &kvl::FileEntry::artist, change.from->artist.view());
            if (change.description)
                SetEntryText(change.category, change.entry, &kvl::FileEntry::description,
                             change.from->description.view());
            break;
        }
    }
    for (const kvl::MergeConflict& conflict : plan.conflicts) {
        if (conflict.keep == kvl::MergeSide::Ours)
            continue;
        switch (conflict.field) {
        case kvl::MergeField::LibraryName:
            RenameLibrary(conflict.theirs);
            break;
        case kvl::MergeField::CategoryName:
            RenameCategory(conflict.category, conflict.theirs);
            break;
        case kvl::MergeField::Authors:
            SetEntryText(conflict.category, conflict.entry, &kvl::FileEntry::artist, conflict.theirs);
            break;
        case kvl::MergeField::Description:
            SetEntryText(conflict.category, conflict.entry, &kvl::FileEntry::description, conflict.theirs);
            break;
        }
    }
}
