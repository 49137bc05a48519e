#pragma once
// The main window: tabbed document windows, the two menu bars (no document /
// document active), the Standard toolbar, the status bar and the Window menu.
#include "platform/CommandTarget.h"
#include "platform/MainFrameBase.h"

class CommandRouter;
class QLabel;
class QMenu;
class QMdiSubWindow;
class QTabBar;
class QToolBar;
class QToolButton;

class CMainFrame : public MainFrameBase, public CommandTarget {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Builds the bars and the tabbed area; false when something could not be made.
    bool OnCreate();

    CommandRouter* GetRouter() const { return m_pRouter; }
    // The menus of the bar in use: 128 (no document) or 130 (a document active).
    QList<QMenu*> GetMenus() const;
    int GetMenuResource() const;

    void AddFrame(ChildFrameBase* frame) override;
    // Menus, buttons and caption follow the active document window.
    void UpdateFrame();

    void OnWindowsDialog();
    // Puts the look `id` in use, repaints every window and stores the id at once.
    void OnApplicationLook(int id);
    void OnUpdateApplicationLook(int id, CmdUI* ui);
    void OnWindowNew();
    bool OnCmdMsg(int id, CmdUI* ui) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* AddMenu(const QString& title, const QList<int>& ids);
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void SetupTabs();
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

    CommandRouter* m_pRouter;
    QList<QMenu*> m_menuNoDocument;   // 128
    QList<QMenu*> m_menuDocument;     // 130
    int m_nMenuInUse = 0;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_indicators[3] = {};
    QTabBar* m_tabBar = nullptr;
    QToolButton* m_documentsButton = nullptr;
    QList<QAction*> m_windowListActions;
};
