// Merging what another program wrote to the document's file into the window's
// library, over the library as it was last read or saved.
#include "doc/CKarvelloDoc.h"

#include "doc/LibraryEdits.h"
#include "doc/MergeConflictsDialog.h"
#include "model/LibraryFile.h"
#include "platform/Seams.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool CKarvelloDoc::MergeFile(const QString& file, const kvl::LibraryFingerprint& base, const QString& text,
                             LibraryReading& reading, bool* changed)
{
    kvl::Library theirs;
    reading = ReadLibrary(file, theirs);
    const kvl::ReadResult& result = reading.result;
    // What was not read would look removed there.
    if (!result.taken || !kvl::ReadCompletely(result)) {
        QString why = result.taken ? ReadStopText(result, file) : QString::fromStdString(result.systemError);
        const QString shown = QDir::toNativeSeparators(file);
        AppMessageBox(why.isEmpty()
                          ? tr("%1 was not merged: it could not be read whole.").arg(shown)
                          //: %2 says why the file could not be read.
                          : tr("%1 was not merged: it could not be read whole (%2).").arg(shown, why),
                      MsgKind::Warning);
        return false;
    }
    kvl::MergePlan plan = kvl::PlanMerge(base, m_library, theirs);
    if (!plan.conflicts.empty()) {
        MergeConflictsDialog dialog(plan.conflicts, file, QApplication::activeWindow());
        if (CurrentSeams().RunModal(&dialog) != QDialog::Accepted)
            return false;
    }
    *changed = !plan.changes.empty()
        || std::any_of(plan.conflicts.begin(), plan.conflicts.end(),
                       [](const kvl::MergeConflict& c) { return c.keep == kvl::MergeSide::Theirs; });
    ApplyMergePlan(plan, text);
    return true;
}

bool CKarvelloDoc::MergeFromDisk(const QString& file)
{
    LibraryReading reading;
    bool changed = false;
    //: An undo step: merging what another program wrote to the file.
    if (!MergeFile(file, m_base, tr("Merge"), reading, &changed))
        return false;
    // The window now holds what the file holds: the base of the next merge, and
    // nothing a save over the file would lose. No state of the undo stack is that
    // file's contents, unless the window held them already.
    RememberDisk(file, reading.disk, std::move(reading.print));
    if (changed || IsModified())
        m_undo.resetClean();
    return true;
}

bool CKarvelloDoc::MergeCopy(const QString& copy)
{
    // A copy written since the library was last read or saved here comes from
    // that version; an older one from a version before it that is not known, and
    // then nothing is taken for removed.
    const bool descends = m_diskState.exists && QFileInfo(copy).lastModified() >= m_diskState.modified;
    LibraryReading reading;
    bool changed = false;
    //: An undo step: merging a conflicting copy of the library's file.
    return MergeFile(copy, descends ? m_base : kvl::LibraryFingerprint(), tr("Merge Copy"), reading,
                     &changed);
}

void CKarvelloDoc::ApplyMergePlan(const kvl::MergePlan& plan, const QString& text)
{
    using Kind = kvl::MergeChange::Kind;
    const EditGroup oneStep(this, text);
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
