#pragma once
// The main window: tabbed document windows, the two menu bars (no document /
// document active), the Standard toolbar, the status bar and the Window menu.
// The bars themselves, their customisation and the menus' personalisation live in
// BarManager, PersonalMenus and CustomizeDialog.
#include "platform/MainFrameBase.h"

#include <QPointer>

class BarManager;
class ActionManager;
class CustomMenus;
class CustomizeDialog;
class FindPane;
class QDockWidget;
namespace kvl {
struct Category;
struct FileEntry;
}
class PersonalMenus;
class QLabel;
class QMenu;
class QMdiSubWindow;
class QTabBar;
class QToolButton;
class UndoCommands;
class ActiveCommands;

class CMainFrame : public MainFrameBase {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Builds the bars and the tabbed area; false when something could not be made.
    bool OnCreate();

    ActionManager* GetActions() const override { return m_actions; }
    BarManager* GetBars() const { return m_bars; }
    PersonalMenus* GetPersonalMenus() const { return m_personalMenus; }
    CustomMenus* GetCustomMenus() const { return m_customMenus; }
    // Null until the Find pane is first shown.
    FindPane* GetFindPane() const { return m_findPane; }
    // Puts the bars where the stored layout says (the defaults when it does not fit).
    void RestoreBars(const QByteArray& state);
    // The customisation dialog while it is open.
    CustomizeDialog* GetCustomizeDialog() const;
    // The menus of the bar in use: 128 (no document) or 130 (a document active).
    QList<QMenu*> GetMenus() const;
    int GetMenuResource() const;

    void AddFrame(ChildFrameBase* frame) override;
    // Menus, buttons and caption follow the active document window.
    void UpdateFrame();

    // Writes the window's placement, the bars' layout and the workspace to the settings.
    void SaveSettings();

    void OnWindowsDialog();
    // Puts the look `id` in use, repaints every window, marks its item and stores the
    // id at once.
    void OnApplicationLook(int id);
    void OnWindowNew();
    void OnCustomize();
    // Shows the Find pane and puts the focus in its field.
    void OnEditFind();
    // The pane menu: the bars and "Customize...".
    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A menu known in the stored state by `name`, whatever language its title is in.
    QMenu* AddMenu(const char* name, const char* title, const QStringList& ids);
    void CreateMenus();
    void CreateStatusBar();
    // The panes that dock at the window's edges (CMainFramePanes.cpp).
    void CreateDockPanes();
    // The Find pane's contents, made on first use.
    FindPane* MakeFindPane();
    // Shows a result of a pane in the active window: its category in the tree and
    // the list, the entry's row selected there.
    void ShowEntry(kvl::Category* category, kvl::FileEntry* entry);
    // Hands the popups of both menu bars and the context menu "Edit" to customisation.
    void RegisterMenus();
    void SetupTabs();
    // Takes the area's tab bar into use; the area makes a new one whenever it goes
    // back from windows to tabs.
    void AdoptTabBar();
    void FillWindowList(QMenu* menu);
    void FillDocumentsMenu(QMenu* menu);
    // A menu item for `frame`: its title after `prefix`, checked while the frame is
    // active, activating it when chosen.
    QAction* NewFrameAction(ChildFrameBase* frame, const QString& prefix, QMenu* menu);
    void UpdateRecentFiles();
    void UpdateIndicators();
    void UpdateTabs();
    void PlaceDocumentsButton();
    void ReadApplicationLook();
    void GroupLookItems();
    // The main window's own commands carry out its handlers.
    void OwnCommands();

    ActionManager* m_actions;
    QList<QMenu*> m_menuNoDocument;   // 128
    QList<QMenu*> m_menuDocument;     // 130
    int m_nMenuInUse = 0;
    BarManager* m_bars = nullptr;
    PersonalMenus* m_personalMenus = nullptr;
    CustomMenus* m_customMenus = nullptr;
    QPointer<CustomizeDialog> m_customize;
    QDockWidget* m_findDock = nullptr;
    FindPane* m_findPane = nullptr;
    QLabel* m_indicators[3] = {};
    QPointer<QTabBar> m_tabBar;  // null while the area shows windows
    QToolButton* m_documentsButton = nullptr;
    QList<QAction*> m_windowListActions;
    UndoCommands* m_undoCommands = nullptr;
    ActiveCommands* m_activeCommands = nullptr;
};
