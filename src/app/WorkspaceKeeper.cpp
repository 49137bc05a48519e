#include "app/WorkspaceKeeper.h"

#include "app/BarManager.h"
#include "app/CommandToolBar.h"
#include "app/CustomMenus.h"
#include "app/Workspace.h"
#include "platform/ActionManager.h"

#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

WorkspaceKeeper::WorkspaceKeeper(QMainWindow* frame, const WorkspaceParts& parts, std::function<void()> save)
    : QObject(frame), m_frame(frame)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kCoalesceMs);
    connect(&m_timer, &QTimer::timeout, this, std::move(save));
    connect(parts.bars, &BarManager::toolBarsChanged, this, [this] {
        Watch();
        Changed();
    });
    connect(parts.actions, &ActionManager::keysChanged, this, &WorkspaceKeeper::Changed);
    connect(parts.customMenus, &CustomMenus::menuChanged, this, &WorkspaceKeeper::Changed);
    Watch();
}

void WorkspaceKeeper::Changed()
{
    // Not restarted by later changes: a long drag is written while it goes on.
    if (!m_timer.isActive())
        m_timer.start();
}

void WorkspaceKeeper::Watch()
{
    m_frame->installEventFilter(this);
    for (QToolBar* bar : m_frame->findChildren<QToolBar*>()) {
        bar->installEventFilter(this);
        if (auto* commands = qobject_cast<CommandToolBar*>(bar))
            connect(commands, &CommandToolBar::buttonsChanged, this, &WorkspaceKeeper::Changed,
                    Qt::UniqueConnection);
    }
    for (QDockWidget* pane : m_frame->findChildren<QDockWidget*>())
        pane->installEventFilter(this);
}

bool WorkspaceKeeper::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // Dialogs and panes made later are still being built here: what they are is
        // seen when they show or hide.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (watched == m_frame && child->isWidgetType())
            child->installEventFilter(this);
        break;
    }
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        // Options are set in dialogs: they are written when the dialog closes.
        if (watched == m_frame || qobject_cast<QToolBar*>(watched) || qobject_cast<QDockWidget*>(watched)
            || (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched)))
            Changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
