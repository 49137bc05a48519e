#pragma once
// The edits of a library as undo commands. Each makes its change when it is
// pushed and announces it through its document, as it does again when redone;
// undone, it puts back exactly what was there and announces that. What an edit
// takes out of the library its command keeps, whole and not copied, for as long
// as it may have to put it back.
#include "doc/CKarvelloDoc.h"
#include "model/Library.h"

#include <QUndoCommand>

#include <memory>
#include <vector>

class LibraryEdit : public QUndoCommand {
protected:
    LibraryEdit(CKarvelloDoc* document, const QString& text, QUndoCommand* group);
    kvl::Library& TheLibrary() const { return m_document->m_library; }
    void Announce(LibraryChange::Kind kind, kvl::Category* category = nullptr,
                  kvl::FileEntry* entry = nullptr, kvl::Text oldName = {}) const;
    void AnnounceEntries(LibraryChange::Kind kind, kvl::Category* category,
                         const std::vector<kvl::FileEntry*>& entries) const;

private:
    CKarvelloDoc* m_document;
};

// A record going into its list or out of it: a category with every entry it
// holds, or an entry of a category.
template <class Record>
class RecordEdit : public LibraryEdit {
public:
    // A new record, put in its sorted place.
    RecordEdit(CKarvelloDoc* document, kvl::Category* category, std::unique_ptr<Record> made,
               QUndoCommand* group);
    // A record of the list, taken out.
    RecordEdit(CKarvelloDoc* document, kvl::Category* category, Record* record, QUndoCommand* group);
    void redo() override;
    void undo() override;

private:
    void TakeOut();
    void PutBack();

    kvl::Category* m_category;  // the category itself, or the entry's
    Record* m_record;
    bool m_adds;
    std::unique_ptr<Record> m_made;  // until it is first put in
    kvl::Detached<Record> m_out;     // while it is out of its list
};
using CategoryEdit = RecordEdit<kvl::Category>;
using EntryEdit = RecordEdit<kvl::FileEntry>;

// Many entries at once: new ones going into a category, or entries of a category
// going out of it or on to another category. Announced as one change of each
// category (EntriesAdded, EntriesRemoved), however many entries there are.
class EntriesEdit : public LibraryEdit {
public:
    // New records, into `to`.
    EntriesEdit(CKarvelloDoc* document, const QString& text, kvl::Category* to,
                std::vector<std::unique_ptr<kvl::FileEntry>> made, QUndoCommand* group);
    // Records of `from`, each once, taken out of it (`to` null) or moved to `to`.
    EntriesEdit(CKarvelloDoc* document, const QString& text, kvl::Category* from,
                std::vector<kvl::FileEntry*> records, kvl::Category* to, QUndoCommand* group);
    void redo() override;
    void undo() override;

private:
    // Takes the records out of `category`; `places` keeps where each stood.
    std::vector<kvl::Detached<kvl::FileEntry>> TakeOut(kvl::Category* category,
                                                       std::vector<kvl::FileEntry*>* places);
    void PutIn(kvl::Category* category, std::vector<kvl::Detached<kvl::FileEntry>> out);
    void PutBack(kvl::Category* category, std::vector<kvl::Detached<kvl::FileEntry>> out);

    kvl::Category* m_from;
    kvl::Category* m_to;
    std::vector<kvl::FileEntry*> m_records;
    std::vector<kvl::FileEntry*> m_places;  // the record each followed in `from`
    // The records while they are in neither category.
    std::vector<kvl::Detached<kvl::FileEntry>> m_out;
};

// A text given a new value: each of redo and undo trades the text the record
// holds for the one kept here.
class CategoryNameEdit : public LibraryEdit {
public:
    CategoryNameEdit(CKarvelloDoc* document, kvl::Category* category, std::u16string_view name,
                     QUndoCommand* group);
    void redo() override { Trade(); }
    void undo() override { Trade(); }

private:
    void Trade();

    kvl::Category* m_category;
    kvl::Text m_name;
};

class EntryTextEdit : public LibraryEdit {
public:
    EntryTextEdit(CKarvelloDoc* document, kvl::Category* category, kvl::FileEntry* entry,
                  kvl::StoredText kvl::FileEntry::*field, std::u16string_view text, QUndoCommand* group);
    void redo() override { Trade(); }
    void undo() override { Trade(); }

private:
    void Trade();

    kvl::Category* m_category;
    kvl::FileEntry* m_entry;
    kvl::StoredText kvl::FileEntry::*m_field;
    kvl::StoredText m_text;
};

class LibraryNameEdit : public LibraryEdit {
public:
    LibraryNameEdit(CKarvelloDoc* document, std::u16string_view name, QUndoCommand* group);
    void redo() override { Trade(); }
    void undo() override { Trade(); }

private:
    void Trade();

    kvl::Text m_name;
};
