/*
 * Builds a document window's client area: a ConflictCopyBar above a horizontal splitter, which
 * holds a tree view and a list view on the same CKarvelloDoc. GetPane maps (row, column) to the
 * splitter's widgets, which is how ShowEntry reaches the two views. Keyboard splitting starts in
 * DoKeyboardSplit, which focuses the splitter handle and filters its keys. Arrows move the handle,
 * Enter keeps the new sizes, Escape restores the sizes saved at the start, and losing focus just
 * ends the mode.
 */
#include "app/CChildFrame.h"

#include "app/AppIcons.h"
#include "doc/CKarvelloDoc.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/ConflictCopyBar.h"

#include <QKeyEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
constexpr int kTreeWidth = 230;
constexpr int kListWidth = 360;
// The arrow-key step in pixels; with Ctrl held, each press moves the handle by 1 instead.
constexpr int kSplitStep = 8;
}

CChildFrame::CChildFrame(Document* document, QWidget* parent) : ChildFrameBase(document, parent)
{
    // Shown as a window (arranged from the Windows dialog), it bears the document's icon.
    setWindowIcon(AppIcon(QLatin1String("kvl-document")));
}

bool CChildFrame::OnCreateClient()
{
    auto* client = new QWidget(this);
    m_splitter = new QSplitter(Qt::Horizontal, client);
    m_splitter->setChildrenCollapsible(false);
    auto* document = qobject_cast<CKarvelloDoc*>(GetActiveDocument());
    auto* tree = new CKarvelloView(document, m_splitter);
    auto* list = new CKVLListView(document, m_splitter);
    m_splitter->addWidget(tree);
    m_splitter->addWidget(list);
    // The tree keeps its width; the list takes what the window gains.
    m_splitter->setStretchFactor(0, 0);
    // With a stretch factor of 0 on the tree, resizing the window changes only the list's width.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kTreeWidth, kListWidth});
    AddPane(tree);
    AddPane(list);
    // A bar above the panes offers copies of the file that sync programs left.
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new ConflictCopyBar(document, client));
    // A stretch of 1 gives the splitter all the height the bar does not need.
    layout->addWidget(m_splitter, 1);
    setWidget(client);
    return true;
}

void CChildFrame::ShowEntry(kvl::Category* category, const kvl::FileEntry* entry)
{
    auto* tree = qobject_cast<CKarvelloView*>(GetPane(0, 0));
    auto* list = qobject_cast<CKVLListView*>(GetPane(0, 1));
    // If either pane is missing or of another type, the call does nothing.
    if (!tree || !list)
        return;
    tree->SelectCategory(category);
    list->SelectEntry(entry);
}

QWidget* CChildFrame::GetPane(int row, int column) const
{
    // Only row 0 exists. Before OnCreateClient the result is null, and a column past the last
    // widget also gives null from QSplitter::widget.
    if (row != 0 || !m_splitter)
        return nullptr;
    return m_splitter->widget(column);
}

void CChildFrame::DoKeyboardSplit()
{
    // Handle 1 lies between the tree and the list; QSplitter never shows handle 0.
    QSplitterHandle* handle = m_splitter->handle(1);
    // These sizes are saved so that Escape can restore them.
    m_splitBefore = m_splitter->sizes();
    // Splitter handles take no focus by default, so without this change setFocus would not deliver
    // key events to the filter.
    handle->setFocusPolicy(Qt::StrongFocus);
    handle->installEventFilter(this);
    handle->setFocus(Qt::OtherFocusReason);
}

void CChildFrame::EndKeyboardSplit(bool keep)
{
    QSplitterHandle* handle = m_splitter->handle(1);
    handle->removeEventFilter(this);
    handle->setFocusPolicy(Qt::NoFocus);
    if (!keep)
        m_splitter->setSizes(m_splitBefore);
    if (View* view = GetActiveView())
        view->GetWidget()->setFocus(Qt::OtherFocusReason);
}

bool CChildFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (m_splitter && watched == m_splitter->handle(1)) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QList<int> sizes = m_splitter->sizes();
            // For example, Left with the default step turns sizes {230, 360} into {222, 368}.
            // setSizes then applies them within the widgets' minimum sizes.
            const int step = key->modifiers() & Qt::ControlModifier ? 1 : kSplitStep;
            switch (key->key()) {
            case Qt::Key_Left: sizes[0] -= step; sizes[1] += step; break;
            case Qt::Key_Right: sizes[0] += step; sizes[1] -= step; break;
            case Qt::Key_Return:
            case Qt::Key_Enter: EndKeyboardSplit(true); return true;
            case Qt::Key_Escape: EndKeyboardSplit(false); return true;
            // Other keys are swallowed so that they reach nothing else while the mode lasts.
            default: return true;
            }
            m_splitter->setSizes(sizes);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            // Losing focus keeps the current sizes and leaves focus where it went. Returning false
            // lets the handle still receive the FocusOut event.
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            static_cast<QWidget*>(watched)->setFocusPolicy(Qt::NoFocus);
            return false;
        }
    }
    return ChildFrameBase::eventFilter(watched, event);
}
