/*
 * Undo commands behind the document's edits: each changes the document's library and emits the
 * document's libraryChanged signal. RecordEdit adds or removes one category or entry, choosing its
 * list and announced kinds through overloads on the record type. The name and text edits hold the
 * other value and swap it in on each Trade, so a second Trade restores the first. A command built
 * with a group becomes that group's child.
 */
#include "doc/LibraryEdits.h"

#include <QCoreApplication>

LibraryEdit::LibraryEdit(CKarvelloDoc* document, const QString& text, QUndoCommand* group)
    : QUndoCommand(text, group), m_document(document)
{
}

void LibraryEdit::Announce(LibraryChange::Kind kind, kvl::Category* category, kvl::FileEntry* entry,
                           kvl::Text oldName) const
{
    emit m_document->libraryChanged(LibraryChange{kind, category, entry, std::move(oldName)});
}

namespace {

// Overloads chosen by the record pointer's type: a category lives in the library's list, an entry
// in its category's list; the unused parameter only selects the overload.
kvl::CategoryList& ListOf(kvl::Library& library, kvl::Category*, const kvl::Category*)
{
    return library.categories;
}

kvl::FileEntryList& ListOf(kvl::Library&, kvl::Category* category, const kvl::FileEntry*)
{
    return category->entries;
}

// The entry a change names; a category change names none.
kvl::FileEntry* EntryOf(kvl::Category*) { return nullptr; }
kvl::FileEntry* EntryOf(kvl::FileEntry* entry) { return entry; }

struct Moves {
    LibraryChange::Kind added, removed, restored;
};

Moves MovesOf(const kvl::Category*)
{
    return {LibraryChange::CategoryAdded, LibraryChange::CategoryRemoved, LibraryChange::CategoryRestored};
}

Moves MovesOf(const kvl::FileEntry*)
{
    // An entry put back is announced as added again, as LibraryChange has no restore kind for
    // entries.
    return {LibraryChange::EntryAdded, LibraryChange::EntryRemoved, LibraryChange::EntryAdded};
}

// The undo steps' names, %1 the name of what they change.
QString EditName(const char* text, std::u16string_view name)
{
    // Translated in the "LibraryEdit" context; the size is passed because the view need not end in
    // a null.
    return QCoreApplication::translate("LibraryEdit", text)
        .arg(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
}

QString EditText(const kvl::Category& category, bool adds)
{
    return EditName(adds ? QT_TRANSLATE_NOOP("LibraryEdit", "Add Category \"%1\"")
                         : QT_TRANSLATE_NOOP("LibraryEdit", "Delete Category \"%1\""),
                    category.name);
}

QString EditText(const kvl::FileEntry& entry, bool adds)
{
    return EditName(!adds             ? QT_TRANSLATE_NOOP("LibraryEdit", "Delete Entry \"%1\"")
                        : entry.isUrl ? QT_TRANSLATE_NOOP("LibraryEdit", "Add Hyperlink \"%1\"")
                                      : QT_TRANSLATE_NOOP("LibraryEdit", "Add File \"%1\""),
                    entry.name);
}

} // namespace

// Adding edit: owns the new record in m_made until its first redo hands it to the list.
template <class Record>
RecordEdit<Record>::RecordEdit(CKarvelloDoc* document, kvl::Category* category, std::unique_ptr<Record> made,
                               QUndoCommand* group)
    : LibraryEdit(document, EditText(*made, true), group),
      m_category(category), m_record(made.get()), m_adds(true), m_made(std::move(made))
{
}

template <class Record>
RecordEdit<Record>::RecordEdit(CKarvelloDoc* document, kvl::Category* category, Record* record,
                               QUndoCommand* group)
    : LibraryEdit(document, EditText(*record, false), group),
      m_category(category), m_record(record), m_adds(false)
{
}

template <class Record>
void RecordEdit<Record>::redo()
{
    // A removal takes the record out; the first redo of an addition inserts the new record in
    // sorted place, releasing it to the list; later redos put back what undo took out.
    if (!m_adds) {
        TakeOut();
    } else if (m_made) {
        ListOf(TheLibrary(), m_category, m_record).InsertSorted(m_made.release());
        Announce(MovesOf(m_record).added, m_category, EntryOf(m_record));
    } else {
        PutBack();
    }
}

template <class Record>
void RecordEdit<Record>::undo()
{
    if (m_adds)
        TakeOut();
    else
        PutBack();
}

template <class Record>
void RecordEdit<Record>::TakeOut()
{
    // Announced while the record is still in its list, as a removal always is.
    Announce(MovesOf(m_record).removed, m_category, EntryOf(m_record));
    // m_out keeps what Detach returns until PutBack gives it to Reattach.
    m_out = ListOf(TheLibrary(), m_category, m_record).Detach(m_record);
}

template <class Record>
void RecordEdit<Record>::PutBack()
{
    // Reattached before the announcement, so listeners find the record in its list.
    ListOf(TheLibrary(), m_category, m_record).Reattach(std::move(m_out));
    Announce(MovesOf(m_record).restored, m_category, EntryOf(m_record));
}

template class RecordEdit<kvl::Category>;
template class RecordEdit<kvl::FileEntry>;

CategoryNameEdit::CategoryNameEdit(CKarvelloDoc* document, kvl::Category* category, std::u16string_view name,
                                   QUndoCommand* group)
    : LibraryEdit(document,
                  EditName(QT_TRANSLATE_NOOP("LibraryEdit", "Rename Category \"%1\""), category->name),
                  group),
      m_category(category), m_name(name)
{
}

void CategoryNameEdit::Trade()
{
    // Copied before Rename so the old name is both kept for the next Trade and announced.
    kvl::Text oldName = m_category->name;
    TheLibrary().categories.Rename(m_category, m_name);
    m_name = oldName;
    Announce(LibraryChange::CategoryRenamed, m_category, nullptr, std::move(oldName));
}

namespace {

QString EntryTextEditText(kvl::StoredText kvl::FileEntry::*field, const kvl::FileEntry& entry)
{
    // Any field other than artist or description is the location, so the step is a relink.
    return EditName(field == &kvl::FileEntry::artist
                        ? QT_TRANSLATE_NOOP("LibraryEdit", "Edit Authors of \"%1\"")
                        : field == &kvl::FileEntry::description
                        ? QT_TRANSLATE_NOOP("LibraryEdit", "Edit Description of \"%1\"")
                        : QT_TRANSLATE_NOOP("LibraryEdit", "Relink \"%1\""),
                    entry.name);
}

} // namespace

EntryTextEdit::EntryTextEdit(CKarvelloDoc* document, kvl::Category* category, kvl::FileEntry* entry,
                             kvl::StoredText kvl::FileEntry::*field, std::u16string_view text,
                             QUndoCommand* group)
    : LibraryEdit(document, EntryTextEditText(field, *entry), group),
      m_category(category), m_entry(entry), m_field(field), m_text(text)
{
}

void EntryTextEdit::Trade()
{
    (m_entry->*m_field).swap(m_text);
    Announce(LibraryChange::EntryChanged, m_category, m_entry);
}

LibraryNameEdit::LibraryNameEdit(CKarvelloDoc* document, std::u16string_view name, QUndoCommand* group)
    : LibraryEdit(
        document,
        EditName(QT_TRANSLATE_NOOP("LibraryEdit", "Rename Library \"%1\""), document->m_library.name), group),
      m_name(name)
{
}

void LibraryNameEdit::Trade()
{
    TheLibrary().name.swap(m_name);
    Announce(LibraryChange::LibraryRenamed);
}
