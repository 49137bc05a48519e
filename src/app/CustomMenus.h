#pragma once
// The menus users change: each popup (of both menu bars, and the context menu "Edit")
// is a list of entries that customisation edits and the workspace state keeps; and
// how menus open (animation, shadows).
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

class CommandRouter;
class QAction;
class QMenu;

// A command (id), a separator (id 0, no submenu) or a submenu kept as it is.
struct MenuEntry {
    int id = 0;
    QAction* submenu = nullptr;

    bool operator==(const MenuEntry& other) const { return id == other.id && submenu == other.submenu; }
};
using MenuEntries = QList<MenuEntry>;

class CustomMenus : public QObject {
    Q_OBJECT
public:
    enum class Animation { None, Slide, Fade };

    CustomMenus(CommandRouter* router, QObject* parent);

    // Takes `menu` with the items it holds now as its defaults; `name` is what users see.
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

    Animation MenuAnimation() const { return m_animation; }
    void SetMenuAnimation(Animation animation);
    bool MenuShadows() const { return m_shadows; }
    void SetMenuShadows(bool on);

signals:
    void menuChanged(const QString& key);

private:
    struct Popup {
        QString name;
        QMenu* menu = nullptr;
        MenuEntries defaults;
        MenuEntries entries;
        QList<QAction*> separators;
    };
    void Rebuild(Popup& popup);

    CommandRouter* m_router;
    QStringList m_keys;
    QHash<QString, Popup> m_popups;
    Animation m_animation = Animation::None;
    bool m_shadows = true;
};
