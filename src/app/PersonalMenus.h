#pragma once
// Personalised menus: an opened menu shows its basic commands and the commands the
// user has run; the others wait behind an expand item at its bottom (or come after a
// short delay). Recent files, lists of windows and submenus are always shown.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class CommandRouter;
class QAction;
class QMenu;
class QTimer;

class PersonalMenus : public QObject {
    Q_OBJECT
public:
    PersonalMenus(CommandRouter* router, const QList<int>& basic, QObject* parent);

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
    QList<int> Used() const { return m_used; }
    void SetUsed(const QList<int>& ids);
    void ResetUsage() { m_used.clear(); }

    // Shows everything `menu` holds back, while it stays open.
    void Expand(QMenu* menu);

private:
    bool AlwaysShown(int id) const;
    void Personalise(QMenu* menu);
    void Restore(QMenu* menu);

    CommandRouter* m_router;
    QSet<int> m_basic;
    QList<int> m_used;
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
