#include "platform/MainFrameBase.h"

#include "platform/ChildFrameBase.h"

#include <QMdiArea>

MainFrameBase::MainFrameBase(QWidget* parent)
    : QMainWindow(parent), m_pMdiArea(new QMdiArea(this))
{
    setCentralWidget(m_pMdiArea);
}

ChildFrameBase* MainFrameBase::GetActiveFrame() const
{
    return qobject_cast<ChildFrameBase*>(m_pMdiArea->activeSubWindow());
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
    frame->show();
    m_pMdiArea->setActiveSubWindow(frame);
}
