#pragma once
// The library document: owns one library and carries it to and from its file.
#include "doc/EntryFields.h"
#include "doc/LibraryReading.h"
#include "model/Fingerprint.h"
#include "model/Merge.h"
#include "model/Duplicates.h"
#include "model/Library.h"
#include "platform/DiskState.h"
#include "platform/Document.h"

#include <QTimer>
#include <QUndoStack>

#include <memory>
#include <string_view>
#include <vector>

// One change of a library, as the document announces it (CKarvelloDoc::libraryChanged).
struct LibraryChange {
    enum Kind {
        EntryAdded,        // `entry` is in `category` now
        EntryChanged,      // a text of `entry` other than its name (authors, description, location)
        EntryRemoved,      // `entry` is leaving `category`
        EntriesAdded,      // `entries` are in `category` now, all at once
        EntriesRemoved,    // `entries` are leaving `category`, all at once
        CategoryAdded,     // `category` is in the library now
        CategoryRenamed,   // `category` was called `oldName`
        CategoryRemoved,   // `category` is leaving the library, with all its entries
        CategoryRestored,  // `category` is back where it stood, with all its entries (an undo or redo)
        LibraryRenamed,
        LibraryReplaced,   // read again: every category and entry is a new one
    };
    Kind kind;
    kvl::Category* category = nullptr;
    kvl::FileEntry* entry = nullptr;
    kvl::Text oldName;
    std::vector<kvl::FileEntry*> entries;
};

class CKarvelloDoc : public Document {
    Q_OBJECT
public:
    CKarvelloDoc();
    ~CKarvelloDoc() override;

    // Read freely; changed only through the edits below, by reading a file, and by a
    // tree view naming a library or category that has no name yet (InitNewLibrary,
    // RebuildTree: not an edit, so nothing is announced or marked modified).
    kvl::Library m_library;
    // The file last read (once its header was accepted) or written. Kept equal to the
    // path name, so every save goes to the file the window shows.
    QString m_strFilePath;

    // The edits of the library. Each changes the model and announces the change, as
    // one command on the undo stack; a lookup that finds nothing changes nothing.
    kvl::Category* AddCategory(std::u16string_view name);
    void RenameCategory(kvl::Category* category, std::u16string_view name);
    // The first category of that name, with its entries.
    void RemoveCategory(std::u16string_view name);
    // The category takes the entry (in its sorted place).
    kvl::FileEntry* AddEntry(kvl::Category* category, std::unique_ptr<kvl::FileEntry> entry);
    // `field` is artist, description or location (a relink gives a new location);
    // an entry keeps its name while it is in a list.
    void SetEntryText(kvl::Category* category, kvl::FileEntry* entry,
                      kvl::StoredText kvl::FileEntry::*field, std::u16string_view text);
    // The first entry of the category with that location and name.
    void RemoveEntry(kvl::Category* category, std::u16string_view location, std::u16string_view name);
    void RenameLibrary(std::u16string_view name);

    // Edits of many entries at once, each one step. The counts say what came of
    // them. A category holding an entry of the same location and name already
    // (HoldingCheck) does not take another.
    //
    // Moves entries of `from` to `to`; those `to` refuses stay in `from`.
    TransferCounts MoveEntries(kvl::Category* from, const std::vector<kvl::FileEntry*>& entries,
                               kvl::Category* to);
    // Adds new entries with these fields to `to`, as the step `text`; `taken`, if
    // given, says for each of `entries` whether it went in.
    TransferCounts AddEntries(kvl::Category* to, const std::vector<EntryFields>& entries, const QString& text,
                              std::vector<bool>* taken = nullptr);
    // Takes entries of `category` out, as the step `text`.
    void RemoveEntries(kvl::Category* category, const std::vector<kvl::FileEntry*>& entries,
                       const QString& text);
    // Adds new categories with all their entries, as the step `text`. A name the
    // library has already gives way to the first free "Category%d", the name a
    // new category gets. `added` counts the categories.
    TransferCounts AddCategories(const std::vector<CategoryFields>& categories, const QString& text);
    // Folds each group's other entries into its kept one (see kvl::FoldGroup): one
    // change of the library, made of the edits above.
    void FoldDuplicates(const std::vector<kvl::DuplicateGroup>& groups);

    // Edits made while one lives are undone and redone as one, under `text`.
    class EditGroup {
    public:
        EditGroup(CKarvelloDoc* document, const QString& text);
        ~EditGroup();
        EditGroup(const EditGroup&) = delete;
        EditGroup& operator=(const EditGroup&) = delete;

    private:
        CKarvelloDoc* m_document;
    };

    // The library's edits, to undo and redo. Its clean state is the file as last
    // read or saved: the document is modified whenever the stack is elsewhere.
    QUndoStack* UndoStack() { return &m_undo; }

    // A file read ahead: opening the same file takes the library read there.
    void SetReadAhead(std::unique_ptr<LibraryReadAhead> readAhead) { m_readAhead = std::move(readAhead); }
    DocOutcome OnOpenDocument(const QString& path) override;
    // Merges a sync client's conflicting copy of the file into the library, as
    // one step to undo (see ConflictCopiesOf). False: nothing was merged.
    bool MergeCopy(const QString& copy);
    DocOutcome OnSaveDocument(const QString& path) override;
    void SetPathName(const QString& path, bool addToMru = true) override;
    void ClearPathName() override;

    // Writes a copy of the library to `path`; the document's file and modified
    // flag stay as they are (automatic saving).
    bool WriteCopy(const QString& path) const;

    DocOutcome OnFileOpen();
    DocOutcome OnFileSave();

signals:
    // The file was read again after another program changed it.
    void readAgain(const DocOutcome& outcome);
    // Every change of the library, once it is made; a removal is announced just
    // before the record is destroyed, while its pointer may still be read, and
    // whoever holds it lets go then. The tree, the lists, the edit dialogs and the
    // panes of the main window follow this instead of telling one another.
    void libraryChanged(const LibraryChange& change);

private:
    void Announce(LibraryChange::Kind kind, kvl::Category* category = nullptr,
                  kvl::FileEntry* entry = nullptr, kvl::Text oldName = {});
    // The group open now, or null: an edit's command joins it.
    QUndoCommand* Group() const { return m_group.get(); }
    // Makes the edit (its first redo) and keeps it for undo.
    void Push(QUndoCommand* edit);
    // The document now stands for a file other than the one last read or saved.
    void LeaveFile();

    // Asks before a save would lose what is on disk: the rest of a file read only
    // in part, or what another program wrote since. False: do not save.
    bool MaySaveOver(const QString& file);
    // The file as it is on disk and the library it holds, as just read or saved.
    void RememberDisk(const QString& file, const DiskState& state, kvl::LibraryFingerprint print);
    void OnFileChanged(const QString& file);
    // Offers to read the file again when another program changed it; with unsaved
    // changes in this window, also to merge.
    void CheckDisk();
    // Reads `file` and merges what changed there since `base` into this window's
    // library, as one step to undo named `text`, asking about the fields both
    // changed differently. False: nothing was merged (the file could not be read
    // whole, or the user cancelled); `changed`: the library was.
    bool MergeFile(const QString& file, const kvl::LibraryFingerprint& base, const QString& text,
                   LibraryReading& reading, bool* changed);
    // Merges what another program wrote to the document's file since it was last
    // read or saved here.
    bool MergeFromDisk(const QString& file);
    void ApplyMergePlan(const kvl::MergePlan& plan, const QString& text);

    // The file last read or saved, as it was on disk then.
    QString m_diskFile;
    DiskState m_diskState;
    // The library as last read from or saved to that file: the common base of a
    // merge with what another program wrote there since. Empty when unknown.
    kvl::LibraryFingerprint m_base;
    DiskState m_declinedState;  // a change on disk the user chose not to read
    QTimer m_diskCheck;         // lets a writer finish before the file is looked at
    bool m_bAskingAboutDisk = false;
    std::unique_ptr<LibraryReadAhead> m_readAhead;
    // A file of which reading kept only a part, and where and why it stopped.
    QString m_partlyReadFile;
    QString m_partlyReadStop;
    // Declared after the library: the records its commands keep go before the
    // library's memory.
    QUndoStack m_undo;
    std::unique_ptr<QUndoCommand> m_group;
    int m_groupDepth = 0;
};
