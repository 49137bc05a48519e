// The main window's share of the application looks: the stored look, choosing a
// look, and the radio mark on the chosen look's item.
#include "app/CMainFrame.h"

#include "app/CKarvelloApp.h"
#include "app/looks/ApplicationLook.h"
#include "platform/ActionManager.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QSettings>

namespace {

const QString kApplicationLook = QStringLiteral("Workspace/ApplicationLook");

// The wait cursor, for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void CMainFrame::ReadApplicationLook()
{
    CKarvelloApp* app = TheApp();
    if (!app)
        return;
    bool stored = false;
    const int id = QSettings().value(kApplicationLook).toInt(&stored);
    app->m_nApplicationLook = stored ? id : int(ID_VIEW_APPLOOK_OFF_2007_BLUE);
}

void CMainFrame::GroupLookItems()
{
    // One exclusive group draws the marks as radio marks; none marked is allowed (a
    // stored look without an item).
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const QString& id : m_actions->Ids()) {
        if (!id.startsWith(QLatin1String("View.Look.")))
            continue;
        QAction* action = m_actions->action(id);
        action->setCheckable(true);
        group->addAction(action);
        const int look = m_actions->StoredNumber(id);
        connect(action, &QAction::triggered, this, [this, look] { OnApplicationLook(look); });
    }
}

void CMainFrame::OnApplicationLook(int id)
{
    const WaitCursor wait;
    if (CKarvelloApp* app = TheApp())
        app->m_nApplicationLook = id;
    ApplyApplicationLook(id);
    for (const QString& command : m_actions->Ids()) {
        if (command.startsWith(QLatin1String("View.Look.")))
            m_actions->action(command)->setChecked(m_actions->StoredNumber(command) == id);
    }
    // Every window shows the new look at once, laid out for its sizes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
    // Stored at once; a value already there leaves the settings file as it is.
    QSettings settings;
    bool stored = false;
    if (settings.value(kApplicationLook).toInt(&stored) != id || !stored)
        settings.setValue(kApplicationLook, id);
}
