#pragma once
// The bars users arrange: the menu bar as a dockable pane, the Standard toolbar and
// up to ten user-defined toolbars, their options, the list of bars that the pane
// menu and the View menu show, the customisation mode and the user images.
#include "app/CommandToolBar.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPixmap>

#include <functional>

class ActionManager;
class QDockWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

constexpr int kMaxUserToolBars = 10;

struct BarOptions {
    bool toolTips = true;        // tooltips on toolbar buttons
    bool keysInToolTips = true;  // with the command's key
    bool largeIcons = false;

    bool operator==(const BarOptions& other) const;
};

class BarManager : public QObject {
    Q_OBJECT
public:
    BarManager(QMainWindow* frame, ActionManager* actions);

    ActionManager* Actions() const { return m_actions; }

    // Makes the menu bar and the Standard toolbar, docked at the top in that order.
    void CreateBars(const ToolButtonList& standardButtons);
    QMenuBar* MenuBar() const { return m_menuBar; }
    QToolBar* MenuBarPane() const { return m_menuPane; }
    CommandToolBar* StandardToolBar() const { return m_toolBars.value(0); }
    // The menu bar's pane, then every toolbar.
    QList<QToolBar*> Panes() const;
    QList<CommandToolBar*> ToolBars() const { return m_toolBars; }

    // A new, empty user-defined toolbar with the customise button, docked at the top;
    // null when the name is empty or ten exist already.
    CommandToolBar* CreateUserToolBar(const QString& name);
    void DeleteUserToolBar(CommandToolBar* bar);
    void RenameToolBar(CommandToolBar* bar, const QString& name);
    // Every toolbar back to its first buttons.
    void ResetAllToolBars();

    // A pane that docks at the window's edges (Find, Locations), hidden until its
    // `command` shows it; the pane menu lists it after the bars. `make` makes it,
    // named `name` (its place in the saved layout), when it is first shown: by its
    // command, or by a stored layout that shows it.
    void AddDockPane(const QString& name, Qt::DockWidgetArea area, const QString& command,
                     std::function<QDockWidget*()> make);
    // The pane of `command`, made now if it was not yet.
    QDockWidget* DockPane(const QString& command);

    // Fills `menu` with the bars, checked where shown, the dock panes and "Customize...".
    void FillPaneMenu(QMenu* menu);
    // Keeps `menu` filled with that list whenever it opens.
    void AttachPaneMenu(QMenu* menu);

    // While the customisation dialog is open, buttons move without Alt.
    bool IsCustomizing() const { return m_customizing; }
    void SetCustomizing(bool on);

    const BarOptions& Options() const { return m_options; }
    void SetOptions(const BarOptions& options);

    const QList<QPixmap>& UserImages() const { return m_userImages; }
    void SetUserImages(const QList<QPixmap>& images);
    // What a button shows as its picture (null when it has none).
    QIcon ButtonIcon(const ToolButtonSpec& button) const;
    // The commands whose pictures a button may borrow.
    QStringList CommandsWithImages() const;

    // The toolbars as the workspace state keeps them: their names and buttons.
    QJsonObject SaveToolBars() const;
    // Restores what SaveToolBars gave; what does not fit is dropped for the defaults.
    void LoadToolBars(const QJsonObject& state);
    // Puts the bars where `state` (from saveState) says; one that does not fit leaves
    // the bars where they start.
    void RestoreLayout(const QByteArray& state);
    void DefaultLayout();

signals:
    // A toolbar was made, deleted or renamed.
    void toolBarsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Docked at the left or right, the menu bar shows its titles one below another.
    void ArrangeMenuPane();
    CommandToolBar* AddToolBar(const QString& title, const QString& key, bool userDefined);
    QString FreeUserKey() const;
    bool HasToolBar(const QString& key) const;
    void RebuildToolBars();

    QMainWindow* m_frame;
    ActionManager* m_actions;
    QToolBar* m_menuPane = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_menuBarAction = nullptr;   // the menu bar in its pane
    QList<QAction*> m_menuTitles;         // the titles as buttons, while upright
    QList<CommandToolBar*> m_toolBars;
    struct DockPaneSpec {
        QString command;  // shows and hides it
        QString name;
        Qt::DockWidgetArea area;  // where it docks at first and after a reset
        std::function<QDockWidget*()> make;
        QDockWidget* pane = nullptr;  // null until first shown
    };
    QList<DockPaneSpec> m_dockPanes;
    // Makes the pane where the stored layout had it, else docked at its edge.
    QDockWidget* MakeDockPane(DockPaneSpec& dock);
    // Docks the pane at its edge, beside the panes there.
    void Dock(const DockPaneSpec& dock);
    bool m_customizing = false;
    BarOptions m_options;
    QList<QPixmap> m_userImages;
};
