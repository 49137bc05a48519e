#include "doc/LibraryEdits.h"

LibraryEdit::LibraryEdit(CKarvelloDoc* document, const QString& text, QUndoCommand* group)
    : QUndoCommand(text, group), m_document(document)
{
}

void LibraryEdit::Announce(LibraryChange::Kind kind, kvl::Category* category, kvl::FileEntry* entry,
                           kvl::Text oldName) const
{
    emit m_document->libraryChanged(LibraryChange{kind, category, entry, std::move(oldName)});
}

CategoryEdit::CategoryEdit(CKarvelloDoc* document, std::unique_ptr<kvl::Category> made, QUndoCommand* group)
    : LibraryEdit(document, QStringLiteral("Add Category \"%1\"").arg(QString::fromStdU16String(made->name)),
                  group),
      m_category(made.get()), m_adds(true), m_made(std::move(made))
{
}

CategoryEdit::CategoryEdit(CKarvelloDoc* document, kvl::Category* category, QUndoCommand* group)
    : LibraryEdit(document, QStringLiteral("Delete Category \"%1\"").arg(QString::fromStdU16String(category->name)),
                  group),
      m_category(category), m_adds(false)
{
}

void CategoryEdit::redo()
{
    if (!m_adds) {
        TakeOut();
    } else if (m_made) {
        TheLibrary().categories.InsertSorted(m_made.release());
        Announce(LibraryChange::CategoryAdded, m_category);
    } else {
        PutBack();
    }
}

void CategoryEdit::undo()
{
    if (m_adds)
        TakeOut();
    else
        PutBack();
}

void CategoryEdit::TakeOut()
{
    // Announced while the category is still in the library, as a removal always is.
    Announce(LibraryChange::CategoryRemoved, m_category);
    m_out = TheLibrary().categories.Detach(m_category);
}

void CategoryEdit::PutBack()
{
    TheLibrary().categories.Reattach(std::move(m_out));
    Announce(LibraryChange::CategoryRestored, m_category);
}

namespace {

QString EntryEditText(const kvl::FileEntry& entry, bool adds)
{
    const QString what = adds ? entry.isUrl ? QStringLiteral("Add Hyperlink") : QStringLiteral("Add File")
                              : QStringLiteral("Delete Entry");
    return QStringLiteral("%1 \"%2\"").arg(what, QString::fromStdU16String(entry.name));
}

} // namespace

EntryEdit::EntryEdit(CKarvelloDoc* document, kvl::Category* category, std::unique_ptr<kvl::FileEntry> made,
                     QUndoCommand* group)
    : LibraryEdit(document, EntryEditText(*made, true), group),
      m_category(category), m_entry(made.get()), m_adds(true), m_made(std::move(made))
{
}

EntryEdit::EntryEdit(CKarvelloDoc* document, kvl::Category* category, kvl::FileEntry* entry,
                     QUndoCommand* group)
    : LibraryEdit(document, EntryEditText(*entry, false), group),
      m_category(category), m_entry(entry), m_adds(false)
{
}

void EntryEdit::redo()
{
    if (!m_adds) {
        TakeOut();
    } else if (m_made) {
        m_category->entries.InsertSorted(m_made.release());
        Announce(LibraryChange::EntryAdded, m_category, m_entry);
    } else {
        PutBack();
    }
}

void EntryEdit::undo()
{
    if (m_adds)
        TakeOut();
    else
        PutBack();
}

void EntryEdit::TakeOut()
{
    Announce(LibraryChange::EntryRemoved, m_category, m_entry);
    m_out = m_category->entries.Detach(m_entry);
}

void EntryEdit::PutBack()
{
    m_category->entries.Reattach(std::move(m_out));
    Announce(LibraryChange::EntryAdded, m_category, m_entry);
}

CategoryNameEdit::CategoryNameEdit(CKarvelloDoc* document, kvl::Category* category, std::u16string_view name,
                                   QUndoCommand* group)
    : LibraryEdit(document, QStringLiteral("Rename Category \"%1\"").arg(QString::fromStdU16String(category->name)),
                  group),
      m_category(category), m_name(name)
{
}

void CategoryNameEdit::Trade()
{
    kvl::Text oldName = m_category->name;
    TheLibrary().categories.Rename(m_category, m_name);
    m_name = oldName;
    Announce(LibraryChange::CategoryRenamed, m_category, nullptr, std::move(oldName));
}

namespace {

QString EntryTextEditText(kvl::StoredText kvl::FileEntry::*field, const kvl::FileEntry& entry)
{
    const QString what = field == &kvl::FileEntry::artist        ? QStringLiteral("Edit Authors of")
                         : field == &kvl::FileEntry::description ? QStringLiteral("Edit Description of")
                                                                 : QStringLiteral("Relink");
    return QStringLiteral("%1 \"%2\"").arg(what, QString::fromStdU16String(entry.name));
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
    : LibraryEdit(document, QStringLiteral("Rename Library \"%1\"").arg(QString::fromStdU16String(document->m_library.name)),
                  group),
      m_name(name)
{
}

void LibraryNameEdit::Trade()
{
    TheLibrary().name.swap(m_name);
    Announce(LibraryChange::LibraryRenamed);
}
