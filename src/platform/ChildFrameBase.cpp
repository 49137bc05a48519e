#include "platform/ChildFrameBase.h"

#include "platform/AppBase.h"
#include "platform/Document.h"
#include "platform/View.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QTabBar>
#include <QWidget>

namespace {

// The bar of a tabbed area; null while the area shows windows.
QTabBar* TabBarOf(const QMdiArea* area)
{
    return area->viewMode() == QMdiArea::TabbedView
        ? area->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)
        : nullptr;
}

} // namespace

ChildFrameBase::ChildFrameBase(Document* document, QWidget* parent)
    : QMdiSubWindow(parent), m_pDocument(document)
{
}

View* ChildFrameBase::GetActiveView() const
{
    if (m_pActiveView)
        return m_pActiveView;
    return m_panes.isEmpty() ? nullptr : m_panes.first();
}

void ChildFrameBase::SetActiveView(View* view)
{
    m_pActiveView = view;
}

QList<View*> ChildFrameBase::GetViews() const
{
    return m_panes;
}

void ChildFrameBase::SetTitle(const QString& title)
{
    m_strTitle = title;
    setWindowTitle(title);
}

void ChildFrameBase::AddPane(View* view)
{
    m_panes.append(view);
    view->GetWidget()->installEventFilter(this);
}

bool ChildFrameBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (View* view : m_panes) {
            if (view->GetWidget() == watched)
                m_pActiveView = view;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void ChildFrameBase::DestroyFrame()
{
    for (View* view : m_panes)
        view->GetWidget()->removeEventFilter(this);
    m_panes.clear();
    m_pActiveView = nullptr;
    RemoveFromArea();
    deleteLater();
}

void ChildFrameBase::RemoveFromArea()
{
    hide();
    if (QMdiArea* area = mdiArea()) {
        area->removeSubWindow(this);
        // The area hands the maximized state on only from a window it still holds,
        // so the tab that takes over would otherwise show as a small window. The tab
        // bar knows that tab even while a message box has the focus.
        if (QTabBar* tabs = TabBarOf(area)) {
            if (QMdiSubWindow* next = area->subWindowList().value(tabs->currentIndex()))
                next->showMaximized();
        }
    }
}

void ChildFrameBase::closeEvent(QCloseEvent* event)
{
    Document* document = m_pDocument;
    const QList<ChildFrameBase*> frames = document ? document->GetFrames() : QList<ChildFrameBase*>();
    if (frames.size() <= 1 && document) {
        // The document's last window: the document goes with it.
        event->ignore();
        const DocOutcome saved = document->SaveModified();
        if (saved)
            document->OnCloseDocument();
        else
            AppBase::Tell(saved);
        return;
    }
    event->ignore();
    DestroyFrame();
}

bool ChildFrameBase::event(QEvent* event)
{
    const bool handled = QMdiSubWindow::event(event);
    if (event->type() == QEvent::WindowTitleChange)
        ShowTitleOnTab();
    return handled;
}

void ChildFrameBase::ShowTitleOnTab()
{
    // The area has just copied the caption onto the tab, where "&" would mark a
    // shortcut and "[*]" would vanish; a library's name is shown as it is.
    QMdiArea* area = mdiArea();
    if (!area)
        return;
    QTabBar* tabs = TabBarOf(area);
    const int index = int(area->subWindowList().indexOf(this));
    if (tabs && index >= 0 && index < tabs->count())
        tabs->setTabText(index, QString(windowTitle()).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void ChildFrameBase::ActivateNextPane(int step)
{
    if (m_panes.isEmpty())
        return;
    const int count = int(m_panes.size());
    const int current = int(m_panes.indexOf(GetActiveView()));
    View* next = m_panes.at(((current < 0 ? 0 : current) + step + count) % count);
    next->GetWidget()->setFocus(Qt::TabFocusReason);
    m_pActiveView = next;
}
