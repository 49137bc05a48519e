#include "views/CKarvelloView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "platform/AppBase.h"
#include "platform/AppMessages.h"
#include "platform/ChildFrameBase.h"
#include "platform/CommandIds.h"
#include "platform/MainFrameBase.h"
#include "platform/Seams.h"
#include "views/CKVLListView.h"
#include "views/LibraryPrinter.h"
#include "views/PaneColors.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPrinter>
#include <QStyledItemDelegate>

namespace {

// Label edits end here without touching the item: the view alone writes an
// accepted label, together with the name in the library.
class LabelEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
};

const kvl::Text kUntitled = u"Untitled";

kvl::Text NameOrUntitled(const kvl::Text& name)
{
    kvl::Text trimmed = kvl::Trimmed(name);
    return trimmed.empty() ? kUntitled : trimmed;
}

} // namespace

CKarvelloView::CKarvelloView(Document* document, QWidget* parent)
    : QTreeWidget(parent), View(document)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setItemDelegate(new LabelEditDelegate(this));
    setEditTriggers(QAbstractItemView::SelectedClicked);
    OnCreate();
}

CKarvelloView::~CKarvelloView()
{
    // The document's reads go to another tree of the same document, if any.
    CKarvelloDoc* document = GetDocument();
    if (document && document->m_pTreeView == this) {
        document->m_pTreeView = nullptr;
        for (View* view : document->GetViews()) {
            if (view != this && dynamic_cast<CKarvelloView*>(view))
                document->m_pTreeView = dynamic_cast<CKarvelloView*>(view);
        }
    }
}

int CKarvelloView::OnCreate()
{
    if (CKarvelloDoc* document = GetDocument())
        document->m_pTreeView = this;
    return 0;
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
        for (View* view : m_pChildFrame->GetViews()) {
            if (auto* list = dynamic_cast<CKVLListView*>(view)) {
                m_pListView = list;
                list->m_pLibrary = &GetDocument()->m_library;
            }
        }
    }
    m_pTreeCtrl = this;
    setRootIsDecorated(true);
    SetPaneColors(this);
    if (GetDocument()->m_library.isNew)
        InitNewLibrary();
}

bool CKarvelloView::InitNewLibrary()
{
    kvl::Library& library = GetDocument()->m_library;
    if (!library.isNew)
        return true;
    clear();
    m_hRootItem = nullptr;
    library.name = kvl::Trimmed(library.name);
    QString untitled;
    if (m_pMainFrame) {
        // Signed 16 bits: after 32767 comes -32768.
        m_pMainFrame->m_nUntitledLibraryCount =
            qint16(quint16(m_pMainFrame->m_nUntitledLibraryCount) + 1u);
        untitled = QStringLiteral("Untitled Library%1").arg(m_pMainFrame->m_nUntitledLibraryCount);
    }
    if (library.name.empty())
        library.name = untitled.toStdU16String();
    m_hRootItem = new QTreeWidgetItem(this, {QString::fromStdU16String(library.name)});
    m_hRootItem->setFlags(m_hRootItem->flags() | Qt::ItemIsEditable);
    SetCaption();
    return true;
}

void CKarvelloView::RebuildTree()
{
    clear();
    m_hRootItem = nullptr;
    m_hContextItem = nullptr;
    if (m_pListView)
        m_pListView->ShowCategory(nullptr);
    kvl::Library& library = GetDocument()->m_library;
    library.name = NameOrUntitled(library.name);
    m_hRootItem = new QTreeWidgetItem(this, {QString::fromStdU16String(library.name)});
    m_hRootItem->setFlags(m_hRootItem->flags() | Qt::ItemIsEditable);
    for (kvl::Category* category = library.categories.head; category; category = category->next) {
        const kvl::Text name = NameOrUntitled(category->name);
        if (name != category->name)
            library.categories.Rename(category, name);
        auto* item = new QTreeWidgetItem(m_hRootItem, {QString::fromStdU16String(name)});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    SetCaption();
}

void CKarvelloView::SetCaption()
{
    if (m_pChildFrame)
        m_pChildFrame->SetTitle(QString::fromStdU16String(GetDocument()->m_library.name));
}

bool CKarvelloView::event(QEvent* event)
{
    if (event->type() == AppMessageEvent::eventType()) {
        if (static_cast<AppMessageEvent*>(event)->message() == WM_LIBRARY_LOADED)
            RebuildTree();
        return true;
    }
    return QTreeWidget::event(event);
}

void CKarvelloView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        if (!item || !item->parent()) {
            if (m_pListView)
                m_pListView->ShowCategory(nullptr);
        } else {
            kvl::Category* category = GetDocument()->m_library.categories.FindByName(
                item->text(0).toStdU16String());
            // A label that names no category: the press is dropped.
            if (!category)
                return;
            if (m_pListView)
                m_pListView->ShowCategory(category);
        }
    }
    QTreeWidget::mousePressEvent(event);
}

QPrinter* CKarvelloView::Printer()
{
    if (AppBase* app = AppBase::Current())
        return app->GetPrinter();
    static QPrinter fallback(QPrinter::HighResolution);
    return &fallback;
}

void CKarvelloView::OnFilePrint(bool direct)
{
    QPrinter* printer = Printer();
    if (!direct && !CurrentSeams().ChoosePrinter(this, printer, false))
        return;
    PrintLibrary(GetDocument()->m_library, printer);
}

void CKarvelloView::OnFilePrintPreview()
{
    const kvl::Library& library = GetDocument()->m_library;
    CurrentSeams().ShowPrintPreview(this, Printer(),
                                    [&library](QPrinter* target) { PrintLibrary(library, target); });
}

bool CKarvelloView::OnCmdMsg(int id, CmdUI* ui)
{
    switch (id) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
        if (!ui)
            OnFilePrint(id == ID_FILE_PRINT_DIRECT);
        return true;
    case ID_FILE_PRINT_PREVIEW:
        if (!ui)
            OnFilePrintPreview();
        return true;
    default:
        return false;
    }
}
