#include "views/CKVLListView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "platform/Seams.h"
#include "views/EntryDrops.h"
#include "views/EntryOpening.h"
#include "views/EntryTableModel.h"
#include "views/PaneColors.h"
#include "views/PaneCommands.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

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
    setDragDropMode(QAbstractItemView::DragDrop);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    if (document)
        connect(document, &CKarvelloDoc::libraryChanged, this, &CKVLListView::OnLibraryChanged);
    // A confirmation is applied once the dialog's own handling of OK is over.
    for (EntryEdit* edit : {&m_authorsEdit, &m_descriptionEdit}) {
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
    m_nHitItem = -1;
    for (EntryEdit* edit : {&m_authorsEdit, &m_descriptionEdit})
        MoveEdit(*edit, -1);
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
    case LibraryChange::EntriesAdded:
        if (change.category == m_pCategory)
            m_pRows->InsertEntries(change.entries);
        break;
    case LibraryChange::EntriesRemoved:
        if (change.category == m_pCategory)
            m_pRows->RemoveEntries(change.entries);
        break;
    case LibraryChange::CategoryRemoved:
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
        if (edit->entry)
            MoveEdit(*edit, m_pRows->RowOf(edit->entry));
    }
}

void CKVLListView::ShowCategory(kvl::Category* category)
{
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
    if (row < 0)
        return;
    const QModelIndex index = m_pRows->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    scrollTo(index);
}

kvl::FileEntry* CKVLListView::FindEntryByRow(int row) const
{
    if (!m_pCategory)
        return nullptr;
    return m_pCategory->entries.FindByLocationAndName(
        m_pRows->text(row, EntryTableModel::LocationColumn).toStdU16String(),
        m_pRows->text(row, EntryTableModel::NameColumn).toStdU16String());
}

std::vector<kvl::FileEntry*> CKVLListView::SelectedEntries() const
{
    // By ranges, not by index: a selection can hold every row of a large category.
    std::vector<char> selected(std::size_t(m_pRows->rowCount()), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            selected[std::size_t(row)] = 1;
    }
    std::vector<kvl::FileEntry*> entries;
    for (std::size_t row = 0; row < selected.size(); ++row) {
        if (selected[row])
            entries.push_back(m_pRows->entry(int(row)));
    }
    return entries;
}

QMimeData* CKVLListView::DragData()
{
    const std::vector<kvl::FileEntry*> entries = SelectedEntries();
    if (!m_pCategory || entries.empty())
        return nullptr;
    return EntryDrops::EntriesDrag(GetDocument(), m_pCategory, entries);
}

void CKVLListView::startDrag(Qt::DropActions)
{
    QMimeData* data = DragData();
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // A move is carried out where the entries land; nothing is left to do here.
    // Other programs are offered a copy unless the user asks for a move: a file
    // manager taking a move would move the entries' files on the disk.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void CKVLListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Also with no category shown: what would go in one stays with the list.
    if (EntryDrops::Enter(*event))
        setState(DraggingState);
}

void CKVLListView::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeView::dragMoveEvent(event);  // scrolls while hovering near an edge
    EntryDrops::Show(*event, m_pCategory ? EntryDrops::ActionFor(*event, GetDocument(), m_pCategory)
                                         : Qt::IgnoreAction);
}

void CKVLListView::dropEvent(QDropEvent* event)
{
    if (m_pCategory)
        EntryDrops::Drop(*event, GetDocument(), m_pCategory, this);
    else
        event->ignore();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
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

void CKVLListView::keyPressEvent(QKeyEvent* event)
{
    if (!PaneCommands::IsMenuKey(event)) {
        QTreeView::keyPressEvent(event);
        return;
    }
    event->accept();
    if (PaneCommands::IsNewMenuRequest(event))
        ShowEditMenu();
}

void CKVLListView::contextMenuEvent(QContextMenuEvent* event)
{
    // A right press has shown the entry menu already.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QTreeView::contextMenuEvent(event);
        return;
    }
    event->accept();
    if (PaneCommands::IsNewMenuRequest(event))
        ShowEditMenu();
}

void CKVLListView::ShowEditMenu()
{
    const QRect row = visualRect(currentIndex());
    PaneCommands::Popup(this, PaneCommands::EditMenu(),
                        viewport()->mapToGlobal(row.isValid() ? row.center() : viewport()->rect().center()));
}

void CKVLListView::OnRButtonDown(QPoint point)
{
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
    MoveEdit(edit, m_nHitItem);
    if (!edit.entry)
        return;
    edit.dialog.m_strCaption = tr(edit.caption).arg(m_pRows->text(m_nHitItem, EntryTableModel::NameColumn));
    edit.text = m_pRows->text(m_nHitItem, edit.column);
    edit.dialog.ShowWith(tr(edit.title).arg(LibraryName()));
    GetDocument()->SetModifiedFlag(true);
}

void CKVLListView::ApplyEdit(EntryEdit& edit)
{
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
    edit.dialog.m_nItem = edit.entry ? row : -1;
    if (!edit.entry && edit.dialog.isVisible())
        edit.dialog.reject();
}

QString CKVLListView::LibraryName() const
{
    return m_pLibrary ? QString::fromStdU16String(m_pLibrary->name) : QString();
}

void CKVLListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex hit = indexAt(event->position().toPoint());
    m_nHitItem = hit.isValid() ? hit.row() : -1;
    if (m_nHitItem < 0)
        return;
    const kvl::FileEntry* entry = FindEntryByRow(m_nHitItem);
    if (!entry)
        return;
    OpenEntry(*entry);
    QTreeView::mouseDoubleClickEvent(event);
}
