/*
 * Hosts the document windows in an MDI area that the main window owns as its central widget.
 * Finding the active frame, listing the frames and adding one all go through that area. Subwindows
 * that are not ChildFrameBase are skipped when listing, and give null when they are the active
 * one.
 */
#include "platform/MainFrameBase.h"

#include "platform/ChildFrameBase.h"

#include <QMdiArea>
#include <QMdiSubWindow>

MainFrameBase::MainFrameBase(QWidget* parent)
    : QMainWindow(parent), m_pMdiArea(new QMdiArea(this))
{
    setCentralWidget(m_pMdiArea);
}

ChildFrameBase* MainFrameBase::GetActiveFrame() const
{
    // The window activated last, also while the main window itself is inactive.
    const QList<QMdiSubWindow*> windows = m_pMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    // ActivationHistoryOrder puts the most recently activated window last. If that window is not a
    // ChildFrameBase, the result is null rather than an earlier frame.
    return windows.isEmpty() ? nullptr : qobject_cast<ChildFrameBase*>(windows.last());
}

QList<ChildFrameBase*> MainFrameBase::GetFrames() const
{
    QList<ChildFrameBase*> frames;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList()) {
        if (auto* frame = qobject_cast<ChildFrameBase*>(window))
            frames.append(frame);
    }
    return frames;
}

void MainFrameBase::AddFrame(ChildFrameBase* frame)
{
    m_pMdiArea->addSubWindow(frame);
    if (m_pMdiArea->viewMode() == QMdiArea::TabbedView)
        frame->showMaximized();
    else
        frame->show();
    m_pMdiArea->setActiveSubWindow(frame);
}
