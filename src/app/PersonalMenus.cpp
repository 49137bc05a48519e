/*
 * Hides rarely used commands in menus as they open, and adds an expand button that shows them
 * again. Attach hooks a menu's show and hide signals. Personalise hides each plain, visible action
 * that AlwaysShown rejects and records it per menu in m_open; Restore and Expand show those
 * actions again and remove the button. Use is learnt from ActionManager's executed signal into
 * m_used, and SetUsed replaces that record. When the delay option is on, a single-shot timer
 * expands the last opened menu after kDelayMs.
 */
#include "app/PersonalMenus.h"

#include "platform/ActionManager.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

PersonalMenus::PersonalMenus(ActionManager* actions, const QStringList& basic, QObject* parent)
    : QObject(parent),
      m_actions(actions),
      m_basic(basic.cbegin(), basic.cend()),
      m_delay(new QTimer(this))
{
    m_delay->setSingleShot(true);
    m_delay->setInterval(kDelayMs);
    // Expands only while the waiting menu still exists and is open.
    connect(m_delay, &QTimer::timeout, this, [this] {
        if (m_waiting && m_waiting->isVisible())
            Expand(m_waiting);
    });
    // Each executed command is recorded once, in first-use order.
    connect(actions, &ActionManager::executed, this, [this](const QString& id) {
        if (!m_used.contains(id))
            m_used.append(id);
    });
}

// Replaces the record, keeping only ids the manager knows and each id once.
void PersonalMenus::SetUsed(const QStringList& ids)
{
    m_used.clear();
    for (const QString& id : ids) {
        if (m_actions->action(id) && !m_used.contains(id))
            m_used.append(id);
    }
}

void PersonalMenus::Attach(QMenu* menu)
{
    // The property makes attaching idempotent; submenus are attached lazily when their parent
    // first shows.
    if (menu->property("personalised").toBool())
        return;
    menu->setProperty("personalised", true);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Personalise(menu); });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { Restore(menu); });
    connect(menu, &QObject::destroyed, this, [this, menu] { m_open.remove(menu); });
}

bool PersonalMenus::AlwaysShown(const QString& id) const
{
    // Ids with no registered action are always shown.
    return m_basic.contains(id) || m_used.contains(id) || id == QLatin1String("Window.Windows")
           || id.startsWith(QLatin1String("File.RecentFile")) || !m_actions->action(id);
}

void PersonalMenus::Personalise(QMenu* menu)
{
    // Undoes any earlier pass first, so items hidden last time are counted again instead of being
    // lost.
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
            || AlwaysShown(action->data().toString()))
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
    //: Shows a menu's items that personalised menus leave out.
    button->setToolTip(tr("Expand"));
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

// take() removes the menu's record. For a menu with no record it returns an empty Open, so nothing
// happens; QPointer skips actions deleted meanwhile.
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
    // Stops the timer only when it is waiting on this menu, so another menu's pending expand
    // survives.
    if (m_waiting == menu)
        m_delay->stop();
    Expand(menu);
}
