#pragma once
// The commands of the tree's and the list's popups. A command chosen from a popup
// acts on the pane that showed it, on the item under the press; one reached by a
// key a user assigned acts on the focused tree or list, on its current item. Either
// way it runs once the press or key has been dealt with.
#include <QObject>
#include <QStringList>

class ActionManager;
class QAction;
class QInputEvent;
class QKeyEvent;
class QPoint;
class QWidget;

class PaneCommands : public QObject {
    Q_OBJECT
public:
    // Takes the popup commands of `actions` over.
    PaneCommands(ActionManager* actions, QObject* parent);

    // The popups' commands, in their order.
    static QStringList LibraryMenu();
    static QStringList CategoryMenu();
    static QStringList EntryMenu();
    // The application's shared context menu "Edit".
    static QStringList EditMenu();

    // Shows the commands `ids` of `owner`'s main window as a popup of `owner` at
    // `globalPos`; the chosen action, null when none was chosen.
    static QAction* Popup(QWidget* owner, const QStringList& ids, const QPoint& globalPos);
    // The Menu key or Shift+F10: the keys that open a pane's "Edit" menu.
    static bool IsMenuKey(const QKeyEvent* event);
    // Whether a keyboard's request for a menu (the key, or the system's context
    // menu request) is a new one: some systems send both for one key stroke,
    // with the same time stamp.
    static bool IsNewMenuRequest(const QInputEvent* event);
    // The pane a command acts on: the one whose popup is up, or else the focused widget.
    static QWidget* ActingPane();

private:
    void Run(const QString& id);
};
