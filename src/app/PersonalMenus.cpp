#include "app/PersonalMenus.h"

#include "platform/CommandIds.h"
#include "platform/CommandRouter.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

PersonalMenus::PersonalMenus(CommandRouter* router, const QList<int>& basic, QObject* parent)
    : QObject(parent),
      m_router(router),
      m_basic(basic.cbegin(), basic.cend()),
      m_delay(new QTimer(this))
{
    m_delay->setSingleShot(true);
    m_delay->setInterval(kDelayMs);
    connect(m_delay, &QTimer::timeout, this, [this] {
        if (m_waiting && m_waiting->isVisible())
            Expand(m_waiting);
    });
    connect(router, &CommandRouter::executed, this, [this](int id) {
        if (!m_used.contains(id))
            m_used.append(id);
    });
}

void PersonalMenus::SetUsed(const QList<int>& ids)
{
    m_used.clear();
    for (int id : ids) {
        if (m_router->action(id) && !m_used.contains(id))
            m_used.append(id);
    }
}

void PersonalMenus::Attach(QMenu* menu)
{
    if (menu->property("personalised").toBool())
        return;
    menu->setProperty("personalised", true);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Personalise(menu); });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { Restore(menu); });
    connect(menu, &QObject::destroyed, this, [this, menu] { m_open.remove(menu); });
}

bool PersonalMenus::AlwaysShown(int id) const
{
    return id == 0 || m_basic.contains(id) || m_used.contains(id) || id == ID_WINDOW_MANAGER
           || (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) || !m_router->action(id);
}

void PersonalMenus::Personalise(QMenu* menu)
{
    Restore(menu);
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu())
            Attach(sub);
    }
    if (m_alwaysFull || m_suspended)
        return;
    Open open;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu() || !action->isVisible()
            || AlwaysShown(action->data().toInt()))
            continue;
        action->setVisible(false);
        open.hidden.append(action);
    }
    if (open.hidden.isEmpty())
        return;
    // The expand item keeps the menu open when clicked.
    auto* expand = new QWidgetAction(menu);
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    // An arrow the look draws, in the menu's text colour.
    button->setArrowType(Qt::DownArrow);
    button->setToolTip(QStringLiteral("Expand"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    expand->setDefaultWidget(button);
    connect(button, &QToolButton::clicked, this, [this, menu] { Expand(menu); });
    menu->addAction(expand);
    open.expand = expand;
    m_open.insert(menu, open);
    if (m_afterDelay) {
        m_waiting = menu;
        m_delay->start();
    }
}

void PersonalMenus::Expand(QMenu* menu)
{
    const Open open = m_open.take(menu);
    for (const QPointer<QAction>& action : open.hidden) {
        if (action)
            action->setVisible(true);
    }
    if (open.expand) {
        menu->removeAction(open.expand);
        open.expand->deleteLater();
    }
}

void PersonalMenus::Restore(QMenu* menu)
{
    if (m_waiting == menu)
        m_delay->stop();
    Expand(menu);
}
