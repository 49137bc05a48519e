/*
 * Keeps, for each registered QMenu, a default and a current list of entries, and rebuilds the
 * menu's actions from the action manager's shared QActions whenever the current list changes.
 * SetEntries is the single path that changes a list: it filters out entries it cannot show,
 * rebuilds the menu and emits menuChanged. Save writes only the lists that differ from their
 * defaults, and Load maps them back through SetEntries. While customising, an event filter on the
 * menus and the menu bar handles drags carrying toolbar-button data. The file-wide g_itemDrag
 * links StartDrag with the Drop handler, so that an item dragged out of a menu is removed from it
 * exactly once.
 */
#include "app/CustomMenus.h"

#include "app/CommandToolBar.h"
#include "platform/ActionManager.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

// The menu item being dragged, while a drag runs.
struct ItemDrag {
    // Empty while no menu item is being dragged; the Drop handler clears it to tell StartDrag that
    // the item already landed in a menu.
    QString key;
    int index = -1;
};
// One drag runs at a time, so a single global serves every CustomMenus object.
ItemDrag g_itemDrag;

// The flag means "no shadow", so it is set when shadows are off.
void ApplyShadow(QMenu* menu, bool on)
{
    menu->setWindowFlag(Qt::NoDropShadowWindowHint, !on);
}

} // namespace

CustomMenus::CustomMenus(ActionManager* actions, QObject* parent)
    : QObject(parent), m_actions(actions)
{
}

// Does not touch the menu's actions. A plain action whose data does not resolve back to that same
// action in the manager is left out of the defaults, but stays visible until the first SetEntries
// rebuilds the menu. The menu gets the current shadow setting.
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
            entry.id = action->data().toString();
        // Submenus and separators, whose id is empty, are always kept; a command is kept only if
        // the manager's action for its id is this very action.
        if (entry.submenu || entry.id.isEmpty() || m_actions->action(entry.id) == action)
            popup.defaults.append(entry);
    }
    popup.entries = popup.defaults;
    ApplyShadow(menu, m_shadows);
    m_keys.append(key);
    m_popups.insert(key, popup);
}

// QHash::value gives a default Popup for an unknown key, so the result is an empty name.
QString CustomMenus::Name(const QString& key) const
{
    return m_popups.value(key).name;
}

// Returns null for an unknown key.
QMenu* CustomMenus::Menu(const QString& key) const
{
    return m_popups.value(key).menu;
}

QString CustomMenus::EntryText(const MenuEntry& entry) const
{
    // Mnemonic markers are dropped for display: "&Application Look" shows as "Application Look".
    if (entry.submenu)
        return entry.submenu->text().remove(QLatin1Char('&'));
    if (entry.id.isEmpty())
        return QStringLiteral("----------");
    return m_actions->PlainText(entry.id);
}

MenuEntries CustomMenus::Entries(const QString& key) const
{
    return m_popups.value(key).entries;
}

// An unknown key is ignored, and nothing is emitted for it. A submenu is kept only if it is one of
// this popup's defaults, a command only if the manager knows its id, and separators always.
// menuChanged is emitted even when the list did not change.
void CustomMenus::SetEntries(const QString& key, const MenuEntries& entries)
{
    auto it = m_popups.find(key);
    if (it == m_popups.end())
        return;
    it->entries.clear();
    for (const MenuEntry& entry : entries) {
        if (entry.submenu ? it->defaults.contains(entry) : (entry.id.isEmpty() || m_actions->action(entry.id)))
            it->entries.append(entry);
    }
    Rebuild(*it);
    emit menuChanged(key);
}

void CustomMenus::Reset(const QString& key)
{
    SetEntries(key, m_popups.value(key).defaults);
}

// Goes in registration order and emits menuChanged once per popup.
void CustomMenus::ResetAll()
{
    for (const QString& key : std::as_const(m_keys))
        Reset(key);
}

// removeAction leaves the shared command and submenu actions alive; only the separator actions
// made here are deleted. They are recorded in entry order, which EntryIndex relies on.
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
        else if (!entry.id.isEmpty())
            menu->addAction(m_actions->action(entry.id));
        else
            popup.separators.append(menu->addSeparator());
    }
}

// An entry that is neither a submenu nor a command is written as an empty string, which Load reads
// back as a separator.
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
                entries.append(QJsonObject{{QStringLiteral("submenu"), entry.submenu->menu()->objectName()}});
            else
                entries.append(entry.id);
        }
        menus.insert(key, entries);
    }
    return menus;
}

// Popups missing from `state` keep their current entries rather than being reset; unknown keys and
// non-array values are skipped.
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
                // A submenu is known by its name, which earlier versions wrote as its
                // English title ("&Application Look").
                const QString name =
                    value.toObject().value(QStringLiteral("submenu")).toString().remove(QLatin1Char('&'));
                // Matching is limited to this popup's defaults, and an object naming no known
                // submenu is dropped.
                for (const MenuEntry& known : defaults) {
                    if (known.submenu && known.submenu->menu()->objectName() == name)
                        entry.submenu = known.submenu;
                }
                if (!entry.submenu)
                    continue;
            } else if (!(value.isString() && value.toString().isEmpty())
                       && !(value.isDouble() && value.toInt() == 0)) {
                // A command; earlier versions wrote numbers, and 0 for a separator.
                entry.id = m_actions->StoredId(value);
                if (entry.id.isEmpty())
                    continue;
            }
            // SetEntries filters the list once more, so ids the manager no longer has are dropped
            // there as well.
            entries.append(entry);
        }
        SetEntries(it.key(), entries);
    }
}

// The effects are application-wide flags; Slide and Fade each switch off the other, and None
// switches off both.
void CustomMenus::SetMenuAnimation(Animation animation)
{
    m_animation = animation;
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation == Animation::Slide);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, animation == Animation::Fade);
}

// Menus registered later pick up this setting in Register.
void CustomMenus::SetMenuShadows(bool on)
{
    m_shadows = on;
    for (const Popup& popup : std::as_const(m_popups))
        ApplyShadow(popup.menu, on);
}

// Installs or removes the filter on every popup and on `menuBar`, which may be null. m_menuBar is
// kept only while customising, so the menu-bar branch of eventFilter is inactive afterwards.
void CustomMenus::SetCustomizing(bool on, QMenuBar* menuBar)
{
    m_customizing = on;
    QList<QWidget*> targets;
    for (const Popup& popup : std::as_const(m_popups))
        targets.append(popup.menu);
    if (menuBar)
        targets.append(menuBar);
    for (QWidget* target : targets) {
        target->setAcceptDrops(on);
        if (on)
            target->installEventFilter(this);
        else
            target->removeEventFilter(this);
    }
    m_menuBar = on ? menuBar : nullptr;
}

QString CustomMenus::KeyOf(const QObject* menu) const
{
    for (const QString& key : m_keys) {
        if (m_popups[key].menu == menu)
            return key;
    }
    return QString();
}

// Separators are matched by counting: with entries [A, sep, B, sep], the second sep is compared
// with separators[1]. value() yields null past the end.
int CustomMenus::EntryIndex(const QString& key, const QAction* action) const
{
    const Popup& popup = m_popups[key];
    int separator = 0;
    for (int i = 0; i < popup.entries.size(); ++i) {
        const MenuEntry& entry = popup.entries.at(i);
        const QAction* shown = entry.submenu ? entry.submenu
                               : !entry.id.isEmpty() ? m_actions->action(entry.id)
                                            : popup.separators.value(separator++);
        if (shown == action)
            return i;
    }
    return -1;
}

// A position with no item under it, or an item that is not an entry, appends at the end. For an
// item at index 2 spanning y 40 to 60, a drop at y 55 gives 3 and a drop at y 45 gives 2.
int CustomMenus::DropIndex(const QString& key, const QPoint& pos) const
{
    const QMenu* menu = m_popups[key].menu;
    QAction* action = menu->actionAt(pos);
    const int index = action ? EntryIndex(key, action) : -1;
    if (index < 0)
        return int(m_popups[key].entries.size());
    // The lower half of an item puts the drop after it.
    return pos.y() > menu->actionGeometry(action).center().y() ? index + 1 : index;
}

bool CustomMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_customizing)
        return QObject::eventFilter(watched, event);
    if (watched == m_menuBar) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // The title under a drag opens its menu, for the drop to reach it.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            QAction* title = m_menuBar->actionAt(drag->position().toPoint());
            if (title && title != m_menuBar->activeAction())
                m_menuBar->setActiveAction(title);
            // The bar itself refuses the drag; only the hovered title opens its menu.
            drag->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    const QString key = KeyOf(watched);
    if (key.isEmpty())
        return QObject::eventFilter(watched, event);
    auto* menu = static_cast<QMenu*>(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        ToolButtonSpec button;
        // Data other than a button is refused, and the event is still consumed.
        if (!ReadButtonMimeData(drag->mimeData(), &button)) {
            drag->ignore();
            return true;
        }
        // Highlights the item under the cursor, which shows where the drop will land.
        menu->setActiveAction(menu->actionAt(drag->position().toPoint()));
        AcceptButtonDrag(drag);
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        ToolButtonSpec button;
        if (!ReadButtonMimeData(drop->mimeData(), &button))
            return true;
        // Computed before any list changes, against the entries as they are shown.
        int index = DropIndex(key, drop->position().toPoint());
        MenuEntries entries = Entries(key);
        MenuEntry entry{button.id};
        // A non-empty key means StartDrag, not a toolbar, began this drag.
        if (!g_itemDrag.key.isEmpty()) {
            // An item moved within or between menus.
            MenuEntries source = Entries(g_itemDrag.key);
            const int from = g_itemDrag.index;
            if (from >= 0 && from < source.size()) {
                entry = source.takeAt(from);
                if (g_itemDrag.key == key) {
                    entries = source;
                    // Taking the entry out shifts the later entries down by one. From [A, B, C,
                    // D], dragging B (from 1) to before D (index 3) leaves [A, C, D] and index 2,
                    // which gives [A, C, B, D].
                    if (index > from)
                        --index;
                } else {
                    // The source menu is rebuilt first and emits its own menuChanged.
                    SetEntries(g_itemDrag.key, source);
                }
            }
            // Clearing this tells StartDrag the item arrived here, so it does not remove the item
            // a second time.
            g_itemDrag = {};
        } else {
            // A toolbar button moves here.
            CommandToolBar::TakeDraggedButton();
        }
        // The index is clamped, since it may exceed the list after an item is taken out of the
        // same menu.
        entries.insert(qBound(0, index, int(entries.size())), entry);
        SetEntries(key, entries);
        AcceptButtonDrag(drop);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QAction* action = menu->actionAt(mouse->position().toPoint());
        // Presses on submenu titles or on non-entries pass through. A press on an entry is
        // recorded and swallowed.
        m_pressIndex = action && !action->menu() ? EntryIndex(key, action) : -1;
        if (m_pressIndex < 0)
            break;
        m_pressKey = key;
        m_pressPos = mouse->globalPosition().toPoint();
        return true;  // the command does not run while customising
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The drag starts only once the pointer has moved at least startDragDistance, measured as
        // Manhattan length in global coordinates.
        if (m_pressIndex >= 0 && m_pressKey == key && mouse->buttons().testFlag(Qt::LeftButton)
            && (mouse->globalPosition().toPoint() - m_pressPos).manhattanLength()
                   >= QApplication::startDragDistance()) {
            const int index = m_pressIndex;
            m_pressIndex = -1;
            // StartDrag runs from the event loop after this event returns, not inside the filter;
            // key and index are captured by value.
            QMetaObject::invokeMethod(this, [this, key, index] { StartDrag(key, index); },
                                      Qt::QueuedConnection);
            return true;
        }
        break;
    }
    // Swallowing the release that follows a recorded press keeps the command from running.
    case QEvent::MouseButtonRelease:
        if (m_pressIndex >= 0) {
            m_pressIndex = -1;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The index is checked again, since the entries may have changed before this queued call ran.
void CustomMenus::StartDrag(const QString& key, int index)
{
    const MenuEntries entries = Entries(key);
    if (index < 0 || index >= entries.size())
        return;
    ToolButtonSpec button;
    button.id = entries.at(index).id;
    auto* drag = new QDrag(m_popups[key].menu);
    drag->setMimeData(NewButtonMimeData(button));
    g_itemDrag = {key, index};
    CommandToolBar::DragRunner()(drag);
    // Dropped on a menu, the item was moved there; anywhere else (onto a toolbar, or
    // off the bars) it leaves this menu.
    const bool stillHere = !g_itemDrag.key.isEmpty();
    g_itemDrag = {};
    // Uses the index recorded when the drag began, and goes through SetEntries, so the menu
    // rebuilds and emits menuChanged.
    if (stillHere) {
        MenuEntries left = Entries(key);
        left.removeAt(index);
        SetEntries(key, left);
    }
    // The drag is parented to the menu and deleted later rather than at once.
    drag->deleteLater();
}
