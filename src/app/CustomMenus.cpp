#include "app/CustomMenus.h"

#include "platform/CommandRouter.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QMenu>

namespace {

void ApplyShadow(QMenu* menu, bool on)
{
    menu->setWindowFlag(Qt::NoDropShadowWindowHint, !on);
}

} // namespace

CustomMenus::CustomMenus(CommandRouter* router, QObject* parent)
    : QObject(parent), m_router(router)
{
}

void CustomMenus::Register(const QString& key, const QString& name, QMenu* menu)
{
    Popup popup;
    popup.name = name;
    popup.menu = menu;
    for (QAction* action : menu->actions()) {
        MenuEntry entry;
        if (action->menu())
            entry.submenu = action;
        else if (!action->isSeparator())
            entry.id = action->data().toInt();
        if (entry.submenu || entry.id == 0 || m_router->action(entry.id) == action)
            popup.defaults.append(entry);
    }
    popup.entries = popup.defaults;
    ApplyShadow(menu, m_shadows);
    m_keys.append(key);
    m_popups.insert(key, popup);
}

QString CustomMenus::Name(const QString& key) const
{
    return m_popups.value(key).name;
}

QMenu* CustomMenus::Menu(const QString& key) const
{
    return m_popups.value(key).menu;
}

QString CustomMenus::EntryText(const MenuEntry& entry) const
{
    if (entry.submenu)
        return entry.submenu->text().remove(QLatin1Char('&'));
    if (entry.id == 0)
        return QStringLiteral("----------");
    return m_router->PlainText(entry.id);
}

MenuEntries CustomMenus::Entries(const QString& key) const
{
    return m_popups.value(key).entries;
}

void CustomMenus::SetEntries(const QString& key, const MenuEntries& entries)
{
    auto it = m_popups.find(key);
    if (it == m_popups.end())
        return;
    it->entries.clear();
    for (const MenuEntry& entry : entries) {
        if (entry.submenu ? it->defaults.contains(entry) : (entry.id == 0 || m_router->action(entry.id)))
            it->entries.append(entry);
    }
    Rebuild(*it);
    emit menuChanged(key);
}

void CustomMenus::Reset(const QString& key)
{
    SetEntries(key, m_popups.value(key).defaults);
}

void CustomMenus::ResetAll()
{
    for (const QString& key : std::as_const(m_keys))
        Reset(key);
}

void CustomMenus::Rebuild(Popup& popup)
{
    QMenu* menu = popup.menu;
    for (QAction* action : menu->actions())
        menu->removeAction(action);
    qDeleteAll(popup.separators);
    popup.separators.clear();
    for (const MenuEntry& entry : std::as_const(popup.entries)) {
        if (entry.submenu)
            menu->addAction(entry.submenu);
        else if (entry.id)
            menu->addAction(m_router->action(entry.id));
        else
            popup.separators.append(menu->addSeparator());
    }
}

QJsonObject CustomMenus::Save() const
{
    QJsonObject menus;
    for (const QString& key : m_keys) {
        const Popup& popup = m_popups[key];
        if (popup.entries == popup.defaults)
            continue;
        QJsonArray entries;
        for (const MenuEntry& entry : popup.entries) {
            if (entry.submenu)
                entries.append(QJsonObject{{QStringLiteral("submenu"), entry.submenu->text()}});
            else
                entries.append(entry.id);
        }
        menus.insert(key, entries);
    }
    return menus;
}

void CustomMenus::Load(const QJsonObject& state)
{
    for (auto it = state.begin(); it != state.end(); ++it) {
        if (!m_popups.contains(it.key()) || !it.value().isArray())
            continue;
        const MenuEntries& defaults = m_popups[it.key()].defaults;
        MenuEntries entries;
        for (const QJsonValue& value : it.value().toArray()) {
            MenuEntry entry;
            if (value.isObject()) {
                // A submenu is known by its title.
                const QString title = value.toObject().value(QStringLiteral("submenu")).toString();
                for (const MenuEntry& known : defaults) {
                    if (known.submenu && known.submenu->text() == title)
                        entry.submenu = known.submenu;
                }
                if (!entry.submenu)
                    continue;
            } else if (value.isDouble()) {
                entry.id = value.toInt();
            } else {
                continue;
            }
            entries.append(entry);
        }
        SetEntries(it.key(), entries);
    }
}

void CustomMenus::SetMenuAnimation(Animation animation)
{
    m_animation = animation;
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation == Animation::Slide);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, animation == Animation::Fade);
}

void CustomMenus::SetMenuShadows(bool on)
{
    m_shadows = on;
    for (const Popup& popup : std::as_const(m_popups))
        ApplyShadow(popup.menu, on);
}
