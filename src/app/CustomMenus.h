#pragma once
// The menus users change: each popup (of both menu bars, and the context menu "Edit")
// is a list of entries that customisation edits and the workspace state keeps; and
// how menus open (animation, shadows).
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>

class ActionManager;
class QAction;
class QMenu;
class QMenuBar;

// A command (id), a separator (no id, no submenu) or a submenu kept as it is; a
// submenu is stored by its menu's object name, which no change of language alters.
struct MenuEntry {
    QString id;
    QAction* submenu = nullptr;

    bool operator==(const MenuEntry& other) const { return id == other.id && submenu == other.submenu; }
};
using MenuEntries = QList<MenuEntry>;

class CustomMenus : public QObject {
    Q_OBJECT
public:
    enum class Animation { None, Slide, Fade };

    CustomMenus(ActionManager* actions, QObject* parent);

    // Takes `menu` with the items it holds now as its defaults; `key` names it in the
    // stored state, `name` is what users see.
    void Register(const QString& key, const QString& name, QMenu* menu);
    QStringList Keys() const { return m_keys; }
    QString Name(const QString& key) const;
    QMenu* Menu(const QString& key) const;
    // An entry's text as users see it.
    QString EntryText(const MenuEntry& entry) const;

    MenuEntries Entries(const QString& key) const;
    void SetEntries(const QString& key, const MenuEntries& entries);
    void Reset(const QString& key);
    void ResetAll();

    // The menus that differ from their defaults; Load takes back what fits.
    QJsonObject Save() const;
    void Load(const QJsonObject& state);

    // While the bars are customised, commands are dropped onto open menus and items
    // dragged out of them (to another place, a toolbar, or off to remove them);
    // hovering a drag over `menuBar`'s titles opens their menus.
    void SetCustomizing(bool on, QMenuBar* menuBar);

    Animation MenuAnimation() const { return m_animation; }
    void SetMenuAnimation(Animation animation);
    bool MenuShadows() const { return m_shadows; }
    void SetMenuShadows(bool on);

signals:
    void menuChanged(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Popup {
        QString name;
        QMenu* menu = nullptr;
        MenuEntries defaults;
        MenuEntries entries;
        QList<QAction*> separators;
    };
    void Rebuild(Popup& popup);
    QString KeyOf(const QObject* menu) const;
    // The entry of `action` in the popup, -1 when it is none of its entries.
    int EntryIndex(const QString& key, const QAction* action) const;
    // Where a drop at `pos` of the menu goes.
    int DropIndex(const QString& key, const QPoint& pos) const;
    void StartDrag(const QString& key, int index);

    ActionManager* m_actions;
    QStringList m_keys;
    QHash<QString, Popup> m_popups;
    Animation m_animation = Animation::None;
    bool m_shadows = true;
    bool m_customizing = false;
    QMenuBar* m_menuBar = nullptr;
    QString m_pressKey;
    int m_pressIndex = -1;
    QPoint m_pressPos;
};
