/*
 * The left tree pane builds a root item for the library and one child item per category. It keeps
 * them in step with the document's libraryChanged notices, and hands presses, menus, drags, drops
 * and printing on to the list pane, PaneCommands, EntryDrops and the printing seams. Items are
 * tied to categories only by their label text: CategoryOf looks a category up by name on every
 * use, and ItemFor finds items the same way unless a command in progress has set m_pActingItem.
 * OnInitialUpdate must run first, since it finds the frames and the list pane and builds the tree;
 * RebuildTree and InitNewLibrary clear every item and the root and context pointers before
 * building again.
 */
#include "views/CKarvelloView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "platform/AppBase.h"
#include "platform/ChildFrameBase.h"
#include "platform/MainFrameBase.h"
#include "platform/Seams.h"
#include "views/CKVLListView.h"
#include "views/EntryDrops.h"
#include "views/LabelEditDelegate.h"
#include "views/LibraryPrinter.h"
#include "views/PaneCommands.h"
#include "views/PaneColors.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPagedPaintDevice>

namespace {

const kvl::Text kUntitled = u"Untitled";

// Trims the name, and a name that trims to nothing becomes "Untitled": "  Music " gives "Music",
// while "   " gives "Untitled".
kvl::Text NameOrUntitled(const kvl::Text& name)
{
    kvl::Text trimmed = kvl::Trimmed(name);
    return trimmed.empty() ? kUntitled : trimmed;
}

// Without a Printing service, default Pages are printed.
Printing::Pages PagesToPrint(const QPagedPaintDevice* printer)
{
    Printing* printing = Printing::Get();
    return printing ? printing->PagesToPrint(printer) : Printing::Pages();
}

} // namespace

// A click on an item that is already selected starts a label edit, and the delegate reports its
// start to OnBeginLabelEdit. The hyperlink signal is queued, so OnHyperlinkEntered runs only after
// the dialog's own handler has returned. Without a document, no change notices ever reach this
// view.
CKarvelloView::CKarvelloView(CKarvelloDoc* document, QWidget* parent)
    : QTreeWidget(parent), View(document), m_dlgNewLink(this)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setItemDelegate(new LabelEditDelegate(
        [this](const QModelIndex& index) { OnBeginLabelEdit(index); }, this));
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setDragDropMode(QAbstractItemView::DragDrop);
    if (document)
        connect(document, &CKarvelloDoc::libraryChanged, this, &CKarvelloView::OnLibraryChanged);
    connect(&m_dlgNewLink, &CDlgNewLink::linkEntered, this, &CKarvelloView::OnHyperlinkEntered,
            Qt::QueuedConnection);
}

CKarvelloDoc* CKarvelloView::GetDocument() const
{
    return static_cast<CKarvelloDoc*>(View::GetDocument());
}

void CKarvelloView::OnInitialUpdate()
{
    m_pChildFrame = GetParentFrame();
    m_pMainFrame = m_pChildFrame ? qobject_cast<MainFrameBase*>(m_pChildFrame->window()) : nullptr;
    if (m_pChildFrame) {
        // Every list pane in the frame is given the library; with more than one, the last one
        // found becomes m_pListView.
        for (View* view : m_pChildFrame->GetViews()) {
            if (auto* list = dynamic_cast<CKVLListView*>(view)) {
                m_pListView = list;
                list->m_pLibrary = &GetDocument()->m_library;
            }
        }
    }
    setRootIsDecorated(true);
    SetPaneColors(this);
    if (GetDocument()->m_library.isNew)
        InitNewLibrary();
    else
        RebuildTree();  // a further window on a library already read shows it at once
}

// Each case changes only this tree; entry changes are left to the list pane.
void CKarvelloView::OnLibraryChanged(const LibraryChange& change)
{
    switch (change.kind) {
    case LibraryChange::CategoryAdded:
        // Last, as the user made it; the library keeps it in name order.
        if (m_hRootItem)
            InsertItem(m_hRootItem, QString::fromStdU16String(change.category->name));
        break;
    case LibraryChange::CategoryRestored:
        // Back in front of the category after it, as the library has it.
        if (m_hRootItem) {
            // The new item goes before the item of the category that follows it; when there is no
            // such category or item, -1 puts it last.
            QTreeWidgetItem* next =
                change.category->next ? ItemFor(QString::fromStdU16String(change.category->next->name)) : nullptr;
            InsertItem(m_hRootItem, QString::fromStdU16String(change.category->name),
                       next ? m_hRootItem->indexOfChild(next) : -1);
        }
        break;
    case LibraryChange::CategoryRenamed:
        if (QTreeWidgetItem* item = ItemFor(QString::fromStdU16String(change.oldName)))
            item->setText(0, QString::fromStdU16String(change.category->name));
        break;
    case LibraryChange::CategoryRemoved:
        if (QTreeWidgetItem* item = ItemFor(QString::fromStdU16String(change.category->name))) {
            // A removed context item falls back to the root, so later category commands find no
            // stale item.
            if (item == m_hContextItem)
                m_hContextItem = m_hRootItem;
            // Clearing this turns OnDeleteCategory's later delete of m_pActingItem into a delete
            // of null, so the item is not deleted twice.
            if (item == m_pActingItem)
                m_pActingItem = nullptr;
            delete item;
        }
        break;
    case LibraryChange::LibraryRenamed:
        if (m_hRootItem)
            m_hRootItem->setText(0, QString::fromStdU16String(GetDocument()->m_library.name));
        SetCaption();
        break;
    case LibraryChange::LibraryReplaced:
        // Rebuilt once the read is over, after whatever it has to tell the user.
        QMetaObject::invokeMethod(this, &CKarvelloView::RebuildTree, Qt::QueuedConnection);
        break;
    case LibraryChange::EntryAdded:
    case LibraryChange::EntryChanged:
    case LibraryChange::EntryRemoved:
    case LibraryChange::EntriesAdded:
    case LibraryChange::EntriesRemoved:
        break;
    }
}

// The acting item wins whatever its label, so a rename or delete reaches the very item being
// edited even when several items share a label.
QTreeWidgetItem* CKarvelloView::ItemFor(const QString& name) const
{
    if (m_pActingItem)
        return m_pActingItem;
    for (int i = 0; m_hRootItem && i < m_hRootItem->childCount(); ++i) {
        if (m_hRootItem->child(i)->text(0) == name)
            return m_hRootItem->child(i);
    }
    return nullptr;
}

void CKarvelloView::SelectCategory(kvl::Category* category)
{
    // SelectCategory has no effect when no item carries the category's name.
    QTreeWidgetItem* item = ItemFor(QString::fromStdU16String(category->name));
    if (!item)
        return;
    if (m_hRootItem)
        m_hRootItem->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
    // A large category shown already is not filled again.
    if (m_pListView && m_pListView->m_pCategory != category)
        m_pListView->ShowCategory(category);
}

bool CKarvelloView::InitNewLibrary()
{
    kvl::Library& library = GetDocument()->m_library;
    if (!library.isNew)
        return true;
    clear();
    m_hRootItem = nullptr;
    m_hContextItem = nullptr;
    library.name = kvl::Trimmed(library.name);
    QString untitled;
    // The counter advances for every new library, including one that keeps a name of its own.
    // Without a main frame, `untitled` stays empty, and a blank name stays blank.
    if (m_pMainFrame) {
        // Signed 16 bits: after 32767 comes -32768.
        m_pMainFrame->m_nUntitledLibraryCount =
            qint16(quint16(m_pMainFrame->m_nUntitledLibraryCount) + 1u);
        untitled = tr("Untitled Library%1").arg(m_pMainFrame->m_nUntitledLibraryCount);
    }
    if (library.name.empty())
        library.name = untitled.toStdU16String();
    m_hRootItem = InsertItem(nullptr, QString::fromStdU16String(library.name));
    SetCaption();
    return true;
}

// The list is emptied before the tree is rebuilt, so it keeps no category from before.
void CKarvelloView::RebuildTree()
{
    clear();
    m_hRootItem = nullptr;
    m_hContextItem = nullptr;
    if (m_pListView)
        m_pListView->ShowCategory(nullptr);
    kvl::Library& library = GetDocument()->m_library;
    library.name = NameOrUntitled(library.name);
    m_hRootItem = InsertItem(nullptr, QString::fromStdU16String(library.name));
    for (kvl::Category* category = library.categories.head; category; category = category->next) {
        // A blank category name is also written back to the library, so the label and the name
        // stay equal and CategoryOf can find it.
        const kvl::Text name = NameOrUntitled(category->name);
        if (name != category->name)
            library.categories.Rename(category, name);
        InsertItem(m_hRootItem, QString::fromStdU16String(name));
    }
    SetCaption();
}

// Every item can be edited in place; only a top-level item loses drag.
QTreeWidgetItem* CKarvelloView::InsertItem(QTreeWidgetItem* parent, const QString& text, int row)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (!parent)
        item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);  // a library is not dragged
    if (!parent)
        addTopLevelItem(item);
    else
        parent->insertChild(row < 0 ? parent->childCount() : row, item);
    return item;
}

void CKarvelloView::SetCaption()
{
    if (m_pChildFrame)
        m_pChildFrame->SetTitle(QString::fromStdU16String(GetDocument()->m_library.name));
}

// A left press on empty space or on the root empties the list. A press on a category item whose
// label names no category is swallowed, so selection does not move.
void CKarvelloView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        OnRButtonDown(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        if (!item || !item->parent()) {
            if (m_pListView)
                m_pListView->ShowCategory(nullptr);
        } else if (!ShowCategoryOf(item)) {
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

// On an item, the popup is raised during the press and the flag is set, so the context menu event
// from the same press shows nothing. On empty space only default handling runs, and the flag stays
// false.
void CKarvelloView::OnRButtonDown(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_hContextItem = itemAt(point);
    m_bPressShowedPopup = false;
    if (!m_hContextItem) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    m_ptContextMenu = viewport()->mapToGlobal(point);
    setCurrentItem(m_hContextItem);
    m_bPressShowedPopup = true;
    const bool onCategory = m_hContextItem->parent() != nullptr;
    PaneCommands::Popup(this, onCategory ? PaneCommands::CategoryMenu() : PaneCommands::LibraryMenu(),
                        m_ptContextMenu);
    // For a category the popup comes first, then the list shows it, unless its label names no
    // category, in which case the press ends here.
    if (onCategory && !ShowCategoryOf(m_hContextItem))
        return;
    QTreeWidget::mousePressEvent(event);
}

bool CKarvelloView::ShowCategoryOf(const QTreeWidgetItem* item)
{
    kvl::Category* category = CategoryOf(item);
    if (!category)
        return false;
    if (m_pListView)
        m_pListView->ShowCategory(category);
    return true;
}

void CKarvelloView::contextMenuEvent(QContextMenuEvent* event)
{
    // Mouse requests are answered when the press already showed a popup. Keyboard requests are
    // answered unless PaneCommands counts them as a new menu request. Other reasons always show
    // the Edit menu.
    const bool answered = event->reason() == QContextMenuEvent::Mouse
                              ? m_bPressShowedPopup
                              : event->reason() == QContextMenuEvent::Keyboard
                                    && !PaneCommands::IsNewMenuRequest(event);
    // Reset every time, so a stale flag never swallows a later request.
    m_bPressShowedPopup = false;
    event->accept();
    if (!answered)
        OnContextMenu(event->globalPos());
}

void CKarvelloView::keyPressEvent(QKeyEvent* event)
{
    // Menu keys never reach the base class; a menu is shown only for a new menu request.
    if (!PaneCommands::IsMenuKey(event)) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!PaneCommands::IsNewMenuRequest(event))
        return;
    // The menu opens over the centre of the current item, or over the viewport's centre when there
    // is no current item or it has no visible rectangle.
    const QRect item = currentItem() ? visualItemRect(currentItem()) : QRect();
    OnContextMenu(viewport()->mapToGlobal(item.isValid() ? item.center() : viewport()->rect().center()));
}

void CKarvelloView::OnContextMenu(const QPoint& globalPos)
{
    PaneCommands::Popup(this, PaneCommands::EditMenu(), globalPos);
}

void CKarvelloView::startDrag(Qt::DropActions)
{
    QTreeWidgetItem* item = currentItem();
    // Only a category item whose label names a category starts a drag, and it offers only a copy.
    kvl::Category* category = item && item->parent() ? CategoryOf(item) : nullptr;
    if (!category)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(EntryDrops::CategoryDrag(GetDocument(), category));
    drag->exec(Qt::CopyAction);
}

// The root is a valid target with a null category; a category item with an unknown label is not a
// target at all.
bool CKarvelloView::DropTargetAt(const QPoint& point, kvl::Category** target) const
{
    const QTreeWidgetItem* item = itemAt(point);
    if (!item)
        return false;
    *target = item->parent() ? CategoryOf(item) : nullptr;
    return !item->parent() || *target;
}

void CKarvelloView::dragEnterEvent(QDragEnterEvent* event)
{
    if (EntryDrops::Enter(*event))
        setState(DraggingState);
}

void CKarvelloView::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeWidget::dragMoveEvent(event);  // scrolls while hovering near an edge
    // A drag over the closed root opens it, so that its categories can be reached.
    if (m_hRootItem && itemAt(event->position().toPoint()) == m_hRootItem && !m_hRootItem->isExpanded())
        m_hRootItem->setExpanded(true);
    kvl::Category* target = nullptr;
    EntryDrops::Show(*event, DropTargetAt(event->position().toPoint(), &target)
                                 ? EntryDrops::ActionFor(*event, GetDocument(), target)
                                 : Qt::IgnoreAction);
}

// Whether the drop is taken or ignored, the drag state set in dragEnterEvent ends and auto-scroll
// stops.
void CKarvelloView::dropEvent(QDropEvent* event)
{
    kvl::Category* target = nullptr;
    if (DropTargetAt(event->position().toPoint(), &target))
        EntryDrops::Drop(*event, GetDocument(), target, this);
    else
        event->ignore();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

// Finds the first category with exactly the item's label.
kvl::Category* CKarvelloView::CategoryOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    return GetDocument()->m_library.categories.FindByName(item->text(0).toStdU16String());
}

// Uses the application's printer when there is an application. Otherwise one printer is made on
// the first call and kept for the rest of the process; it can be null.
QPagedPaintDevice* CKarvelloView::Printer()
{
    if (AppBase* app = AppBase::Current())
        return app->GetPrinter();
    static const std::unique_ptr<QPagedPaintDevice> fallback = [] {
        Printing* printing = Printing::Get();
        return printing ? printing->CreatePrinter() : nullptr;
    }();
    return fallback.get();
}

void CKarvelloView::OnFilePrint()
{
    QPagedPaintDevice* printer = Printer();
    // Nothing is printed without a printer, or when the printer chooser does not go ahead.
    if (!printer || !CurrentSeams().ChoosePrinter(this, printer, false))
        return;
    PrintLibrary(GetDocument()->m_library, printer, PagesToPrint(printer));
}

void CKarvelloView::OnFilePrintPreview()
{
    const kvl::Library& library = GetDocument()->m_library;
    if (QPagedPaintDevice* printer = Printer()) {
        // The callback holds the library by reference and asks for the pages of each target it is
        // given.
        CurrentSeams().ShowPrintPreview(this, printer, [&library](QPagedPaintDevice* target) {
            PrintLibrary(library, target, PagesToPrint(target));
        });
    }
}
