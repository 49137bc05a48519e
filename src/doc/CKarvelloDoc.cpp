/*
 * Holds a library and makes its edits as undo commands pushed on its own stack, whose clean state
 * drives the modified flag. Edits made inside an EditGroup become children of one EditsMade
 * command: each is applied as it is pushed, and the group goes on the stack as one step when the
 * outermost group ends. The document also watches the file it last read or saved. A change on disk
 * is checked after a short settling delay, and the user is asked whether to read the file again,
 * or, with unsaved changes, also whether to merge it. Saving asks first over a file that was only
 * partly read or that another program has changed.
 */
#include "doc/CKarvelloDoc.h"

#include "doc/HoldingCheck.h"
#include "doc/LibraryEdits.h"
#include "doc/SavingText.h"
#include "model/DuplicateFolding.h"
#include "model/LibraryFile.h"
#include "platform/FileWatcher.h"
#include "platform/FsPath.h"
#include "platform/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const QString kSuffix = QStringLiteral("kvl");
constexpr int kMaxPathLength = 2000;
// Writers of a file (sync clients, editors) often take several steps.
constexpr int kDiskSettleMs = 200;

// Returns the first file chosen, or an empty string when none was chosen.
QString ChooseFile(FileDialogRequest::Mode mode)
{
    FileDialogRequest request;
    request.mode = mode;
    request.filter = CKarvelloDoc::tr("Karvello Files (*.kvl)");
    request.defaultSuffix = kSuffix;
    const QStringList chosen = CurrentSeams().ChooseFiles(nullptr, request);
    return chosen.isEmpty() ? QString() : chosen.first();
}

// The edits of a group, made already when the group is pushed.
class EditsMade : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    void redo() override
    {
        // The first redo, run by the stack's push, is skipped because each child was applied as it
        // was pushed; later redos, after an undo, apply the children again.
        if (!std::exchange(m_made, false))
            QUndoCommand::redo();
    }

private:
    bool m_made = true;
};

// Those of `entries` that are entries of the category, each once, in the order given.
std::vector<kvl::FileEntry*> EntriesOf(const kvl::Category& category,
                                       const std::vector<kvl::FileEntry*>& entries)
{
    // The category's entries are sorted by address once, so each given entry is found by binary
    // search, and named marks those already taken. Given b, a, b, x for a category holding a and
    // b, the result is b, a.
    const std::less<const kvl::FileEntry*> before;
    std::vector<const kvl::FileEntry*> all;
    all.reserve(category.entries.Count());
    for (const kvl::FileEntry* entry = category.entries.head; entry; entry = entry->next)
        all.push_back(entry);
    std::sort(all.begin(), all.end(), before);
    std::vector<char> named(all.size(), 0);
    std::vector<kvl::FileEntry*> of;
    of.reserve(entries.size());
    for (kvl::FileEntry* entry : entries) {
        const auto at = std::lower_bound(all.begin(), all.end(), entry, before);
        if (at == all.end() || *at != entry || std::exchange(named[std::size_t(at - all.begin())], 1))
            continue;
        of.push_back(entry);
    }
    return of;
}

QString Capitalised(QString text)
{
    // An empty text is returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

CKarvelloDoc::CKarvelloDoc()
{
    // Each change notice restarts the single-shot timer, so a burst of notices runs CheckDisk
    // once, 200 ms after the last of them.
    m_diskCheck.setSingleShot(true);
    m_diskCheck.setInterval(kDiskSettleMs);
    connect(&m_diskCheck, &QTimer::timeout, this, &CKarvelloDoc::CheckDisk);
    connect(&FileWatcher::Instance(), &FileWatcher::fileChanged, this, &CKarvelloDoc::OnFileChanged);
    // The document is modified whenever the stack is away from its clean state, and
    // whatever leaves it unmodified (a save) makes the state it is in the clean one.
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { SetModifiedFlag(!clean); });
    connect(this, &Document::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            m_undo.setClean();
    });
}

CKarvelloDoc::~CKarvelloDoc()
{
    if (!m_diskFile.isEmpty())
        FileWatcher::Instance().Unwatch(m_diskFile);
}

DocOutcome CKarvelloDoc::OnOpenDocument(const QString& path)
{
    // A read-ahead is used only when it was made for the same path; any other is dropped when the
    // function returns.
    const std::unique_ptr<LibraryReadAhead> ahead = std::move(m_readAhead);
    // Records the undo stack keeps may live in the library's memory, which a read
    // gives back: it is held aside until the stack lets go of them.
    kvl::LibraryMemory held;
    held.swap(m_library.memory);
    LibraryReading reading =
        ahead && ahead->Path() == path ? ahead->TakeInto(m_library) : ReadLibrary(path, m_library);
    const kvl::ReadResult& result = reading.result;
    QString stop;
    if (!result.taken)
        m_library.memory.swap(held);  // the library is as it was
    if (result.taken) {
        // The stack is cleared before held is destroyed at return, so the commands let go of their
        // records while the old memory still exists.
        m_undo.clear();
        // The library's records were replaced: no view may show the old ones, not
        // even while the message below is up.
        Announce(LibraryChange::LibraryReplaced);
        m_strFilePath = path;
        SetModifiedFlag(false);
        RememberDisk(path, reading.disk, std::move(reading.print));
        // What was not read would be lost by a save over the file: that save asks first.
        const bool partly = !kvl::ReadCompletely(result);
        // Kept as an absolute path, so MaySaveOver can compare it with the absolute path a save
        // resolves.
        m_partlyReadFile = partly ? QFileInfo(path).absoluteFilePath() : QString();
        if (partly)
            stop = ReadStopText(result, path);
        m_partlyReadStop = stop;
    }
    QString message = ReadMessageText(result, QDir::toNativeSeparators(path));
    if (!message.isEmpty() && !stop.isEmpty())
        message += tr("\n%1.\nKept: %2.").arg(Capitalised(stop), KeptText(m_library));
    // Used when ReadMessageText gives nothing for a file that could not be opened; the system's
    // reason follows on its own line when there is one.
    if (message.isEmpty() && result.ending == kvl::ReadEnding::CannotOpen) {
        // The path once: the reason for tools names it again.
        message = tr("Cannot open %1.").arg(QDir::toNativeSeparators(path));
        if (!result.systemError.empty())
            message += QStringLiteral("\n%1.").arg(QString::fromStdString(result.systemError));
    }
    // A read that was not taken is refused; a taken read is Done, unless it stopped early, in
    // which case it is PartlyRead.
    const DocOutcome::Kind kind = !result.taken ? DocOutcome::Kind::Refused
        : stop.isEmpty()                        ? DocOutcome::Kind::Done
                                                : DocOutcome::Kind::PartlyRead;
    return {kind, message, MsgKind::Warning};
}

void CKarvelloDoc::Announce(LibraryChange::Kind kind, kvl::Category* category, kvl::FileEntry* entry,
                            kvl::Text oldName)
{
    emit libraryChanged(LibraryChange{kind, category, entry, std::move(oldName), {}});
}

kvl::Category* CKarvelloDoc::AddCategory(std::u16string_view name)
{
    auto made = std::make_unique<kvl::Category>();
    made->name = name;
    kvl::Category* category = made.get();
    // The pointer is taken before the unique_ptr moves into the edit, which then owns the
    // category.
    Push(new CategoryEdit(this, category, std::move(made), Group()));
    return category;
}

void CKarvelloDoc::RenameCategory(kvl::Category* category, std::u16string_view name)
{
    Push(new CategoryNameEdit(this, category, name, Group()));
}

void CKarvelloDoc::RemoveCategory(std::u16string_view name)
{
    if (kvl::Category* category = m_library.categories.FindByName(name))
        Push(new CategoryEdit(this, category, category, Group()));
}

kvl::FileEntry* CKarvelloDoc::AddEntry(kvl::Category* category, std::unique_ptr<kvl::FileEntry> made)
{
    kvl::FileEntry* entry = made.get();
    Push(new EntryEdit(this, category, std::move(made), Group()));
    return entry;
}

void CKarvelloDoc::SetEntryText(kvl::Category* category, kvl::FileEntry* entry,
                                kvl::StoredText kvl::FileEntry::*field, std::u16string_view text)
{
    // Entry names are not set through this edit, only the other text fields.
    Q_ASSERT(field != &kvl::FileEntry::name);
    Push(new EntryTextEdit(this, category, entry, field, text, Group()));
}

void CKarvelloDoc::RemoveEntry(kvl::Category* category, std::u16string_view location,
                               std::u16string_view name)
{
    // Nothing is pushed when no entry of the category has this location and name.
    if (kvl::FileEntry* entry = category->entries.FindByLocationAndName(location, name))
        Push(new EntryEdit(this, category, entry, Group()));
}

void CKarvelloDoc::FoldDuplicates(const std::vector<kvl::DuplicateGroup>& groups)
{
    // Folding edits the library through the document's own edits.
    class Edits : public kvl::FoldEdits {
    public:
        explicit Edits(CKarvelloDoc* document) : m_document(document) {}
        void SetText(kvl::Category* category, kvl::FileEntry* entry, kvl::StoredText kvl::FileEntry::*field,
                     std::u16string_view text) override
        {
            m_document->SetEntryText(category, entry, field, text);
        }
        void Remove(kvl::Category* category, std::u16string_view location, std::u16string_view name) override
        {
            m_document->RemoveEntry(category, location, name);
        }

    private:
        CKarvelloDoc* m_document;
    } edits(this);
    //: An undo step.
    const EditGroup oneStep(this, tr("Fold Duplicates"));
    // All the groups fold into one undo step, and each text set and removal is pushed as a child
    // of it.
    for (const kvl::DuplicateGroup& group : groups)
        kvl::FoldGroup(group, edits);
}

TransferCounts CKarvelloDoc::MoveEntries(kvl::Category* from, const std::vector<kvl::FileEntry*>& entries,
                                         kvl::Category* to)
{
    TransferCounts counts;
    // Moving within one category changes nothing and counts nothing.
    if (from == to)
        return counts;
    HoldingCheck target(*to, entries.size());
    std::vector<kvl::FileEntry*> moving;
    for (kvl::FileEntry* entry : EntriesOf(*from, entries)) {
        // Entries the check says the target holds are counted as skipped; each entry taken is
        // noted with the check before the next one is tested.
        if (target.Holds(entry->location, entry->name, entry->isUrl)) {
            ++counts.skipped;
            continue;
        }
        target.Note(entry->location, entry->name);
        moving.push_back(entry);
    }
    counts.added = int(moving.size());
    // The whole move is one edit; when every entry was skipped nothing is pushed and no undo step
    // appears.
    if (!moving.empty())
        Push(new EntriesEdit(this, QCoreApplication::translate("LibraryEdits", "Move Entries"), from,
                             std::move(moving), to, Group()));
    return counts;
}

TransferCounts CKarvelloDoc::AddEntries(kvl::Category* to, const std::vector<EntryFields>& entries,
                                        const QString& text, std::vector<bool>* taken)
{
    TransferCounts counts;
    HoldingCheck target(*to, entries.size());
    std::vector<std::unique_ptr<kvl::FileEntry>> made;
    // When given, taken gets one flag per input entry, true where that entry was added.
    if (taken)
        taken->assign(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EntryFields& fields = entries[i];
        if (target.Holds(fields.location, fields.name, fields.isUrl)) {
            ++counts.skipped;
            continue;
        }
        if (taken)
            (*taken)[i] = true;
        target.Note(fields.location, fields.name);
        made.push_back(fields.Made());
    }
    counts.added = int(made.size());
    if (!made.empty())
        Push(new EntriesEdit(this, text, to, std::move(made), Group()));
    return counts;
}

void CKarvelloDoc::RemoveEntries(kvl::Category* category, const std::vector<kvl::FileEntry*>& entries,
                                 const QString& text)
{
    std::vector<kvl::FileEntry*> leaving = EntriesOf(*category, entries);
    if (!leaving.empty())
        Push(new EntriesEdit(this, text, category, std::move(leaving), nullptr, Group()));
}

TransferCounts CKarvelloDoc::AddCategories(const std::vector<CategoryFields>& categories, const QString& text)
{
    TransferCounts counts;
    // Every category and its entries form one undo step; added counts categories, each added even
    // when it has no entries.
    const EditGroup oneStep(this, text);
    for (const CategoryFields& fields : categories) {
        kvl::Text name = fields.name;
        // A clashing name is replaced by the first free CategoryN from N = 1: with Books and
        // Category1 both present, an added Books becomes Category2.
        for (int k = 1; m_library.categories.FindByName(name); ++k)
            name = QStringLiteral("Category%1").arg(k).toStdU16String();
        kvl::Category* category = AddCategory(name);
        std::vector<std::unique_ptr<kvl::FileEntry>> made;
        made.reserve(fields.entries.size());
        for (const EntryFields& entry : fields.entries)
            made.push_back(entry.Made());
        if (!made.empty())
            Push(new EntriesEdit(this, text, category, std::move(made), Group()));
        ++counts.added;
    }
    return counts;
}

void CKarvelloDoc::RenameLibrary(std::u16string_view name)
{
    Push(new LibraryNameEdit(this, name, Group()));
}

void CKarvelloDoc::Push(QUndoCommand* edit)
{
    // Inside a group the edit is applied at once; outside a group, the stack's push applies it and
    // makes it its own step.
    if (m_group)
        edit->redo();  // the group owns it already
    else
        m_undo.push(edit);
}

CKarvelloDoc::EditGroup::EditGroup(CKarvelloDoc* document, const QString& text) : m_document(document)
{
    // Only the outermost group makes the command, and nested groups add to it.
    if (m_document->m_groupDepth++ == 0)
        m_document->m_group = std::make_unique<EditsMade>(text);
}

CKarvelloDoc::EditGroup::~EditGroup()
{
    if (--m_document->m_groupDepth > 0)
        return;
    std::unique_ptr<QUndoCommand> group = std::move(m_document->m_group);
    // A group that received no edit is deleted by the unique_ptr instead of leaving an empty undo
    // step.
    if (group->childCount() > 0)
        m_document->m_undo.push(group.release());
}

DocOutcome CKarvelloDoc::OnSaveDocument(const QString& path)
{
    // The absolute path makes comparisons with m_partlyReadFile and m_diskFile match however the
    // path was written.
    const QString file = QFileInfo(path).absoluteFilePath();
    // A declined save leaves the path, the modified flag and the remembered disk state as they
    // were.
    if (!MaySaveOver(file))
        return DocOutcome::Declining();
    const kvl::WriteResult result = kvl::WriteLibraryFile(ToFsPath(path), m_library);
    if (!result.ok)
        return DocOutcome::Refusal(
            tr("The library could not be saved to %1.\n%2")
                .arg(QDir::toNativeSeparators(path), SaveErrorText(result.error)));
    m_strFilePath = path;
    SetModifiedFlag(false);
    // The fingerprint of the library just written becomes the base it shares with the file.
    RememberDisk(file, DiskState::Of(file), kvl::LibraryFingerprint::Of(m_library));
    // Once the partly read file has been saved over, later saves no longer ask.
    if (file == m_partlyReadFile)
        m_partlyReadFile.clear();
    return {};
}

bool CKarvelloDoc::MaySaveOver(const QString& file)
{
    if (file == m_partlyReadFile
        //: %2 says where and why the read stopped.
        && AppMessageBox(tr("Only part of %1 was read (%2).\nSaving replaces the whole "
                            "file with that part; the rest of the file is lost.\n"
                            "Save anyway?")
                             .arg(QDir::toNativeSeparators(file), m_partlyReadStop),
                         MsgKind::YesNo)
            != MsgAnswer::Yes)
        return false;
    // Only the file last read or saved here is checked for changes made by others.
    if (file != m_diskFile)
        return true;
    const DiskState now = DiskState::Of(file);
    // A missing file, or one unchanged since it was remembered, is written over without asking.
    if (!now.exists || now.SameContents(m_diskState))
        return true;
    const MsgAnswer answer = AppMessageBox(tr("%1 has been changed by another program since it was "
                                              "read or saved here.\nReplace it with the library in "
                                              "this window?")
                                               .arg(QDir::toNativeSeparators(file)),
                                           MsgKind::YesNoMerge);
    // A merge is not saved: the window shows it, modified, for a look first.
    if (answer == MsgAnswer::Merge)
        MergeFromDisk(file);
    // Only Yes saves; No and Merge both decline this save.
    return answer == MsgAnswer::Yes;
}

void CKarvelloDoc::RememberDisk(const QString& path, const DiskState& state, kvl::LibraryFingerprint print)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // The watch moves only when the file changes, so each document watches one file.
    if (file != m_diskFile) {
        if (!m_diskFile.isEmpty())
            FileWatcher::Instance().Unwatch(m_diskFile);
        FileWatcher::Instance().Watch(file);
        m_diskFile = file;
    }
    m_diskState = state;
    m_base = std::move(print);
    // Forgetting the declined state means that contents declined before are asked about again.
    m_declinedState = DiskState();
}

void CKarvelloDoc::OnFileChanged(const QString& file)
{
    // Notices for other files are ignored, and each notice for this file restarts the settling
    // timer.
    if (file == m_diskFile)
        m_diskCheck.start();
}

void CKarvelloDoc::CheckDisk()
{
    // The watch is renewed on every check, even when no question follows.
    FileWatcher::Instance().Rewatch(m_diskFile);
    // m_bAskingAboutDisk stops a second question from opening while one is still up.
    if (m_bAskingAboutDisk || m_diskFile.isEmpty())
        return;
    const DiskState now = DiskState::Of(m_diskFile);
    // No question is asked for a file that is gone, is unchanged, or holds contents the user
    // already declined.
    if (!now.exists || now.SameContents(m_diskState) || now.SameContents(m_declinedState))
        return;
    m_bAskingAboutDisk = true;
    const QPointer<CKarvelloDoc> self(this);
    const QString file = QDir::toNativeSeparators(m_diskFile);
    // Unsaved changes are read over only on the user's word; merging keeps them.
    const bool modified = IsModified();
    const MsgAnswer answer = modified
        ? AppMessageBox(tr("%1 has been changed by another program, and this window has unsaved "
                           "changes.\nRead it again, dropping them?")
                            .arg(file),
                        MsgKind::YesNoMerge)
        : AppMessageBox(tr("%1 has been changed by another program.\nRead it again?").arg(file),
                        MsgKind::YesNo);
    // The document may have been destroyed while the box was up, and then none of its members may
    // be touched.
    if (!self)
        return;
    // Three cases record the disk state as declined, so that version is not asked about again: a
    // Yes given after the window's modified state changed, a No, and a merge that failed.
    m_bAskingAboutDisk = false;
    // The window may have changed while the question was up.
    if (answer == MsgAnswer::Yes && IsModified() == modified)
        emit readAgain(OnOpenDocument(m_diskFile));
    else if (answer != MsgAnswer::Merge || !MergeFromDisk(m_diskFile))
        m_declinedState = now;
}

void CKarvelloDoc::SetPathName(const QString& path, bool addToMru)
{
    Document::SetPathName(path, addToMru);
    // The stored path is compared before it is replaced, and moving to a different file leaves the
    // stack with no clean state and no common base.
    if (QFileInfo(m_strFilePath).absoluteFilePath() != GetPathName())
        LeaveFile();
    m_strFilePath = GetPathName();
}

void CKarvelloDoc::ClearPathName()
{
    Document::ClearPathName();
    // Only a document that had a file leaves it.
    if (!m_strFilePath.isEmpty())
        LeaveFile();
    m_strFilePath.clear();
}

// The stack's clean state is reset, which through cleanChanged marks a clean document modified.
void CKarvelloDoc::LeaveFile()
{
    // The clean state is the file last read or saved; no state of the stack is the
    // contents of another file (a recovered copy given its original's name), nor
    // is any a common base with it.
    m_undo.resetClean();
    m_base = kvl::LibraryFingerprint();
}

bool CKarvelloDoc::WriteCopy(const QString& path) const
{
    // Writes without changing the document's path, its modified flag or its remembered disk state.
    return kvl::WriteLibraryFile(ToFsPath(path), m_library).ok;
}

DocOutcome CKarvelloDoc::OnFileOpen()
{
    const QString path = ChooseFile(FileDialogRequest::Mode::Open);
    // A cancelled dialog, or a path of 2000 characters or more, is declined before anything is
    // asked.
    if (path.isEmpty() || path.size() >= kMaxPathLength)
        return DocOutcome::Declining();
    // The window's library is about to be replaced: unsaved changes are asked
    // about first, as when the window closes.
    if (const DocOutcome saved = SaveModified(); !saved)
        return saved;
    const DocOutcome read = OnOpenDocument(path);
    // The path is set only when the read's outcome tests true.
    if (read)
        SetPathName(path);
    return read;
}

DocOutcome CKarvelloDoc::OnFileSave()
{
    // A document with a path other than "Untitled" is saved in place; otherwise the user chooses a
    // file.
    if (!m_strFilePath.isEmpty() && m_strFilePath != QStringLiteral("Untitled"))
        return OnSaveDocument(m_strFilePath);
    const QString path = ChooseFile(FileDialogRequest::Mode::Save);
    if (path.isEmpty())
        return DocOutcome::Declining();
    const DocOutcome saved = OnSaveDocument(path);
    // The new path is taken only after a save that succeeded.
    if (saved)
        SetPathName(path);
    return saved;
}
