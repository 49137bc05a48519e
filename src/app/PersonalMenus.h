#pragma once
// Personalised menus: an opened menu shows its basic commands and the commands the
// user has run; the others wait behind an expand item at its bottom (or come after a
// short delay). Recent files, lists of windows and submenus are always shown.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class ActionManager;
class QAction;
class QMenu;
class QTimer;

class PersonalMenus : public QObject {
    Q_OBJECT
public:
    PersonalMenus(ActionManager* actions, const QStringList& basic, QObject* parent);

    // Personalises `menu` and, as they open, its submenus.
    void Attach(QMenu* menu);

    bool AlwaysFullMenus() const { return m_alwaysFull; }
    void SetAlwaysFullMenus(bool on) { m_alwaysFull = on; }
    // While the menus are customised they show everything.
    void SetSuspended(bool on) { m_suspended = on; }
    bool FullMenusAfterDelay() const { return m_afterDelay; }
    void SetFullMenusAfterDelay(bool on) { m_afterDelay = on; }
    // How long an opened menu waits before it shows all its items.
    static constexpr int kDelayMs = 2000;

    // The commands run so far, in the order first run.
    QStringList Used() const { return m_used; }
    void SetUsed(const QStringList& ids);
    void ResetUsage() { m_used.clear(); }

    // Shows everything `menu` holds back, while it stays open.
    void Expand(QMenu* menu);

private:
    bool AlwaysShown(const QString& id) const;
    void Personalise(QMenu* menu);
    void Restore(QMenu* menu);

    ActionManager* m_actions;
    QSet<QString> m_basic;
    QStringList m_used;
    bool m_alwaysFull = false;
    bool m_afterDelay = true;
    bool m_suspended = false;
    struct Open {
        QList<QPointer<QAction>> hidden;
        QAction* expand = nullptr;
    };
    QHash<QMenu*, Open> m_open;
    QTimer* m_delay;
    QPointer<QMenu> m_waiting;
};
