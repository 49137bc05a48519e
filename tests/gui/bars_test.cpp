// The bars users arrange: docking and the pane menu, user toolbars, buttons moved
// with Alt, keys, personalised menus, user images, and all of it kept between runs.
#include "ProgramFixture.h"

#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "app/CustomMenus.h"
#include "app/CustomizeDialog.h"
#include "app/PersonalMenus.h"
#include "app/Translations.h"
#include "platform/ActionManager.h"
#include "platform/UserImages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>

namespace {

// The texts of a menu's shown items, "-" for a separator.
QStringList Shown(const QMenu* menu)
{
    // Keeps a visible action when it is a separator or has text, so text-less actions such as
    // embedded widgets are skipped. Texts keep their '&' and tab shortcut, as in "&New\tCtrl+N".
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible() && !(action->text().isEmpty() && !action->isSeparator()))
            items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

// Ids in bar order; a separator appears as an empty string.
QStringList Ids(const ToolButtonList& buttons)
{
    QStringList ids;
    for (const ToolButtonSpec& button : buttons)
        ids.append(button.id);
    return ids;
}

// The settings as an earlier version left them, from a file of the test data.
void UseStoredSettings(const char* file)
{
    // Copies every key of an INI file in the test data folder into the default settings, adding to
    // or overwriting what is there, so the program reads them at its next Start.
    const QSettings stored(QStringLiteral(KARVELLO_TEST_DATA_DIR "/") + QLatin1String(file), QSettings::IniFormat);
    QSettings settings;
    for (const QString& key : stored.allKeys())
        settings.setValue(key, stored.value(key));
}

// Matches the action text exactly, mnemonic included; returns null when no submenu has that text.
QMenu* SubMenu(const QMenu* menu, const QString& title)
{
    for (const QAction* action : menu->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// The drop's result as the drag sees it.
Qt::DropAction Drop(QWidget* target, const QPoint& at, const QMimeData* data)
{
    // Sends a drag-enter and then a drop, as a drag over target would. A rejected enter stops
    // there, as a real drag would never drop. A drop counts only when accepted, and then its
    // chosen action is returned.
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// The check box of `dialog` labelled `text`, null when it has none.
QCheckBox* CheckBox(const QWidget* dialog, const QString& text)
{
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}
// The tooltip a button shows when the mouse rests on it.
QString ShownTip(QWidget* button)
{
    // An earlier tooltip is hidden and waited out (up to two seconds) so that its text cannot be
    // read as the new one.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // A ToolTip help event at the button's centre is the event Qt sends when the mouse rests. The
    // tooltip is read right after it is handled and is empty when none showed.
    QHelpEvent help(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
    // The event's own button is always the left one, while buttons carries the held state:
    // LeftButton during a press or move, NoButton on release.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

// A language that has words for some menu titles.
class MenuTitlesTranslator : public QTranslator {
public:
    // Reports itself as non-empty even though it has no loaded file.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only two CMainFrame titles are translated. Every other lookup returns an empty string,
        // which leaves the source text in use.
        static const QHash<QString, QString> words{{"&View", "&Ansicht"},
                                                   {"&Application Look", "&Anwendungsdarstellung"}};
        return qstrcmp(context, "CMainFrame") == 0 ? words.value(QString::fromUtf8(source)) : QString();
    }
};

class BarsTest : public ProgramTest {
protected:
    void TearDown() override
    {
        // Restores the drag runner saved when the fixture was built, so a test's replacement does
        // not carry into later tests.
        CommandToolBar::DragRunner() = m_runner;
        ProgramTest::TearDown();
    }

    // Ends the run as the user would and starts the next one.
    void Restart()
    {
        // Closing the main window first lets it store the bars and settings. Then the app is torn
        // down and a new one is built on the same instance name and recovery folder.
        MainFrame()->close();
        app->ExitInstance();
        app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        ASSERT_TRUE(Start());
    }

    BarManager* Bars() const { return MainFrame()->GetBars(); }

    CustomizeDialog* OpenCustomize()
    {
        // Returns the dialog the command opened, or the one already open, since only one exists at
        // a time.
        Command("View.Customize");
        return MainFrame()->GetCustomizeDialog();
    }

    // Alt+drag of button `index` of `bar`; `drop` places it (or not) as the user lets go.
    void AltDrag(CommandToolBar* bar, int index, const std::function<Qt::DropAction(QDrag*)>& drop)
    {
        // The runner replaces the real drag loop: it receives the QDrag the bar builds and returns
        // how the drag ended. A press followed by a 30-pixel move with Alt held starts the drag;
        // no release is sent.
        CommandToolBar::DragRunner() = drop;
        QToolButton* button = bar->ButtonWidget(index);
        ASSERT_TRUE(button);
        const QPoint start = button->rect().center();
        SendMouse(button, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::AltModifier);
        SendMouse(button, QEvent::MouseMove, start + QPoint(30, 0), Qt::LeftButton, Qt::AltModifier);
        Settle();
    }

private:
    std::function<Qt::DropAction(QDrag*)> m_runner = CommandToolBar::DragRunner();
};

} // namespace

TEST_F(BarsTest, MenuBarAndToolbarDockListInThePaneMenuAndKeepTheirPlaces)
{
    ASSERT_TRUE(Start());
    QToolBar* menuPane = Bars()->MenuBarPane();
    CommandToolBar* standard = Bars()->StandardToolBar();
    // The menu bar docks first, the toolbar in the row below; both move anywhere.
    EXPECT_EQ(MainFrame()->toolBarArea(menuPane), Qt::TopToolBarArea);
    EXPECT_EQ(MainFrame()->toolBarArea(standard), Qt::TopToolBarArea);
    // A toolbar break puts Standard on its own row, below the menu pane.
    EXPECT_TRUE(MainFrame()->toolBarBreak(standard));
    for (QToolBar* pane : QList<QToolBar*>{menuPane, standard}) {
        EXPECT_TRUE(pane->isMovable());
        EXPECT_TRUE(pane->isFloatable());
        EXPECT_EQ(pane->allowedAreas(), Qt::AllToolBarAreas);
    }
    QStringList titles;
    for (QAction* menu : Bars()->MenuBar()->actions())
        titles.append(menu->text());
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_EQ(Ids(standard->Buttons()), QStringList({"File.New", "File.Open", "File.Save", "",
                                                     "Edit.Cut", "Edit.Copy", "Edit.Paste", "",
                                                     "File.Print", "Help.About", "Edit.Undo", "Edit.Redo"}));
    // Undo and Redo are on the toolbar's own list, switched off.
    QMenu* customize = standard->CustomizeMenu();
    // Emitting aboutToShow by hand makes the menu fill itself without opening it.
    emit customize->aboutToShow();
    QStringList offered, shown;
    // The customize menu's first item holds the add-or-remove list, where a checked entry is a
    // button shown on the bar.
    for (QAction* item : customize->actions()[0]->menu()->actions()) {
        offered.append(item->text());
        if (item->isChecked())
            shown.append(item->text());
    }
    EXPECT_EQ(offered, QStringList({"New", "Open...", "Save", "Cut", "Copy", "Paste", "Print...", "About Karvello...",
                                    "Undo", "Redo", "", "&Reset Toolbar"}));
    EXPECT_FALSE(shown.contains("Undo") || shown.contains("Redo"));

    // The bars, then the dock panes (hidden at first), then "Customize...".
    const QStringList list({"Menu Bar", "Standard", "-", "&Find", "&Locations", "-", "Customize..."});
    // createPopupMenu returns a new menu for the caller to free.
    std::unique_ptr<QMenu> paneMenu(MainFrame()->createPopupMenu());
    EXPECT_EQ(Shown(paneMenu.get()), list);
    EXPECT_TRUE(paneMenu->actions()[0]->isChecked());
    EXPECT_TRUE(paneMenu->actions()[1]->isChecked());
    // Menu index 2 is View.
    QMenu* viewList = SubMenu(MainFrame()->GetMenus()[2], "&Toolbars and Docking Windows");
    ASSERT_TRUE(viewList);
    emit viewList->aboutToShow();
    EXPECT_EQ(Shown(viewList), list);

    // Choosing a bar hides it; the lists follow.
    paneMenu->actions()[1]->trigger();
    EXPECT_FALSE(standard->isVisibleTo(MainFrame()));
    emit viewList->aboutToShow();
    EXPECT_FALSE(viewList->actions()[1]->isChecked());

    // Moving the menu pane to the left edge before restarting checks that both its place and the
    // hidden toolbar are stored.
    MainFrame()->addToolBar(Qt::LeftToolBarArea, menuPane);
    // The pane menu is freed before Restart tears down the window that created it.
    paneMenu.reset();
    Restart();
    EXPECT_EQ(MainFrame()->toolBarArea(Bars()->MenuBarPane()), Qt::LeftToolBarArea);
    EXPECT_FALSE(Bars()->StandardToolBar()->isVisibleTo(MainFrame()));
    // Upright, the menu bar shows its titles one below another.
    EXPECT_FALSE(Bars()->MenuBar()->isVisibleTo(MainFrame()));
    QStringList upright;
    for (const QToolButton* title : Bars()->MenuBarPane()->findChildren<QToolButton*>()) {
        if (title->isVisibleTo(MainFrame()) && title->defaultAction())
            upright.append(title->defaultAction()->text());
    }
    EXPECT_EQ(upright, QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));
}

TEST_F(BarsTest, RightClickOnTheEmptyPartOfEveryBarShowsThePaneMenu)
{
    ASSERT_TRUE(Start());
    MainFrame()->resize(900, 600);
    Settle();
    QMenuBar* menuBar = Bars()->MenuBar();
    QToolBar* standard = Bars()->StandardToolBar();
    const struct {
        const char* bar;
        QWidget* widget;
        int contentsEnd;  // where its titles or buttons end
    } bars[] = {
        {"Menu Bar", menuBar, menuBar->actionGeometry(menuBar->actions().last()).right()},
        {"Standard", standard, standard->childrenRect().right()},
    };
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.bar);
        // Twenty pixels past the last title or button, at half height, is on the bar but clear of
        // its contents. The ASSERT checks that the 900-pixel window leaves room for that point.
        const QPoint at(bar.contentsEnd + 20, bar.widget->height() / 2);
        ASSERT_LT(at.x(), bar.widget->width());
        QStringList shown;
        // Queued before the event, the timer runs inside the menu's own event loop, reads the open
        // popup and closes it so that sendEvent returns.
        QTimer::singleShot(0, [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = Shown(menu);
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar.widget->mapToGlobal(at));
        QApplication::sendEvent(bar.widget, &event);
        Settle();
        EXPECT_EQ(shown, QStringList({"Menu Bar", "Standard", "-", "&Find", "&Locations", "-", "Customize..."}));
    }
}

TEST_F(BarsTest, ADamagedStoredStateGivesTheDefaultBars)
{
    {
        QSettings settings;
        // A byte array that is not a stored layout; the default bar placement must survive it.
        settings.setValue("Workspace/State", QByteArray("\x00\x00\x00\xffnot a layout", 16));
        // This keyboard entry is malformed JSON, so none of it applies.
        settings.setValue("Workspace/Keyboard", "{\"57600\": [\"Ctrl+Q\", \"\"], \"99999\": [\"F2\"], \"57602\": 5");
        // Unknown commands and impossible toolbars are dropped; the rest stays.
        settings.setValue("Workspace/ToolBars",
                          "{\"toolbars\": [{\"key\": \"Standard\", \"buttons\": [57601, {\"id\": 99999}, "
                          "{\"id\": 57664, \"look\": 77}]}, {\"key\": \"UserToolbar1\", \"name\": \"X\"}, "
                          "{\"key\": \"UserToolbar59432\", \"name\": \"\"}, {\"key\": \"UserToolbar59433\", "
                          "\"name\": \"Kept\", \"buttons\": \"none\"}]}");
        // Usage that is not JSON leaves the used list empty.
        settings.setValue("Workspace/MenuUsage", "[[[");
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(MainFrame()->toolBarArea(Bars()->MenuBarPane()), Qt::TopToolBarArea);
    EXPECT_TRUE(Bars()->MenuBarPane()->isVisibleTo(MainFrame()));
    EXPECT_TRUE(Bars()->StandardToolBar()->isVisibleTo(MainFrame()));
    EXPECT_EQ(Ids(Bars()->StandardToolBar()->Buttons()), QStringList({"Help.About"}));
    EXPECT_EQ(Bars()->StandardToolBar()->Buttons()[0].look, ToolButtonSpec::Look::Default);
    ASSERT_EQ(Bars()->ToolBars().size(), 2);
    EXPECT_EQ(Bars()->ToolBars()[1]->windowTitle(), "Kept");
    EXPECT_TRUE(Bars()->ToolBars()[1]->Buttons().isEmpty());
    // A keyboard entry that is not even JSON leaves every key as it was.
    EXPECT_EQ(MainFrame()->GetActions()->Keys("File.New"), QList<QKeySequence>({QKeySequence("Ctrl+N")}));
    EXPECT_TRUE(MainFrame()->GetPersonalMenus()->Used().isEmpty());
}

TEST_F(BarsTest, AUserToolbarIsMadeFilledKeptAndRestoredWithItsCustomizeButton)
{
    ASSERT_TRUE(Start());
    CustomizeDialog* dialog = OpenCustomize();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(OpenCustomize(), dialog);  // one at a time
    EXPECT_TRUE(Bars()->IsCustomizing());

    // New asks for the name.
    dialog->Pages()->setCurrentIndex(1);
    // The next modal dialog, the name box, is answered by setting its text to "My tools" and
    // accepting.
    seams.modalAnswers = {[](QDialog* ask) {
        static_cast<QInputDialog*>(ask)->setTextValue("My tools");
        return int(QDialog::Accepted);
    }};
    dialog->NewToolBar();
    ASSERT_EQ(Bars()->ToolBars().size(), 2);
    CommandToolBar* mine = Bars()->ToolBars()[1];
    EXPECT_EQ(mine->windowTitle(), "My tools");
    EXPECT_TRUE(mine->IsUserDefined());
    EXPECT_TRUE(mine->isVisibleTo(MainFrame()));
    EXPECT_EQ(dialog->BarList()->item(2)->text(), "My tools");
    Settle();

    // A command dragged from the Commands page onto it.
    auto* commands = dialog->findChild<QListWidget*>("Commands");
    ASSERT_TRUE(commands);
    // The Commands list gives the same mime data a drag from it carries. Row 1 lands at the bar's
    // centre, then row 0 at its top-left corner in front of it, giving New then Open.
    std::unique_ptr<QMimeData> data(commands->model()->mimeData({commands->model()->index(1, 0)}));
    Drop(mine, mine->rect().center(), data.get());
    Settle();
    std::unique_ptr<QMimeData> more(commands->model()->mimeData({commands->model()->index(0, 0)}));
    Drop(mine, QPoint(0, 0), more.get());
    EXPECT_EQ(Ids(mine->Buttons()), QStringList({"File.New", "File.Open"}));
    // Text labels under its pictures.
    dialog->BarList()->setCurrentRow(2);
    // The check box is found by its label, mnemonic included.
    QCheckBox* labels = CheckBox(dialog, "Show text &labels");
    ASSERT_TRUE(labels);
    labels->click();
    // Only the selected bar gets text labels; Standard keeps icons only.
    EXPECT_EQ(mine->ButtonWidget(0)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(Bars()->StandardToolBar()->ButtonWidget(0)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    dialog->close();
    Settle();
    // Closing the dialog clears the frame's pointer to it and ends customising.
    EXPECT_FALSE(MainFrame()->GetCustomizeDialog());
    EXPECT_FALSE(Bars()->IsCustomizing());

    // At most ten.
    for (int i = 2; i <= kMaxUserToolBars; ++i)
        EXPECT_TRUE(Bars()->CreateUserToolBar(QStringLiteral("Bar %1").arg(i)));
    EXPECT_FALSE(Bars()->CreateUserToolBar("Eleventh"));
    // Deleting from the highest index down keeps the indices still to be deleted from shifting.
    for (int i = kMaxUserToolBars; i >= 2; --i)
        Bars()->DeleteUserToolBar(Bars()->ToolBars()[i]);
    Settle();

    Restart();
    ASSERT_EQ(Bars()->ToolBars().size(), 2);
    mine = Bars()->ToolBars()[1];
    EXPECT_EQ(mine->windowTitle(), "My tools");
    EXPECT_TRUE(mine->IsUserDefined());
    EXPECT_TRUE(mine->isVisibleTo(MainFrame()));
    EXPECT_EQ(Ids(mine->Buttons()), QStringList({"File.New", "File.Open"}));
    EXPECT_TRUE(mine->TextLabels());
    EXPECT_EQ(mine->ButtonWidget(0)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    ASSERT_TRUE(mine->HasCustomizeButton());
    QMenu* customize = mine->CustomizeMenu();
    emit customize->aboutToShow();
    EXPECT_EQ(Shown(customize), QStringList({"&Add or Remove Buttons", "Customize..."}));
    // The customise button hides a button and opens the dialog.
    QMenu* buttons = customize->actions()[0]->menu();
    EXPECT_EQ(Shown(buttons), QStringList({"New", "Open...", "-", "&Reset Toolbar"}));
    // Unchecking New hides it: its spec stays on the bar with hidden set, but no widget is made
    // for it.
    buttons->actions()[0]->trigger();
    EXPECT_TRUE(mine->Buttons()[0].hidden);
    EXPECT_FALSE(mine->ButtonWidget(0));
    // The customize menu's second item opens the dialog again.
    customize->actions()[1]->trigger();
    Settle();
    EXPECT_TRUE(MainFrame()->GetCustomizeDialog());
}

TEST_F(BarsTest, AltDragMovesAButtonAndDraggingItOffTheBarsRemovesIt)
{
    ASSERT_TRUE(Start());
    CommandToolBar* standard = Bars()->StandardToolBar();
    // Open goes before Cut.
    AltDrag(standard, 1, [standard](QDrag* drag) {
        const QWidget* cut = standard->ButtonWidget(4);
        Drop(standard, cut->geometry().topLeft() + QPoint(1, 1), drag->mimeData());
        return Qt::MoveAction;
    });
    EXPECT_EQ(Ids(standard->Buttons()), QStringList({"File.New", "File.Save", "", "File.Open", "Edit.Cut",
                                                     "Edit.Copy", "Edit.Paste", "", "File.Print", "Help.About",
                                                     "Edit.Undo", "Edit.Redo"}));
    // Print is dropped outside every bar.
    AltDrag(standard, 8, [](QDrag*) { return Qt::IgnoreAction; });
    EXPECT_EQ(Ids(standard->Buttons()), QStringList({"File.New", "File.Save", "", "File.Open", "Edit.Cut",
                                                     "Edit.Copy", "Edit.Paste", "", "Help.About",
                                                     "Edit.Undo", "Edit.Redo"}));
    // Let go over the menu bar, a button stays where it was.
    AltDrag(standard, 0, [this](QDrag* drag) {
        return Drop(Bars()->MenuBarPane(), QPoint(2, 2), drag->mimeData());
    });
    EXPECT_EQ(standard->Buttons().size(), 11);
    // Without Alt a press is a click: no drag.
    bool dragged = false;
    CommandToolBar::DragRunner() = [&dragged](QDrag*) {
        dragged = true;
        return Qt::IgnoreAction;
    };
    // Index 8 is About now that Print is gone.
    QToolButton* about = standard->ButtonWidget(8);
    SendMouse(about, QEvent::MouseButtonPress, about->rect().center(), Qt::LeftButton, Qt::NoModifier);
    SendMouse(about, QEvent::MouseMove, about->rect().center() + QPoint(30, 0), Qt::LeftButton, Qt::NoModifier);
    SendMouse(about, QEvent::MouseButtonRelease, about->rect().center(), Qt::NoButton, Qt::NoModifier);
    Settle();
    EXPECT_FALSE(dragged);
    EXPECT_EQ(standard->Buttons().size(), 11);

    // While customising, a button's own menu: a group before it, its look, delete.
    OpenCustomize();
    // Builds the menu for button index and triggers the item whose text matches exactly. The test
    // fails when no item matches, and the menu is freed as the lambda returns.
    auto choose = [standard](int index, const QString& text) {
        std::unique_ptr<QMenu> menu(standard->NewButtonMenu(index, nullptr));
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action->trigger();
        }
        FAIL() << text.toStdString();
    };
    // Start Group on Save adds a separator before it, moving Save to index 2, the index the look
    // change then uses.
    choose(1, "&Start Group");
    choose(2, "Image &and Text");
    EXPECT_EQ(standard->ButtonWidget(2)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(Ids(standard->Buttons()), QStringList({"File.New", "", "File.Save", "", "File.Open", "Edit.Cut",
                                                     "Edit.Copy", "Edit.Paste", "", "Help.About",
                                                     "Edit.Undo", "Edit.Redo"}));
    // The separator left at the start goes with the deleted button.
    choose(0, "&Delete");
    const QStringList customised({"File.Save", "", "File.Open", "Edit.Cut", "Edit.Copy", "Edit.Paste", "",
                                 "Help.About", "Edit.Undo", "Edit.Redo"});
    EXPECT_EQ(Ids(standard->Buttons()), customised);
    EXPECT_EQ(standard->Buttons()[0].look, ToolButtonSpec::Look::ImageAndText);

    Restart();
    EXPECT_EQ(Ids(Bars()->StandardToolBar()->Buttons()), customised);
    EXPECT_EQ(Bars()->StandardToolBar()->Buttons()[0].look, ToolButtonSpec::Look::ImageAndText);
    // Reset gives the first buttons back.
    Bars()->ResetAllToolBars();
    EXPECT_EQ(Bars()->StandardToolBar()->Buttons().size(), 12);
}

TEST_F(BarsTest, MenusTakeCommandsDroppedOnThemLoseItemsDraggedOffKeepThemAndReset)
{
    ASSERT_TRUE(Start());
    CustomizeDialog* dialog = OpenCustomize();
    // Page 3 of the dialog is the one for editing menus.
    dialog->Pages()->setCurrentIndex(3);
    dialog->show();
    Settle();
    // The context menu "Edit" is there to be shown and changed too.
    CustomMenus* menus = MainFrame()->GetCustomMenus();
    // The context menu keyed "Edit" is separate from the menu bar's Edit menu.
    ASSERT_TRUE(menus->Keys().contains("Edit"));
    EXPECT_EQ(Shown(menus->Menu("Edit")), QStringList({"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));

    dialog->SelectMenu("130/Help");
    auto* commands = dialog->findChild<QListWidget*>("Commands");
    ASSERT_TRUE(commands);
    QStringList offered;
    for (int row = 0; row < commands->count(); ++row)
        offered.append(commands->item(row)->text());
    // Recent File is not offered as a command to drop.
    EXPECT_FALSE(offered.contains("Recent File"));
    std::unique_ptr<QMimeData> data(commands->model()->mimeData({commands->model()->index(0, 0)}));
    QWidget* items = dialog->MenuItems()->viewport();
    // Row 0 of Commands is New; dropped on the first item's centre it goes before About.
    Drop(items, dialog->MenuItems()->visualItemRect(dialog->MenuItems()->item(0)).center(), data.get());
    QMenu* help = MainFrame()->GetMenus()[4];
    EXPECT_EQ(Shown(help), QStringList({"&New\tCtrl+N", "&About Karvello..."}));

    // Straight onto an open menu, and an item dragged out of it to nowhere.
    QMenu* edit = MainFrame()->GetMenus()[1];
    // The menu is opened so that actionGeometry gives real positions for the drops.
    edit->popup(QPoint(0, 0));
    Settle();
    QAction* undo = MainFrame()->GetActions()->action("Edit.Undo");
    std::unique_ptr<QMimeData> print(NewButtonMimeData(ToolButtonSpec{"File.Print"}));
    // Dropped at Undo's top-left corner, Print goes above it.
    Drop(edit, edit->actionGeometry(undo).topLeft() + QPoint(1, 1), print.get());
    EXPECT_EQ(Shown(edit).first(), "&Print...\tCtrl+P");
    // Returning IgnoreAction makes the item dragged out of the menu count as dropped nowhere, so
    // it is removed.
    CommandToolBar::DragRunner() = [](QDrag*) { return Qt::IgnoreAction; };
    const QPoint at = edit->actionGeometry(undo).center();
    SendMouse(edit, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::NoModifier);
    // A 40-pixel move down with the button held starts a drag of Undo.
    SendMouse(edit, QEvent::MouseMove, at + QPoint(0, 40), Qt::LeftButton, Qt::NoModifier);
    Settle();
    EXPECT_EQ(Shown(edit), QStringList({"&Print...\tCtrl+P", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X",
                                        "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
    // A toolbar button dropped on a menu moves there.
    CommandToolBar* standard = Bars()->StandardToolBar();
    // Index 9 on the untouched Standard bar is About. It is dropped just below the last Edit item,
    // so it is appended to the menu and leaves the bar.
    AltDrag(standard, 9, [edit](QDrag* drag) {
        Drop(edit, edit->actionGeometry(edit->actions().last()).center() + QPoint(0, 2), drag->mimeData());
        return Qt::MoveAction;
    });
    EXPECT_EQ(Shown(edit).last(), "&About Karvello...");
    EXPECT_FALSE(Ids(standard->Buttons()).contains("Help.About"));
    // The open menu is hidden before the dialog closes and the run ends.
    edit->hide();
    dialog->close();

    Restart();
    help = MainFrame()->GetMenus()[4];
    EXPECT_EQ(Shown(help), QStringList({"&New\tCtrl+N", "&About Karvello..."}));
    EXPECT_EQ(Shown(MainFrame()->GetMenus()[1]).first(), "&Print...\tCtrl+P");
    // Other menus stay as they were.
    EXPECT_EQ(Shown(MainFrame()->GetMenus()[0]).size(), 13);
    MainFrame()->GetCustomMenus()->ResetAll();
    EXPECT_EQ(Shown(help), QStringList({"&About Karvello..."}));
    EXPECT_EQ(Shown(MainFrame()->GetMenus()[1]).size(), 6);
    // The reset is stored too, so the next run shows the default Help menu.
    Restart();
    EXPECT_EQ(Shown(MainFrame()->GetMenus()[4]), QStringList({"&About Karvello..."}));
}

TEST_F(BarsTest, AMenuCustomisedInOneLanguageIsKeptInAnother)
{
    // The translator is installed before Start so that the menu titles are built translated.
    // Deleting it with reset removes it from the application.
    auto translator = std::make_unique<MenuTitlesTranslator>();
    QCoreApplication::installTranslator(translator.get());
    ASSERT_TRUE(Start());
    ASSERT_EQ(MainFrame()->GetMenus()[2]->title(), "&Ansicht");
    CustomizeDialog* dialog = OpenCustomize();
    dialog->SelectMenu("130/View");
    EXPECT_EQ(MainFrame()->GetCustomMenus()->Name("130/View"), "Karvello > Ansicht");
    dialog->MenuItems()->setCurrentRow(1);
    // Row 1 of the View menu's items is Status Bar.
    ASSERT_EQ(dialog->MenuItems()->currentItem()->text(), "Status Bar");
    // Remove is found by its text among page 3's buttons.
    for (QPushButton* button : dialog->Pages()->widget(3)->findChildren<QPushButton*>()) {
        if (button->text() == "&Remove")
            button->click();
    }
    EXPECT_EQ(Shown(MainFrame()->GetMenus()[2]),
              QStringList({"&Toolbars and Docking Windows", "&Anwendungsdarstellung"}));
    dialog->close();

    // Back in English, the same menu without the same item.
    translator.reset();
    Restart();
    EXPECT_EQ(Shown(MainFrame()->GetMenus()[2]),
              QStringList({"&Toolbars and Docking Windows", "&Application Look"}));
    // Submenus are stored by their untranslated titles, even though this one was customised in
    // German, which is why it is found again in English.
    EXPECT_EQ(
        QSettings().value("Workspace/Menus").toString(),
        R"({"130/View":[{"submenu":"Toolbars and Docking Windows"},{"submenu":"Application Look"}]})");
}

TEST_F(BarsTest, CustomisationsStoredByNumberAreKeptAndWrittenBackByIds)
{
    // The workspace as the version that stored commands by number left it.
    UseStoredSettings("workspace-stored-by-number.conf");
    ASSERT_TRUE(Start());
    // The same checks run twice: first on settings read in their numeric form, then after Restart
    // on what the first run wrote back.
    for (const char* run : {"read by number", "read back by id"}) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Ids(Bars()->StandardToolBar()->Buttons()),
                  QStringList({"File.New", "File.Open", "File.Save", "", "Edit.Cut", "Edit.Copy", "Edit.Paste", "",
                               "File.Print"}));
        ASSERT_EQ(Bars()->ToolBars().size(), 2);
        const CommandToolBar* mine = Bars()->ToolBars()[1];
        EXPECT_EQ(mine->windowTitle(), "Mine");
        EXPECT_EQ(Ids(mine->Buttons()), QStringList({"File.Save", "", "Help.About", "View.Look.Office2007Blue"}));
        // imageOf makes the About button show Copy's image.
        EXPECT_EQ(mine->Buttons().value(2).imageOf, "Edit.Copy");
        EXPECT_EQ(mine->Buttons().value(2).look, ToolButtonSpec::Look::ImageAndText);

        ActionManager* actions = MainFrame()->GetActions();
        EXPECT_EQ(actions->CommandForKey(QKeySequence("Ctrl+Shift+W")), "File.Close");
        EXPECT_EQ(actions->Keys("Edit.Find"), QList<QKeySequence>({QKeySequence("F3"), QKeySequence("Ctrl+Shift+F")}));
        // The assigned key follows a tab in the action text, in the platform's native form.
        EXPECT_EQ(actions->action("File.Close")->text(), "&Close\t" + QKeySequence("Ctrl+Shift+W").toString(QKeySequence::NativeText));
        EXPECT_EQ(actions->Keys("File.New"), QList<QKeySequence>({QKeySequence("Ctrl+N")}));

        EXPECT_EQ(Shown(MainFrame()->GetCustomMenus()->Menu("130/Help")),
                  QStringList({"&New\tCtrl+N", "&About Karvello..."}));
        EXPECT_EQ(Shown(MainFrame()->GetCustomMenus()->Menu("130/Edit")),
                  QStringList({"&Print...\tCtrl+P", "&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                               "&Paste\tCtrl+V"}));
        EXPECT_EQ(MainFrame()->GetPersonalMenus()->Used(), QStringList({"File.Close", "Window.Split"}));
        Restart();
    }
    // Closing the main frame stores the settings, which are compared as exact JSON text. Object
    // keys appear in alphabetical order, as QJsonObject keeps them, and commands are written by
    // id.
    MainFrame()->close();
    const QSettings settings;
    // File.New keeps its default key and does not appear in the stored keyboard.
    EXPECT_EQ(settings.value("Workspace/Keyboard").toString(),
              R"({"Edit.Find":["F3","Ctrl+Shift+F"],"File.Close":["Ctrl+Shift+W"]})");
    EXPECT_EQ(settings.value("Workspace/MenuUsage").toString(), R"({"used":["File.Close","Window.Split"]})");
    EXPECT_EQ(settings.value("Workspace/Menus").toString(),
              R"({"130/Edit":["File.Print","Edit.Undo","","Edit.Cut","Edit.Copy","Edit.Paste"],)"
              R"("130/Help":["File.New","Help.About"]})");
    EXPECT_EQ(settings.value("Workspace/ToolBars").toString(),
              R"({"toolbars":[{"buttons":[{"id":"File.New"},{"id":"File.Open"},{"id":"File.Save"},"",)"
              R"({"id":"Edit.Cut"},{"id":"Edit.Copy"},{"id":"Edit.Paste"},"",{"id":"File.Print"}],"key":"Standard"},)"
              R"({"buttons":[{"id":"File.Save"},"",{"id":"Help.About","imageOf":"Edit.Copy","look":3},)"
              R"({"id":"View.Look.Office2007Blue"}],"key":"UserToolbar59432","name":"Mine"}]})");
}

// Earlier versions stored a customised menu's submenus by their English titles:
// a user who switches to German keeps them, and they are written back by name.
TEST_F(BarsTest, SubmenusStoredByTitleAreKeptInAnyLanguageAndWrittenBackByName)
{
    UseStoredSettings("workspace-submenus-stored-by-title.conf");
    // German is installed before Start, so the stored submenu titles must be matched in another
    // language.
    InstallTranslations(*qApp, {QStringLiteral("de")});
    ASSERT_TRUE(Start());
    const QMenu* view = MainFrame()->GetCustomMenus()->Menu("130/View");
    const QList<QAction*> items = view->actions();
    // The stored View menu has three entries: two submenus found by title, with Status Bar between
    // them.
    ASSERT_EQ(items.size(), 3);
    ASSERT_TRUE(items[0]->menu() && items[2]->menu());
    // The first submenu is identified by an action it holds, since its title is now German.
    EXPECT_TRUE(items[0]->menu()->actions().contains(MainFrame()->GetActions()->action("View.Look.Office2003")));
    EXPECT_EQ(items[1], MainFrame()->GetActions()->action("View.StatusBar"));
    EXPECT_FALSE(items[2]->menu()->actions().isEmpty());  // the panes and toolbars
    MainFrame()->close();
    EXPECT_EQ(QSettings().value("Workspace/Menus").toString(),
              R"({"130/View":[{"submenu":"Application Look"},"View.StatusBar",)"
              R"({"submenu":"Toolbars and Docking Windows"}]})");
    // English is put back so that later tests see English texts.
    InstallTranslations(*qApp, {QStringLiteral("en")});
}

TEST_F(BarsTest, AKeyIsAssignedUsedKeptAndReset)
{
    ASSERT_TRUE(Start());
    Command("File.New");
    // File.New opened a second frame, giving Close something to close.
    ASSERT_EQ(FrameCount(), 2);
    CustomizeDialog* dialog = OpenCustomize();
    dialog->Pages()->setCurrentIndex(2);
    dialog->SelectKeyCommand("File.Close");
    EXPECT_TRUE(dialog->CurrentKeys().isEmpty());
    // A key in use is shown before it is taken.
    dialog->SetNewKey(QKeySequence("Ctrl+N"));
    // Ctrl+N already belongs to New, and the dialog reports that before any assignment.
    EXPECT_EQ(dialog->AssignedTo(), "Assigned to: New");
    dialog->SetNewKey(QKeySequence("Ctrl+Shift+W"));
    EXPECT_EQ(dialog->AssignedTo(), "");
    dialog->AssignKey();
    EXPECT_EQ(dialog->CurrentKeys(), QStringList({QKeySequence("Ctrl+Shift+W").toString(QKeySequence::NativeText)}));
    ActionManager* actions = MainFrame()->GetActions();
    EXPECT_EQ(actions->CommandForKey(QKeySequence("Ctrl+Shift+W")), "File.Close");
    EXPECT_TRUE(actions->action("File.Close")->text().startsWith("&Close\t"));
    dialog->close();
    Settle();

    // The key runs the command, also with the menu bar hidden.
    Bars()->MenuBarPane()->hide();
    MainFrame()->activateWindow();
    QApplication::setActiveWindow(MainFrame());
    // Ctrl+Shift+W closes the active frame, leaving one.
    QTest::keyClick(MainFrame(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(FrameCount(), 1);

    // Taking a key from another command.
    actions->SetKeys("File.Close", {QKeySequence("Ctrl+Shift+W"), QKeySequence("Ctrl+O")});
    EXPECT_TRUE(actions->Keys("File.Open").isEmpty());
    EXPECT_EQ(actions->action("File.Open")->text(), "&Open...");

    Restart();
    actions = MainFrame()->GetActions();
    EXPECT_EQ(actions->CommandForKey(QKeySequence("Ctrl+Shift+W")), "File.Close");
    EXPECT_EQ(actions->CommandForKey(QKeySequence("Ctrl+O")), "File.Close");

    dialog = OpenCustomize();
    // ResetKeys asks for confirmation, and the recorded Yes lets it go ahead.
    seams.answers = {MsgAnswer::Yes};
    dialog->ResetKeys();
    EXPECT_EQ(actions->CommandForKey(QKeySequence("Ctrl+O")), "File.Open");
    EXPECT_EQ(actions->action("File.Open")->text(), "&Open...\tCtrl+O");
    EXPECT_EQ(actions->action("File.Close")->text(), "&Close");
    Restart();
    // After the reset and a restart, the assigned key maps to no command.
    EXPECT_EQ(MainFrame()->GetActions()->CommandForKey(QKeySequence("Ctrl+Shift+W")), "");
}

TEST_F(BarsTest, PersonalisedMenusShowBasicAndUsedCommandsUntilExpanded)
{
    ASSERT_TRUE(Start());
    QMenu* file = MainFrame()->GetMenus()[0];
    const QStringList basic({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "-", "&Print...\tCtrl+P",
                             "-", "Recent File", "-", "E&xit"});
    // Opened, the personalised menu shows only its basic items.
    file->popup(QPoint(0, 0));
    Settle();
    EXPECT_EQ(Shown(file), basic);
    file->hide();
    Settle();
    EXPECT_EQ(Shown(file).size(), 13);  // all of it for everyone else

    // Used once, shown from then on.
    Command("File.Close");
    Command("File.New");
    file->popup(QPoint(0, 0));
    Settle();
    QStringList used = basic;
    // Close is shown once used, at its place after Open.
    used.insert(2, "&Close");
    EXPECT_EQ(Shown(file), used);
    // The expand item at the bottom shows the rest while the menu stays open.
    auto* expand = file->findChild<QToolButton*>();
    ASSERT_TRUE(expand);
    expand->click();
    EXPECT_EQ(Shown(file).size(), 13);
    EXPECT_TRUE(file->isVisible());
    file->hide();

    // The Window menu keeps "&Windows..." always.
    QMenu* window = MainFrame()->GetMenus()[3];
    window->popup(QPoint(0, 0));
    Settle();
    EXPECT_TRUE(Shown(window).contains("&Windows..."));
    // Split is neither basic nor used, so it stays hidden.
    EXPECT_FALSE(Shown(window).contains("S&plit"));
    window->hide();

    // Always-full menus skip the basic subset altogether.
    MainFrame()->GetPersonalMenus()->SetAlwaysFullMenus(true);
    file->popup(QPoint(0, 0));
    Settle();
    EXPECT_EQ(Shown(file).size(), 13);
    file->hide();

    Restart();
    PersonalMenus* menus = MainFrame()->GetPersonalMenus();
    EXPECT_TRUE(menus->AlwaysFullMenus());
    EXPECT_TRUE(menus->Used().contains("File.Close"));
    menus->SetAlwaysFullMenus(false);
    // With both the setting and the usage reset, the opened menu shows the basic list again.
    menus->ResetUsage();
    file = MainFrame()->GetMenus()[0];
    file->popup(QPoint(0, 0));
    Settle();
    EXPECT_EQ(Shown(file), basic);
    file->hide();
}

TEST_F(BarsTest, UserImagesAreReadOnlyFromASmallSoundFile)
{
    auto write = [this](const QString& name, const QImage& image) {
        const QString path = TempPath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    };
    QImage strip(48, 15, QImage::Format_RGB32);
    strip.fill(Qt::red);
    EXPECT_EQ(LoadUserImages(write("three.bmp", strip)).size(), 3);
    QImage large(640, 450, QImage::Format_RGB32);
    large.fill(Qt::blue);
    const QString tooLarge = write("large.bmp", large);
    // The ASSERT makes sure the file really exceeds kUserImagesMaxBytes before the rejection is
    // expected.
    ASSERT_GT(QFileInfo(tooLarge).size(), kUserImagesMaxBytes);
    EXPECT_TRUE(LoadUserImages(tooLarge).isEmpty());
    EXPECT_TRUE(LoadUserImages(TempPath("missing.bmp")).isEmpty());
    EXPECT_TRUE(LoadUserImages(WriteText("garbage.bmp", "BM not a bitmap at all")).isEmpty());
    // A small file that claims a huge picture is not decoded.
    QByteArray claim;
    {
        QFile file(write("claim.bmp", strip));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        claim = file.readAll();
    }
    // In a BMP header the width and height sit at byte offsets 18 and 22. Both are set to 1 << 20
    // (1,048,576) while the file stays small.
    const qint32 huge = 1 << 20;
    memcpy(claim.data() + 18, &huge, 4);
    memcpy(claim.data() + 22, &huge, 4);
    EXPECT_TRUE(LoadUserImages(WriteText("claim.bmp", claim)).isEmpty());

    // Read at start from the current folder and shown on the buttons kept with them.
    write("UserImages.bmp", strip);
    // The stored Standard bar holds one button that asks for a user image.
    QSettings().setValue("Workspace/ToolBars",
                         "{\"toolbars\": [{\"key\": \"Standard\", \"buttons\": [{\"id\": 57600, \"userImage\": 1}]}]}");
    const QString before = QDir::currentPath();
    // User images are read from the current folder at start, so the folder is switched only around
    // Start and restored before the ASSERT can end the test.
    QDir::setCurrent(TempPath(""));
    const bool started = Start();
    QDir::setCurrent(before);
    ASSERT_TRUE(started);
    EXPECT_EQ(Bars()->UserImages().size(), 3);
    const QToolButton* button = Bars()->StandardToolBar()->ButtonWidget(0);
    ASSERT_TRUE(button);
    // The centre pixel shows the strip's red, so the button draws the user image.
    EXPECT_EQ(button->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST_F(BarsTest, TheOptionsPageSetsTooltipsIconsAndFullMenusAndTheyAreKept)
{
    ASSERT_TRUE(Start());
    CommandToolBar* standard = Bars()->StandardToolBar();
    // By default the tooltip shows the key in brackets, in native form.
    EXPECT_EQ(ShownTip(standard->ButtonWidget(0)),
              QStringLiteral("New (%1)").arg(QKeySequence("Ctrl+N").toString(QKeySequence::NativeText)));
    CustomizeDialog* dialog = OpenCustomize();
    auto click = [dialog](const QString& text) {
        QCheckBox* box = CheckBox(dialog, text);
        ASSERT_TRUE(box) << text.toStdString();
        box->click();
    };
    // Each box is clicked once, switching it from its default: first the key in the tooltip goes,
    // then the tooltip itself.
    click("Show shortcut &keys in tooltips");
    EXPECT_EQ(ShownTip(standard->ButtonWidget(0)), "New");
    click("Show &tooltips on toolbars");
    EXPECT_EQ(ShownTip(standard->ButtonWidget(0)), "");
    click("&Large icons");
    EXPECT_EQ(standard->iconSize(), QSize(32, 32));
    click("Al&ways show full menus");
    EXPECT_TRUE(MainFrame()->GetPersonalMenus()->AlwaysFullMenus());
    dialog->close();

    Restart();
    EXPECT_EQ(ShownTip(Bars()->StandardToolBar()->ButtonWidget(0)), "");
    EXPECT_EQ(Bars()->StandardToolBar()->iconSize(), QSize(32, 32));
    // The stored options are read back after the restart, and the key option stays off.
    EXPECT_FALSE(Bars()->Options().keysInToolTips);
    EXPECT_TRUE(MainFrame()->GetPersonalMenus()->AlwaysFullMenus());
}
