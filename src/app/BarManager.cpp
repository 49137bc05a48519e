/*
 * Builds and keeps the main window's bars: a QMenuBar hosted inside a QToolBar pane, the Standard
 * toolbar, user toolbars, and dock panes that commands toggle. The content of each toolbar goes
 * through JSON in SaveToolBars and LoadToolBars. The layout goes through QMainWindow's saved
 * state, and floating panes left off screen are brought back. CreateBars must run before anything
 * that uses the menu pane, the menu bar or StandardToolBar, which are null or empty until then. An
 * event filter on the pane and the bar accepts dragged buttons, opens the bar menu, and queues the
 * rebuild of upright menu titles. Changes to keys, options or user images rebuild every toolbar.
 */
#include "app/BarManager.h"

#include "app/Commands.h"
#include "platform/ActionManager.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QDropEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// The keys that tie a stored toolbar to a live one. A user key is the prefix followed by a command
// ID number from FreeUserKey.
const QString kStandardKey = QStringLiteral("Standard");
const QString kUserKeyPrefix = QStringLiteral("UserToolbar");
// More buttons than any screen shows: the rest of a stored list is dropped as damaged.
constexpr qsizetype kMostButtons = 256;

// A separator is stored as the bare kSeparator string. Other fields are written only when they
// differ from the default, and LoadButtons reads missing fields back as those defaults.
QJsonArray SaveButtons(const ToolButtonList& buttons)
{
    QJsonArray array;
    for (const ToolButtonSpec& button : buttons) {
        if (button.id == kSeparator) {
            array.append(kSeparator);
            continue;
        }
        QJsonObject object{{QStringLiteral("id"), button.id}};
        if (button.look != ToolButtonSpec::Look::Default)
            object.insert(QStringLiteral("look"), int(button.look));
        if (!button.imageOf.isEmpty())
            object.insert(QStringLiteral("imageOf"), button.imageOf);
        if (button.userImage >= 0)
            object.insert(QStringLiteral("userImage"), button.userImage);
        if (button.hidden)
            object.insert(QStringLiteral("hidden"), true);
        array.append(object);
    }
    return array;
}

// The buttons of `array` that name known commands, the first kMostButtons of them;
// false when it is no list.
bool LoadButtons(const QJsonValue& value, const ActionManager& actions, ToolButtonList* buttons)
{
    // A non-array returns before *buttons is cleared, so the caller can fall back to Rebuild.
    if (!value.isArray())
        return false;
    buttons->clear();
    for (const QJsonValue& item : value.toArray()) {
        if (buttons->size() >= kMostButtons)
            break;
        ToolButtonSpec button;
        // Earlier versions wrote a separator as 0.
        if ((item.isString() && item.toString() == kSeparator) || (item.isDouble() && item.toInt() == 0)) {
            // The spec is appended exactly as it was default-constructed.
            buttons->append(button);
            continue;
        }
        const QJsonObject object = item.toObject();
        // An id that StoredId cannot match comes back empty, and the whole button is dropped.
        button.id = actions.StoredId(object.value(QStringLiteral("id")));
        if (button.id.isEmpty())
            continue;
        // A missing look reads as 0. It and any value outside 1..ImageAndText leave the look at
        // Default.
        const int look = object.value(QStringLiteral("look")).toInt();
        if (look > 0 && look <= int(ToolButtonSpec::Look::ImageAndText))
            button.look = ToolButtonSpec::Look(look);
        button.imageOf = actions.StoredId(object.value(QStringLiteral("imageOf")));
        // A missing value gives -1, and any negative value is clamped to -1. The upper bound is
        // checked only in ButtonIcon.
        button.userImage = qMax(-1, object.value(QStringLiteral("userImage")).toInt(-1));
        button.hidden = object.value(QStringLiteral("hidden")).toBool();
        buttons->append(button);
    }
    return true;
}

} // namespace

bool BarOptions::operator==(const BarOptions& other) const
{
    return toolTips == other.toolTips && keysInToolTips == other.keysInToolTips
           && largeIcons == other.largeIcons;
}

// The frame is the QObject parent, so the manager lives exactly as long as the window.
BarManager::BarManager(QMainWindow* frame, ActionManager* actions)
    : QObject(frame), m_frame(frame), m_actions(actions)
{
    // Tooltips follow key assignments.
    connect(actions, &ActionManager::keysChanged, this, &BarManager::RebuildToolBars);
}

void BarManager::CreateBars(const ToolButtonList& standardButtons)
{
    m_menuPane = new QToolBar(tr("Menu Bar"), m_frame);
    m_menuPane->setObjectName(QStringLiteral("MenuBar"));
    m_menuBar = new QMenuBar(m_menuPane);
    // A non-native menu bar stays a widget, which is what lets it sit inside a toolbar pane.
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_menuBarAction = m_menuPane->addWidget(m_menuBar);
    m_menuBar->installEventFilter(this);
    m_menuPane->setAcceptDrops(true);
    m_menuPane->installEventFilter(this);
    connect(m_menuPane, &QToolBar::orientationChanged, this, &BarManager::ArrangeMenuPane);
    m_frame->addToolBar(Qt::TopToolBarArea, m_menuPane);
    // The break starts the Standard toolbar, added after it, on a row of its own below the menu
    // pane.
    m_frame->addToolBarBreak(Qt::TopToolBarArea);

    // With every bar hidden, the status bar still offers the list of bars.
    QStatusBar* status = m_frame->statusBar();
    // The lambda builds the menu on the stack each time, so it is destroyed when exec returns.
    status->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(status, &QWidget::customContextMenuRequested, this, [this, status](const QPoint& pos) {
        QMenu menu;
        FillPaneMenu(&menu);
        menu.exec(status->mapToGlobal(pos));
    });

    //: The name of the main toolbar.
    CommandToolBar* standard = AddToolBar(tr("Standard"), kStandardKey, false);
    // The Standard toolbar is the first bar appended to m_toolBars, which is why StandardToolBar
    // can use value(0).
    standard->SetDefaultButtons(standardButtons);
    standard->Reset();
}

CommandToolBar* BarManager::AddToolBar(const QString& title, const QString& key, bool userDefined)
{
    auto* bar = new CommandToolBar(title, key, userDefined, this, m_frame);
    bar->EnableCustomizeButton(true, QStringLiteral("View.Customize"), tr("Customize..."));
    m_frame->addToolBar(Qt::TopToolBarArea, bar);
    m_toolBars.append(bar);
    return bar;
}

QList<QToolBar*> BarManager::Panes() const
{
    QList<QToolBar*> panes{m_menuPane};
    for (CommandToolBar* bar : m_toolBars)
        panes.append(bar);
    return panes;
}

QString BarManager::FreeUserKey() const
{
    // This returns the first key in the ID range that no bar holds yet, or an empty string when
    // all ten are taken.
    for (int id = ID_VIEW_USER_TOOLBAR1; id <= ID_VIEW_USER_TOOLBAR10; ++id) {
        const QString key = kUserKeyPrefix + QString::number(id);
        if (!HasToolBar(key))
            return key;
    }
    return QString();
}

bool BarManager::HasToolBar(const QString& key) const
{
    for (const CommandToolBar* bar : m_toolBars) {
        if (bar->Key() == key)
            return true;
    }
    return false;
}

void BarManager::RebuildToolBars()
{
    for (CommandToolBar* bar : std::as_const(m_toolBars))
        bar->Rebuild();
}

CommandToolBar* BarManager::CreateUserToolBar(const QString& name)
{
    const QString key = FreeUserKey();
    // Both an empty name and no free key yield null, and nothing is created.
    if (name.trimmed().isEmpty() || key.isEmpty())
        return nullptr;
    CommandToolBar* bar = AddToolBar(name.trimmed(), key, true);
    bar->Rebuild();
    bar->show();
    emit toolBarsChanged();
    return bar;
}

void BarManager::DeleteUserToolBar(CommandToolBar* bar)
{
    // removeOne fails for a bar this manager does not hold, and IsUserDefined rules out the
    // Standard toolbar.
    if (!bar || !bar->IsUserDefined() || !m_toolBars.removeOne(bar))
        return;
    m_frame->removeToolBar(bar);
    // deleteLater defers destruction to the event loop, so a call made from the bar's own handlers
    // does not destroy it in the middle of the call.
    bar->deleteLater();
    emit toolBarsChanged();
}

void BarManager::RenameToolBar(CommandToolBar* bar, const QString& name)
{
    if (!bar || !bar->IsUserDefined() || name.trimmed().isEmpty())
        return;
    bar->setWindowTitle(name.trimmed());
    // The toggle action's text is what the pane menu shows, so it is renamed along with the title.
    bar->toggleViewAction()->setText(name.trimmed());
    emit toolBarsChanged();
}

void BarManager::ResetAllToolBars()
{
    for (CommandToolBar* bar : std::as_const(m_toolBars))
        bar->Reset();
}

void BarManager::AddDockPane(QDockWidget* pane, Qt::DockWidgetArea area, const QString& command)
{
    // The entry is appended before Dock because Dock scans m_dockPanes. It skips this pane by
    // comparing the pane pointers.
    m_dockPanes.append({command, pane, area});
    Dock(m_dockPanes.last());
    pane->hide();
    // The command shows (and raises) or hides the pane, and is checked while it is shown.
    QAction* action = m_actions->action(command);
    action->setCheckable(true);
    action->setChecked(false);
    // The pane is the context object, so the connection ends when the pane is destroyed.
    connect(action, &QAction::triggered, pane, [this, pane, action] {
        if (pane->isVisibleTo(m_frame)) {
            pane->hide();
        } else {
            pane->show();
            pane->raise();
            pane->widget()->setFocus(Qt::OtherFocusReason);
        }
        action->setChecked(pane->isVisibleTo(m_frame));
    });
    // This keeps the check mark in step when the pane is closed or shown by other means, such as
    // its own close button.
    connect(pane, &QDockWidget::visibilityChanged, action,
            [this, pane, action] { action->setChecked(pane->isVisibleTo(m_frame)); });
}

void BarManager::Dock(const DockPane& dock)
{
    m_frame->addDockWidget(dock.area, dock.pane);
    // The panes of one edge share it as tabs, until the user places them otherwise.
    for (const DockPane& first : std::as_const(m_dockPanes)) {
        // The new pane is tabbed with the first other pane that still docks at the same edge and
        // is not floating; only one tabify call is made.
        if (first.area == dock.area && first.pane != dock.pane && !first.pane->isFloating()
            && m_frame->dockWidgetArea(first.pane) == dock.area) {
            m_frame->tabifyDockWidget(first.pane, dock.pane);
            break;
        }
    }
}

void BarManager::FillPaneMenu(QMenu* menu)
{
    // Clearing matters because AttachPaneMenu refills the same menu each time it opens.
    menu->clear();
    for (QToolBar* pane : Panes())
        menu->addAction(pane->toggleViewAction());
    if (!m_dockPanes.isEmpty()) {
        menu->addSeparator();
        for (const DockPane& dock : std::as_const(m_dockPanes))
            menu->addAction(m_actions->action(dock.command));
    }
    menu->addSeparator();
    menu->addAction(m_actions->action(QStringLiteral("View.Customize")));
}

bool BarManager::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The drag is accepted only when the mime data decodes as a button. On Drop, KeepDraggedButton
    // is called before the event is accepted, and returning true stops the pane from handling it.
    if (watched == m_menuPane
        && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        ToolButtonSpec button;
        if (ReadButtonMimeData(drop->mimeData(), &button)) {
            if (type == QEvent::Drop)
                CommandToolBar::KeepDraggedButton();
            AcceptButtonDrag(drop);
            return true;
        }
    }
    // The main window offers the pane menu only on bars that are its own children;
    // the menu bar sits in its pane.
    if (watched == m_menuBar && type == QEvent::ContextMenu) {
        // createPopupMenu may return null. unique_ptr deletes the menu once exec returns.
        const std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
        if (menu)
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // The menus change with the active document: the upright titles follow.
    if (watched == m_menuBar && m_menuPane->orientation() == Qt::Vertical
        && (type == QEvent::ActionAdded || type == QEvent::ActionRemoved))
        QMetaObject::invokeMethod(this, &BarManager::ArrangeMenuPane, Qt::QueuedConnection);
    // The rebuild is queued because the bar's action list is still changing while ActionAdded or
    // ActionRemoved is delivered.
    return QObject::eventFilter(watched, event);
}

void BarManager::ArrangeMenuPane()
{
    // The title buttons are rebuilt from scratch on every call: the old actions are removed from
    // the pane and deleted first.
    for (QAction* title : std::as_const(m_menuTitles)) {
        m_menuPane->removeAction(title);
        delete title;
    }
    m_menuTitles.clear();
    const bool upright = m_menuPane->orientation() == Qt::Vertical;
    // While the pane is upright, the menu bar itself is hidden and the title buttons stand in for
    // it.
    m_menuBarAction->setVisible(!upright);
    if (!upright)
        return;
    for (QAction* menu : m_menuBar->actions()) {
        auto* button = new QToolButton;
        button->setDefaultAction(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The title's mnemonic opens it as on the menu bar.
        auto* mnemonic = new QShortcut(QKeySequence::mnemonic(menu->text()), button);
        // QKeySequence::mnemonic takes the letter marked with & in the menu's text and yields an
        // empty sequence when there is none.
        connect(mnemonic, &QShortcut::activated, button, &QToolButton::showMenu);
        m_menuTitles.append(m_menuPane->addWidget(button));
    }
}

void BarManager::AttachPaneMenu(QMenu* menu)
{
    // The menu is filled once now and again before each show, so its contents follow bars added or
    // renamed later.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillPaneMenu(menu); });
    FillPaneMenu(menu);
}

void BarManager::SetCustomizing(bool on)
{
    m_customizing = on;
}

void BarManager::SetOptions(const BarOptions& options)
{
    // Equal options skip the rebuild of every toolbar.
    if (m_options == options)
        return;
    m_options = options;
    RebuildToolBars();
}

void BarManager::SetUserImages(const QList<QPixmap>& images)
{
    m_userImages = images;
    RebuildToolBars();
}

QIcon BarManager::ButtonIcon(const ToolButtonSpec& button) const
{
    // A user image applies only while its index is inside m_userImages. Otherwise the icon comes
    // from the imageOf command, or from the button's own command. A missing action gives a null
    // icon.
    if (button.userImage >= 0 && button.userImage < m_userImages.size())
        return QIcon(m_userImages.at(button.userImage));
    const QAction* command = m_actions->action(button.imageOf.isEmpty() ? button.id : button.imageOf);
    return command ? command->icon() : QIcon();
}

QStringList BarManager::CommandsWithImages() const
{
    QStringList ids;
    // Only commands whose action has a non-null icon are listed.
    for (const QString& id : m_actions->Ids()) {
        if (!m_actions->action(id)->icon().isNull())
            ids.append(id);
    }
    return ids;
}

QJsonObject BarManager::SaveToolBars() const
{
    QJsonArray bars;
    for (const CommandToolBar* bar : m_toolBars) {
        // Each bar is stored as, for example, {"key":"Standard","buttons":[...]}. "name" is
        // written only for user bars and "textLabels" only when it is true.
        QJsonObject object{{QStringLiteral("key"), bar->Key()},
                           {QStringLiteral("buttons"), SaveButtons(bar->Buttons())}};
        if (bar->IsUserDefined())
            object.insert(QStringLiteral("name"), bar->windowTitle());
        if (bar->TextLabels())
            object.insert(QStringLiteral("textLabels"), true);
        bars.append(object);
    }
    return QJsonObject{{QStringLiteral("toolbars"), bars}};
}

void BarManager::LoadToolBars(const QJsonObject& state)
{
    // A missing "toolbars" reads as an empty array, so nothing changes.
    for (const QJsonValue& value : state.value(QStringLiteral("toolbars")).toArray()) {
        const QJsonObject object = value.toObject();
        const QString key = object.value(QStringLiteral("key")).toString();
        CommandToolBar* bar = nullptr;
        if (key == kStandardKey) {
            bar = StandardToolBar();
        } else if (key.startsWith(kUserKeyPrefix)) {
            // Only the ten keys of user toolbars, each once.
            const int id = key.mid(kUserKeyPrefix.size()).toInt();
            const QString name = object.value(QStringLiteral("name")).toString().trimmed();
            // The round trip rejects keys that toInt still parses to a valid ID, such as one with
            // a leading zero or a plus sign. HasToolBar makes a repeated key load only once.
            if (id < ID_VIEW_USER_TOOLBAR1 || id > ID_VIEW_USER_TOOLBAR10 || HasToolBar(key) || name.isEmpty()
                || key != kUserKeyPrefix + QString::number(id))
                continue;
            bar = AddToolBar(name, key, true);
        }
        // Keys that match neither form are skipped.
        if (!bar)
            continue;
        // Each of these fills the bar anew; a bar whose list is unusable is filled once.
        ToolButtonList buttons;
        if (LoadButtons(object.value(QStringLiteral("buttons")), *m_actions, &buttons))
            bar->SetButtons(buttons);
        else
            bar->Rebuild();
        bar->SetTextLabels(object.value(QStringLiteral("textLabels")).toBool());
    }
}

void BarManager::RestoreLayout(const QByteArray& state)
{
    // An empty state leaves the bars as they are; only a state that restoreState rejects resets
    // them to DefaultLayout.
    if (state.isEmpty())
        return;
    if (!m_frame->restoreState(state)) {
        DefaultLayout();
        return;
    }
    // A bar or pane left floating off every screen comes back to its first place.
    auto offScreen = [](const QWidget* pane) {
        // A pane counts as on screen if its frame touches any screen's available area.
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(pane->frameGeometry()))
                return false;
        }
        return true;
    };
    for (QToolBar* pane : Panes()) {
        if (pane->isFloating() && offScreen(pane))
            m_frame->addToolBar(Qt::TopToolBarArea, pane);
    }
    for (const DockPane& dock : std::as_const(m_dockPanes)) {
        if (dock.pane->isFloating() && offScreen(dock.pane)) {
            // The pane must stop floating before Dock hands it to addDockWidget.
            dock.pane->setFloating(false);
            Dock(dock);
        }
    }
}

void BarManager::DefaultLayout()
{
    // Every pane is removed first so they can be re-added in a fixed order: the menu pane, a
    // break, then the toolbars in creation order.
    for (QToolBar* pane : Panes())
        m_frame->removeToolBar(pane);
    m_frame->addToolBar(Qt::TopToolBarArea, m_menuPane);
    m_frame->addToolBarBreak(Qt::TopToolBarArea);
    for (CommandToolBar* bar : std::as_const(m_toolBars))
        m_frame->addToolBar(Qt::TopToolBarArea, bar);
    for (QToolBar* pane : Panes())
        pane->show();
    for (const DockPane& dock : std::as_const(m_dockPanes)) {
        dock.pane->setFloating(false);
        Dock(dock);
        // Dock panes start hidden again; their commands' check marks follow through
        // visibilityChanged.
        dock.pane->hide();
    }
}
