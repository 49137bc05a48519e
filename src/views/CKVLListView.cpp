/*
 * Shows the entries of one category through an EntryTableModel and keeps it in step with the
 * document's libraryChanged signal. Two EntryEdit records each bind a text dialog to an entry
 * field and a model column. A right-click or double-click records the row hit in m_nHitItem, and
 * later commands (edit, delete, open) act on that row. When the user accepts a dialog, the text
 * reaches the document through SetEntryText(). Whenever rows move, MoveEdit() re-reads each
 * dialog's entry from its row, so an open dialog stays with its entry or closes.
 */
#include "views/CKVLListView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "platform/Seams.h"
#include "views/EntryOpening.h"
#include "views/EntryTableModel.h"
#include "views/PaneColors.h"
#include "views/PaneCommands.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {

// The width in pixels that each column gets when the model is first attached.
constexpr int kColumnWidth = 75;

} // namespace

CKVLListView::CKVLListView(CKarvelloDoc* document, QWidget* parent)
    : QTreeView(parent), View(document), m_dlgAuthors(this), m_dlgDescription(this),
      m_pRows(new EntryTableModel(this)),
      m_authorsEdit{m_dlgAuthors, m_dlgAuthors.m_strAuthors, &kvl::FileEntry::artist,
                    EntryTableModel::AuthorColumn, QT_TR_NOOP("Authors of %1"),
                    //: The title of the authors dialog; %1 is the library's name.
                    QT_TR_NOOP("%1-Editing authors")},
      m_descriptionEdit{m_dlgDescription, m_dlgDescription.m_strDescription, &kvl::FileEntry::description,
                        EntryTableModel::DescriptionColumn, QT_TR_NOOP("Description of %1"),
                        //: The title of the description dialog; %1 is the library's name.
                        QT_TR_NOOP("%1-Editing description")}
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    if (document)
        connect(document, &CKarvelloDoc::libraryChanged, this, &CKVLListView::OnLibraryChanged);
    // A confirmation is applied once the dialog's own handling of OK is over.
    for (EntryEdit* edit : {&m_authorsEdit, &m_descriptionEdit}) {
        // The lambda holds a pointer to a member of this view, so it is valid for as long as the
        // connection, which ends with the view.
        connect(&edit->dialog, &EntryTextDialog::textAccepted, this, [this, edit] { ApplyEdit(*edit); },
                Qt::QueuedConnection);
    }
}

CKarvelloDoc* CKVLListView::GetDocument() const
{
    return static_cast<CKarvelloDoc*>(View::GetDocument());
}

void CKVLListView::OnInitialUpdate()
{
    // Row -1 has no entry, so both dialogs let go of their entries, and a visible one is closed.
    m_nHitItem = -1;
    for (EntryEdit* edit : {&m_authorsEdit, &m_descriptionEdit})
        MoveEdit(*edit, -1);
    // The model is attached and the columns sized only once, so later initial updates keep the
    // widths the user set.
    if (!m_bColumnsInserted) {
        setModel(m_pRows);
        for (int column = 0; column < EntryTableModel::ColumnCount; ++column)
            header()->resizeSection(column, kColumnWidth);
        m_bColumnsInserted = true;
    }
    SetPaneColors(this);
}

void CKVLListView::OnLibraryChanged(const LibraryChange& change)
{
    // Entry changes in another category are ignored. Those in the shown category fall through to
    // re-seat the dialogs. The category and library cases return early, because ShowCategory() or
    // a retitle already dealt with the dialogs.
    switch (change.kind) {
    case LibraryChange::EntryAdded:
        if (change.category == m_pCategory)
            m_pRows->InsertEntry(change.entry);
        break;
    case LibraryChange::EntryChanged:
        if (change.category == m_pCategory)
            m_pRows->RefreshRow(m_pRows->RowOf(change.entry));
        break;
    case LibraryChange::EntryRemoved:
        if (change.category == m_pCategory)
            m_pRows->RemoveRow(m_pRows->RowOf(change.entry), change.entry);
        break;
    case LibraryChange::CategoryRemoved:
        // Removing the shown category empties the view. Since null is never the same category,
        // both dialogs close.
        if (change.category == m_pCategory)
            ShowCategory(nullptr);
        return;
    case LibraryChange::LibraryReplaced:
        ShowCategory(nullptr);
        return;
    case LibraryChange::LibraryRenamed:
        Retitle(m_authorsEdit);
        Retitle(m_descriptionEdit);
        return;
    case LibraryChange::CategoryAdded:
    case LibraryChange::CategoryRestored:
    case LibraryChange::CategoryRenamed:
        return;
    }
    // The edit dialogs stay with their entries, wherever their rows went.
    for (EntryEdit* edit : {&m_authorsEdit, &m_descriptionEdit}) {
        // An entry no longer shown gives row -1 here, and MoveEdit() then closes its dialog.
        if (edit->entry)
            MoveEdit(*edit, m_pRows->RowOf(edit->entry));
    }
}

void CKVLListView::ShowCategory(kvl::Category* category)
{
    // Showing the same category again keeps each dialog on its entry. Any other category, or null,
    // closes both.
    const bool sameCategory = category && category == m_pCategory;
    m_pCategory = category;
    m_pRows->ShowCategory(category);
    for (EntryEdit* edit : {&m_authorsEdit, &m_descriptionEdit})
        MoveEdit(*edit, sameCategory ? m_pRows->RowOf(edit->entry) : -1);
    viewport()->update();
}

void CKVLListView::SelectEntry(const kvl::FileEntry* entry)
{
    const int row = m_pRows->RowOf(entry);
    // An entry that is not among the shown rows leaves the selection as it was.
    if (row < 0)
        return;
    const QModelIndex index = m_pRows->index(row, 0);
    // The whole row replaces any selection and becomes current.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    scrollTo(index);
}

kvl::FileEntry* CKVLListView::FindEntryByRow(int row) const
{
    // The entry is looked up by the row's location and name texts. For twins, that gives whichever
    // entry the category's lookup returns, not necessarily the row's own.
    if (!m_pCategory)
        return nullptr;
    return m_pCategory->entries.FindByLocationAndName(
        m_pRows->text(row, EntryTableModel::LocationColumn).toStdU16String(),
        m_pRows->text(row, EntryTableModel::NameColumn).toStdU16String());
}

void CKVLListView::OnLibraryNameChanged()
{
    Retitle(m_authorsEdit);
    Retitle(m_descriptionEdit);
}

void CKVLListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        OnRButtonDown(event->position().toPoint());
    QTreeView::mousePressEvent(event);
}

void CKVLListView::OnRButtonDown(QPoint point)
{
    // The selection is cleared even when the click misses every row. Then m_nHitItem is -1 and no
    // menu appears.
    selectionModel()->clearSelection();
    const QModelIndex hit = indexAt(point);
    m_nHitItem = hit.isValid() ? hit.row() : -1;
    if (m_nHitItem < 0)
        return;
    selectionModel()->setCurrentIndex(m_pRows->index(m_nHitItem, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    setFocus(Qt::MouseFocusReason);
    PaneCommands::Popup(this, PaneCommands::EntryMenu(), viewport()->mapToGlobal(point));
}

void CKVLListView::OnEditAuthors()
{
    OpenEdit(m_authorsEdit);
}

void CKVLListView::OnEditDiscreption()
{
    OpenEdit(m_descriptionEdit);
}

void CKVLListView::OpenEdit(EntryEdit& edit)
{
    // Acts on m_nHitItem, the row last right-clicked or double-clicked. With no entry there, the
    // dialog is not shown.
    MoveEdit(edit, m_nHitItem);
    if (!edit.entry)
        return;
    // The caption names the entry, from the row's name column. The window title names the library.
    edit.dialog.m_strCaption = tr(edit.caption).arg(m_pRows->text(m_nHitItem, EntryTableModel::NameColumn));
    edit.text = m_pRows->text(m_nHitItem, edit.column);
    edit.dialog.ShowWith(tr(edit.title).arg(LibraryName()));
    GetDocument()->SetModifiedFlag(true);
}

void CKVLListView::ApplyEdit(EntryEdit& edit)
{
    // The entry may have been cleared by MoveEdit() between the accept and this queued call, and
    // then nothing is written.
    if (edit.entry && m_pCategory)
        GetDocument()->SetEntryText(m_pCategory, edit.entry, edit.field, edit.text.toStdU16String());
}

void CKVLListView::Retitle(EntryEdit& edit)
{
    // A dialog never shown yet gets its title when it is first shown.
    if (edit.dialog.HasWindow())
        edit.dialog.SetTitle(tr(edit.title).arg(LibraryName()));
}

void CKVLListView::OnDeleteEntry()
{
    GetDocument()->SetModifiedFlag(true);
    // Name and location are copied while the row still shows them. After RemoveRow() this row
    // number can show another entry.
    const int row = m_nHitItem;
    if (!m_pRows->entry(row))
        return;
    const kvl::Text name = m_pRows->text(row, EntryTableModel::NameColumn).toStdU16String();
    const kvl::Text location = m_pRows->text(row, EntryTableModel::LocationColumn).toStdU16String();
    // The row clicked goes, also when the library lets go of a twin of its entry
    // (same name and location) that another row shows: that row takes this one's.
    m_pRows->RemoveRow(row, FindEntryByRow(row));
    if (m_pCategory)
        GetDocument()->RemoveEntry(m_pCategory, location, name);
}

void CKVLListView::MoveEdit(EntryEdit& edit, int row)
{
    // Rows can swap twin entries (same name and location) when one goes: read again.
    edit.entry = m_pRows->entry(row);
    // -1 marks a dialog with no entry.
    edit.dialog.m_nItem = edit.entry ? row : -1;
    // A dialog whose entry has gone is closed without accepting it.
    if (!edit.entry && edit.dialog.isVisible())
        edit.dialog.reject();
}

QString CKVLListView::LibraryName() const
{
    // With no library, titles get an empty name.
    return m_pLibrary ? QString::fromStdU16String(m_pLibrary->name) : QString();
}

void CKVLListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks with other buttons get only the base handling.
    if (event->button() != Qt::LeftButton) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex hit = indexAt(event->position().toPoint());
    m_nHitItem = hit.isValid() ? hit.row() : -1;
    // A double click on empty space does nothing, not even the base handling.
    if (m_nHitItem < 0)
        return;
    const kvl::FileEntry* entry = FindEntryByRow(m_nHitItem);
    if (!entry)
        return;
    // The entry is opened before the base handling of the double click runs.
    OpenEntry(*entry);
    QTreeView::mouseDoubleClickEvent(event);
}
