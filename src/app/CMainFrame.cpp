/*
 * The main window: it builds the commands, menus, tool bars, dock panes, status bar and the tabbed
 * document area, then keeps them in step with whichever child frame is active. OnCreate must run
 * once after construction, and its steps depend on each other's order: the commands come first,
 * then the helpers that hold them, then the menus, and last the stored workspace. UpdateFrame is
 * the point most changes go through; it picks one of two menu sets, passes the active document to
 * the find pane and undo commands, and refreshes the caption and tabs. An event filter on the
 * whole application and on the document area moves the documents button, takes over a newly made
 * tab bar and refreshes the lock-key indicators. Closing asks to save modified documents and then
 * writes the layout to the settings.
 */
#include "app/CMainFrame.h"

#include "app/ActiveCommands.h"
#include "app/AppIcons.h"
#include "app/BarManager.h"
#include "app/CKarvelloApp.h"
#include "app/Commands.h"
#include "app/CustomMenus.h"
#include "app/CustomizeDialog.h"
#include "app/PersonalMenus.h"
#include "app/UndoCommands.h"
#include "app/Workspace.h"
#include "app/WindowsDialog.h"
#include "app/WorkspaceKeeper.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"
#include "platform/AppBase.h"
#include "platform/ChildFrameBase.h"
#include "platform/CommandIds.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/LockKeys.h"
#include "platform/RecentFileList.h"
#include "platform/Seams.h"
#include "platform/UserImages.h"
#include "platform/View.h"
#include "views/FindPane.h"
#include "views/PaneCommands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <utility>

namespace {

// The settings group that holds the window's geometry and state in SaveSettings.
const QString kWorkspace = QStringLiteral("Workspace");

// The lock keys' indicators on the status bar, also their object names.
const char* const kIndicators[] = {
    //: Status bar: Caps Lock is on.
    QT_TRANSLATE_NOOP("CMainFrame", "CAP"),
    //: Status bar: Num Lock is on.
    QT_TRANSLATE_NOOP("CMainFrame", "NUM"),
    //: Status bar: Scroll Lock is on.
    QT_TRANSLATE_NOOP("CMainFrame", "SCRL"),
};

// A menu titled in the user's language, known in the stored customised menus by
// `name`, whatever the language.
QMenu* NewMenu(const char* name, const char* title, QWidget* parent)
{
    // The title is translated in the "CMainFrame" context, where QT_TR_NOOP in this class files
    // it; the object name stays untranslated, so a stored customisation finds the menu in any
    // language.
    auto* menu = new QMenu(QCoreApplication::translate("CMainFrame", title), parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const char* title)
{
    QMenu* submenu = NewMenu(name, title, menu);
    menu->addMenu(submenu);
    return submenu;
}

// Only local file URLs count. Remote URLs are skipped, and null or URL-less data gives an empty
// list, which dragEnterEvent takes as a refusal.
QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

// Only the action manager and the look are set up here; everything else waits for OnCreate.
CMainFrame::CMainFrame()
    : m_actions(new ActionManager(this))
{
    setWindowTitle(QStringLiteral("Karvello"));
    setAcceptDrops(true);
    ReadApplicationLook();
}

CMainFrame::~CMainFrame()
{
    // The dialog goes before the commands it shows.
    delete m_customize.data();
    // Removing the application-wide filter and every connection from qApp keeps events and signals
    // from reaching a frame that is being torn down.
    qApp->removeEventFilter(this);
    // Closing moves the focus out of the window: no command may ask this frame then.
    disconnect(qApp, nullptr, this, nullptr);
}

// Order matters: AddMenu needs m_personalMenus, RegisterMenus needs the menus, and LoadWorkspace
// needs m_customMenus, which RegisterMenus creates.
bool CMainFrame::OnCreate()
{
    // Every later step looks actions up by id, so the commands must exist first.
    AddCommands(*m_actions);
    // The look goes on before the widgets are made: none of them is polished twice.
    if (CKarvelloApp* app = TheApp())
        OnApplicationLook(app->m_nApplicationLook);
    m_undoCommands = new UndoCommands(m_actions, this);
    m_activeCommands = new ActiveCommands(m_actions, this);
    m_personalMenus = new PersonalMenus(m_actions, BasicCommands(), this);
    m_bars = new BarManager(this, m_actions);
    // Pictures users give their buttons, from the current folder; before the bars
    // are filled, so that each is filled once.
    m_bars->SetUserImages(LoadUserImages(QStringLiteral("./UserImages.bmp")));
    SetupTabs();
    m_bars->CreateBars(StandardToolBarButtons());
    CreateDockPanes();
    CreateMenus();
    RegisterMenus();
    CreateStatusBar();
    GroupLookItems();
    OwnCommands();
    // The stored workspace is applied only after every bar, action and menu exists, so each stored
    // entry finds its target.
    LoadWorkspace(QSettings(), {m_bars, m_actions, m_personalMenus, m_customMenus});
    // From here on the keeper calls SaveSettings with the same four parts that were just loaded.
    new WorkspaceKeeper(this, {m_bars, m_actions, m_personalMenus, m_customMenus}, [this] { SaveSettings(); });
    // Accelerators work wherever the focus is in the main window, also while the
    // menu bar is hidden or floats.
    for (const QString& id : m_actions->Ids())
        addAction(m_actions->action(id));
    if (AppBase* app = AppBase::Current()) {
        if (RecentFileList* recent = app->GetRecentFileList())
            connect(recent, &RecentFileList::changed, this, &CMainFrame::UpdateRecentFiles);
    }
    // The application-wide filter lets eventFilter see lock-key presses made in any widget.
    qApp->installEventFilter(this);
    // These calls give the recent files, menus, caption and indicators their first state; until
    // now nothing had triggered them.
    UpdateRecentFiles();
    UpdateFrame();
    UpdateIndicators();
    return true;
}

// The entry kSeparator becomes a separator and every other id becomes the action with that id. The
// finished menu is handed to m_personalMenus.
QMenu* CMainFrame::AddMenu(const char* name, const char* title, const QStringList& ids)
{
    QMenu* menu = NewMenu(name, title, this);
    for (const QString& id : ids) {
        if (id == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(m_actions->action(id));
    }
    m_personalMenus->Attach(menu);
    return menu;
}

// The two sets differ in their File menu and in the Edit and Window menus, which appear only when
// a document is open. viewMenu is called once for each set, so each set has its own View menu,
// while the one Help menu is shared by both. The recent-file ids for slots 0 to kRecentFileCount -
// 1 sit between separators in both File menus.
void CMainFrame::CreateMenus()
{
    QStringList recent;
    for (int i = 0; i < kRecentFileCount; ++i)
        recent.append(RecentFileCommand(i));

    const QStringList fileNoDocument = QStringList{"File.New", "File.Open", "File.Close", kSeparator,
                                                   "File.PrintSetup", kSeparator}
                                       + recent + QStringList{kSeparator, "File.Exit"};
    const QStringList fileDocument = QStringList{"File.New", "File.Open", "File.Close", "File.Save",
                                                 "File.SaveAs", kSeparator, "File.Print",
                                                 "File.PrintPreview", "File.PrintSetup", kSeparator}
                                     + recent + QStringList{kSeparator, "File.Exit"};

    auto viewMenu = [this] {
        QMenu* view = AddMenu("View", QT_TR_NOOP("&View"), {});
        m_bars->AttachPaneMenu(AddSubmenu(view, "Toolbars and Docking Windows", QT_TR_NOOP("&Toolbars and Docking Windows")));
        view->addAction(m_actions->action("View.StatusBar"));
        QMenu* looks = AddSubmenu(view, "Application Look", QT_TR_NOOP("&Application Look"));
        for (const char* id : {"View.Look.Windows2000", "View.Look.OfficeXP", "View.Look.WindowsXP",
                               "View.Look.Office2003", "View.Look.VisualStudio2005",
                               "View.Look.VisualStudio2008"})
            looks->addAction(m_actions->action(QLatin1String(id)));
        // A product name, the same in every language.
        QMenu* office = looks->addMenu(QStringLiteral("Office 200&7"));
        // A fixed object name, because the title above is not translated.
        office->setObjectName(QStringLiteral("Office 2007"));
        for (const char* id : {"View.Look.Office2007Blue", "View.Look.Office2007Black",
                               "View.Look.Office2007Silver", "View.Look.Office2007Aqua"})
            office->addAction(m_actions->action(QLatin1String(id)));
        return view;
    };
    QMenu* help = AddMenu("Help", QT_TR_NOOP("&Help"), {"Help.About"});

    m_menuNoDocument = {AddMenu("File", QT_TR_NOOP("&File"), fileNoDocument), viewMenu(), help};

    QMenu* window = AddMenu("Window", QT_TR_NOOP("&Window"), {"Window.New", "Window.Split"});
    window->addSeparator();
    window->addAction(m_actions->action("Window.Windows"));
    // The list of windows is rebuilt each time the menu opens, so it never goes stale.
    connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowList(window); });
    m_menuDocument = {AddMenu("File", QT_TR_NOOP("&File"), fileDocument),
                      AddMenu("Edit", QT_TR_NOOP("&Edit"),
                              {"Edit.Undo", "Edit.Redo", kSeparator, "Edit.Cut", "Edit.Copy", "Edit.Paste"}),
                      viewMenu(), window, help};
}

// Each menu is registered under its set's key plus its object name. For example, the document
// set's "&File" menu becomes "130/File", shown as "Karvello > File" once the '&' is removed from
// the title.
void CMainFrame::RegisterMenus()
{
    m_customMenus = new CustomMenus(m_actions, this);
    const struct {
        const QList<QMenu*>& menus;
        const char* key;
        const char* name; // %1: the menu's title
    } bars[] = {{m_menuNoDocument, "128", QT_TR_NOOP("Default menu > %1")},
                {m_menuDocument, "130", QT_TR_NOOP("Karvello > %1")}};
    for (const auto& bar : bars) {
        for (QMenu* menu : bar.menus) {
            m_customMenus->Register(QLatin1String(bar.key) + QLatin1Char('/') + menu->objectName(),
                                    tr(bar.name).arg(menu->title().remove(QLatin1Char('&'))), menu);
        }
    }
    // Context menus show all their items.
    auto* edit = new QMenu(tr("Edit"), this);
    for (const char* id : {"Edit.Cut", "Edit.Copy", "Edit.Paste"})
        edit->addAction(m_actions->action(id));
    m_customMenus->Register(QStringLiteral("Edit"), tr("Context menu > Edit"), edit);
}

// The "Ready" label stretches, and three permanent indicators follow. Each indicator is given the
// width of its translated text plus 12 pixels, so the bar keeps its layout while a key is off and
// the text is empty.
void CMainFrame::CreateStatusBar()
{
    auto* ready = new QLabel(tr("Ready"));
    statusBar()->addWidget(ready, 1);
    // 3 is the number of entries in kIndicators; m_indicators is indexed the same way.
    for (int i = 0; i < 3; ++i) {
        auto* indicator = new QLabel;
        indicator->setObjectName(QLatin1String(kIndicators[i]));
        indicator->setAlignment(Qt::AlignCenter);
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(tr(kIndicators[i])) + 12);
        indicator->setFrameShape(QFrame::StyledPanel);
        indicator->setFrameShadow(QFrame::Sunken);
        statusBar()->addPermanentWidget(indicator);
        m_indicators[i] = indicator;
    }
}

void CMainFrame::SetupTabs()
{
    QMdiArea* area = GetMdiArea();
    area->setViewMode(QMdiArea::TabbedView);
    area->setDocumentMode(true);
    area->setTabsClosable(true);
    area->setTabsMovable(true);
    // The list of open documents at the right of the tab area.
    m_documentsButton = new QToolButton(area);
    m_documentsButton->setArrowType(Qt::DownArrow);
    m_documentsButton->setAutoRaise(true);
    m_documentsButton->setPopupMode(QToolButton::InstantPopup);
    //: The button that lists the open documents beside the tabs.
    m_documentsButton->setToolTip(tr("Active Files"));
    auto* documents = new QMenu(m_documentsButton);
    connect(documents, &QMenu::aboutToShow, this, [this, documents] { FillDocumentsMenu(documents); });
    m_documentsButton->setMenu(documents);
    AdoptTabBar();
    // The filter on the area catches its resizes and the making or removal of its tab bar.
    area->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateFrame);
}

// The area's tab bar exists only in tabbed view and can be replaced. The new bar is set up, and
// each frame puts its title on it, only when the bar differs from the one held; the tabs are
// refreshed in every case.
void CMainFrame::AdoptTabBar()
{
    QMdiArea* area = GetMdiArea();
    QTabBar* bar = area->viewMode() == QMdiArea::TabbedView
        ? area->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)
        : nullptr;
    if (bar != m_tabBar) {
        m_tabBar = bar;
        if (m_tabBar) {
            m_tabBar->setExpanding(false);
            m_tabBar->setUsesScrollButtons(true);
            m_tabBar->setElideMode(Qt::ElideNone);
            connect(m_tabBar, &QTabBar::currentChanged, this, &CMainFrame::UpdateTabs);
            for (ChildFrameBase* frame : GetFrames())
                frame->ShowTitleOnTab();
        }
    }
    UpdateTabs();
}

// UniqueConnection keeps a second frame on the same document from adding a duplicate connection.
// The queued connection on destroyed runs UpdateFrame after the frame is gone, not while it is
// being destroyed.
void CMainFrame::AddFrame(ChildFrameBase* frame)
{
    MainFrameBase::AddFrame(frame);
    if (Document* document = frame->GetActiveDocument())
        connect(document, &Document::titleChanged, this, &CMainFrame::UpdateFrame, Qt::UniqueConnection);
    connect(frame, &QObject::destroyed, this, &CMainFrame::UpdateFrame, Qt::QueuedConnection);
    connect(frame, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateTabs);
    UpdateFrame();
}

QList<QMenu*> CMainFrame::GetMenus() const
{
    // The document set is used while m_nMenuInUse equals IDR_KarvelloTYPE; any other value gives
    // the set for no document.
    return m_nMenuInUse == IDR_KarvelloTYPE ? m_menuDocument : m_menuNoDocument;
}

int CMainFrame::GetMenuResource() const
{
    return m_nMenuInUse;
}

// The menu bar is rebuilt only when the wanted set changes. For example, closing the last frame
// makes frame null and wanted IDR_MAINFRAME, so the bar is cleared and gets the three menus File,
// View and Help. A document of any other type reaches the find pane and undo commands as null
// through qobject_cast.
void CMainFrame::UpdateFrame()
{
    ChildFrameBase* frame = GetActiveFrame();
    const int wanted = frame ? IDR_KarvelloTYPE : IDR_MAINFRAME;
    if (wanted != m_nMenuInUse) {
        m_nMenuInUse = wanted;
        m_bars->MenuBar()->clear();
        for (QMenu* menu : GetMenus())
            m_bars->MenuBar()->addMenu(menu);
    }
    Document* document = frame ? frame->GetActiveDocument() : nullptr;
    // The find pane is checked before use because it may not exist.
    if (m_findPane)
        m_findPane->SetDocument(qobject_cast<CKarvelloDoc*>(document));
    m_undoCommands->SetDocument(qobject_cast<CKarvelloDoc*>(document));
    //: The main window's caption: the active document's title, then the program's name.
    setWindowTitle(document ? tr("%1 - Karvello").arg(document->GetTitle()) : QStringLiteral("Karvello"));
    UpdateTabs();
    // A new window needs an active frame to copy, so the command is enabled only when there is
    // one.
    m_actions->action(QStringLiteral("Window.New"))->setEnabled(frame != nullptr);
    m_activeCommands->SetFrame(frame);
}

void CMainFrame::UpdateTabs()
{
    if (m_tabBar) {
        // The close button sits on the active tab only; no tab shows an icon.
        for (int i = 0; i < m_tabBar->count(); ++i) {
            m_tabBar->setTabIcon(i, QIcon());
            if (QWidget* close = m_tabBar->tabButton(i, QTabBar::RightSide))
                close->setVisible(i == m_tabBar->currentIndex());
        }
    }
    PlaceDocumentsButton();
}

// The button is a square as tall as the tab bar, at the area's top right. For example, an area 800
// wide with a tab bar 24 high gives geometry (776, 0, 24, 24). raise keeps it above the tab bar.
void CMainFrame::PlaceDocumentsButton()
{
    QMdiArea* area = GetMdiArea();
    const bool shown = m_tabBar && !GetFrames().isEmpty();
    m_documentsButton->setVisible(shown);
    if (!shown)
        return;
    const int height = m_tabBar->sizeHint().height();
    m_documentsButton->setGeometry(area->width() - height, 0, height, height);
    m_documentsButton->raise();
}

// Slots below count show the file names. For example, with 2 files, slots 0 and 1 are visible and
// the rest hidden. With none, only slot 0 is shown, with the placeholder text.
void CMainFrame::UpdateRecentFiles()
{
    AppBase* app = AppBase::Current();
    RecentFileList* recent = app ? app->GetRecentFileList() : nullptr;
    const int count = recent ? int(recent->GetFiles().size()) : 0;
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = m_actions->action(RecentFileCommand(i));
        if (i < count) {
            action->setText(recent->GetDisplayName(i));
            action->setVisible(true);
        } else {
            // An empty list shows the greyed "Recent File" item.
            action->setText(RecentFileText());
            action->setVisible(i == 0);
        }
    }
    m_activeCommands->SetRecentFileCount(count);
}

// Entries from the previous opening are deleted first. At most nine windows are listed, numbered
// &1 to &9, and each goes before "Window.Windows" so that item stays last.
void CMainFrame::FillWindowList(QMenu* menu)
{
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    QAction* before = m_actions->action("Window.Windows");
    const QList<ChildFrameBase*> frames = GetFrames();
    for (int i = 0; i < frames.size() && i < 9; ++i) {
        QAction* action = NewFrameAction(frames.at(i), QStringLiteral("&%1 ").arg(i + 1), menu);
        action->setStatusTip(tr("Activate this window"));
        menu->insertAction(before, action);
        m_windowListActions.append(action);
    }
}

void CMainFrame::FillDocumentsMenu(QMenu* menu)
{
    menu->clear();
    for (ChildFrameBase* frame : GetFrames())
        menu->addAction(NewFrameAction(frame, QString(), menu));
}

QAction* CMainFrame::NewFrameAction(ChildFrameBase* frame, const QString& prefix, QMenu* menu)
{
    QString title = frame->windowTitle();
    // Doubling '&' keeps a title such as "R&D" from becoming a mnemonic: it shows as written.
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* action = new QAction(prefix + title, menu);
    action->setCheckable(true);
    // Only the active frame's entry is checked. The action belongs to the menu, so clearing or
    // deleting the menu removes it.
    action->setChecked(frame == GetActiveFrame());
    connect(action, &QAction::triggered, this,
            [this, frame] { GetMdiArea()->setActiveSubWindow(frame); });
    return action;
}

void CMainFrame::UpdateIndicators()
{
    const LockKeys keys = QueryLockKeys();
    const bool on[] = {keys.caps, keys.num, keys.scroll};
    // An indicator that is off gets empty text; its minimum width holds its place.
    for (int i = 0; i < 3; ++i)
        m_indicators[i]->setText(on[i] ? tr(kIndicators[i]) : QString());
}

void CMainFrame::OnWindowsDialog()
{
    // The dialog's save callback saves the document of the chosen window, if it is a child frame
    // with a document, and reports the result through AppBase::Tell.
    WindowsDialog dialog(
        GetMdiArea(),
        [](QMdiSubWindow* window) {
            auto* frame = qobject_cast<ChildFrameBase*>(window);
            if (frame && frame->GetActiveDocument())
                AppBase::Tell(frame->GetActiveDocument()->DoFileSave());
        },
        this);
    CurrentSeams().RunModal(&dialog);
}

void CMainFrame::OnCustomize()
{
    // One dialog at a time; it goes when closed.
    if (!m_customize) {
        m_customize = new CustomizeDialog(m_bars, m_personalMenus, m_customMenus, m_menuDocument, this);
        m_customize->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Showing, raising and activating also bring an already open dialog to the front.
    m_customize->show();
    m_customize->raise();
    m_customize->activateWindow();
}

CustomizeDialog* CMainFrame::GetCustomizeDialog() const
{
    return m_customize;
}

// The pane menu replaces the tool bars' default context menu; QMainWindow's caller owns the
// returned menu.
QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    m_bars->FillPaneMenu(menu);
    return menu;
}

void CMainFrame::RestoreBars(const QByteArray& state)
{
    m_bars->RestoreLayout(state);
}

void CMainFrame::OnWindowNew()
{
    ChildFrameBase* frame = GetActiveFrame();
    Document* document = frame ? frame->GetActiveDocument() : nullptr;
    // Without an active document and its template there is nothing to open a window on, so the
    // command does nothing.
    if (document && document->GetDocTemplate())
        AppBase::Tell(document->GetDocTemplate()->OpenNewWindow(document));
}

void CMainFrame::OwnCommands()
{
    const struct {
        const char* id;
        void (CMainFrame::*handler)();
    } commands[] = {{"Window.Windows", &CMainFrame::OnWindowsDialog},
                    {"Window.New", &CMainFrame::OnWindowNew},
                    {"View.Customize", &CMainFrame::OnCustomize},
                    {"Edit.Find", &CMainFrame::OnEditFind}};
    // Each table entry connects the action's triggered signal to its member handler.
    for (const auto& command : commands) {
        const QString id = QLatin1String(command.id);
        connect(m_actions->action(id), &QAction::triggered, this, command.handler);
    }
    new PaneCommands(m_actions, this);
    const QString statusBarId = QStringLiteral("View.StatusBar");
    QAction* statusBarItem = m_actions->action(statusBarId);
    statusBarItem->setCheckable(true);
    // isVisibleTo(this) gives the bar's own state even while the main window is hidden, so the
    // check mark is right before the first show.
    statusBarItem->setChecked(statusBar()->isVisibleTo(this));
    connect(statusBarItem, &QAction::triggered, this, [this, statusBarItem] {
        statusBar()->setVisible(!statusBar()->isVisibleTo(this));
        statusBarItem->setChecked(statusBar()->isVisibleTo(this));
    });
}

// If SaveAllModified returns false, the close is refused and the window stays. The layout is saved
// before the documents are closed.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    AppBase* app = AppBase::Current();
    if (app && !app->SaveAllModified()) {
        event->ignore();
        return;
    }
    SaveSettings();
    if (app)
        app->CloseAllDocuments();
    event->accept();
}

// Geometry and state are written only when they differ from the stored bytes; the personal menus,
// custom menus, bars and actions follow through SaveWorkspace.
void CMainFrame::SaveSettings()
{
    QSettings settings;
    settings.beginGroup(kWorkspace);
    // An unchanged layout leaves the settings file as it is.
    for (const auto& [key, value] : {std::pair{QStringLiteral("Geometry"), saveGeometry()},
                                     std::pair{QStringLiteral("State"), saveState()}}) {
        if (settings.value(key).toByteArray() != value)
            settings.setValue(key, value);
    }
    settings.endGroup();
    SaveWorkspace(settings, {m_bars, m_actions, m_personalMenus, m_customMenus});
}

// A drag is accepted only when it carries at least one local file.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // The window is activated before the files open, then each file is opened in the order it was
    // dropped.
    activateWindow();
    if (AppBase* app = AppBase::Current()) {
        for (const QString& file : files)
            app->OpenDocumentFile(file);
    }
}

// The filter watches events and never consumes them; each one goes on to MainFrameBase.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == GetMdiArea())
            PlaceDocumentsButton();
        break;
    // The tab bar is taken over in a queued call, so the area has finished making or removing it
    // first.
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
        // The area has made or deleted its tab bar (tabs shown as windows and back).
        if (watched == GetMdiArea())
            QMetaObject::invokeMethod(this, &CMainFrame::AdoptTabBar, Qt::QueuedConnection);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateIndicators();
        break;
    }
    // The lock keys may have changed while another application had the focus.
    case QEvent::ApplicationActivate:
        UpdateIndicators();
        break;
    default:
        break;
    }
    return MainFrameBase::eventFilter(watched, event);
}
