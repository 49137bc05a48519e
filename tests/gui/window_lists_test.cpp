// The lists of open document windows: the Window menu and the button at the right
// of the tabs.
#include "ProgramFixture.h"

#include "app/AppIcons.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// The window items of a menu after it is shown (the checkable ones).
QList<QAction*> WindowItems(QMenu* menu)
{
    // Emitting aboutToShow runs whatever the menu does just before it appears, so the window items
    // are rebuilt from the current windows before the actions are read. Only the checkable actions
    // count as window items.
    emit menu->aboutToShow();
    QList<QAction*> items;
    for (QAction* action : menu->actions()) {
        if (action->isCheckable())
            items.append(action);
    }
    return items;
}

// Their texts, "*" in front of the checked one.
QStringList Shown(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : WindowItems(menu))
        texts.append((action->isChecked() ? "*" : "") + action->text());
    return texts;
}

} // namespace

TEST_F(ProgramTest, WindowMenuAndTabButtonListTheWindowsWithTheActiveOneChecked)
{
    // The title "A & B" holds an ampersand, so the test checks that both lists double it rather
    // than taking it as a mnemonic.
    const QString a = WriteLibrary("a.kvl", u"A & B", {});
    const QString b = WriteLibrary("b.kvl", u"C", {});
    ASSERT_TRUE(Start({a}));
    ASSERT_TRUE(app->OpenDocumentFile(b));
    Settle();

    // The fourth menu is taken as the Window menu. The next line asserts its title, so a change in
    // menu order fails here and not later.
    QMenu* window = MainFrame()->GetMenus()[3];
    ASSERT_EQ(window->title(), "&Window");
    QToolButton* button = nullptr;
    // The button is found by its tooltip. If several buttons match, the last one found is used.
    for (QToolButton* candidate : MainFrame()->findChildren<QToolButton*>()) {
        if (candidate->toolTip() == "Active Files")
            button = candidate;
    }
    ASSERT_NE(button, nullptr);

    // b was opened last, so C is the active window and is checked. The Window menu adds numbered
    // mnemonics "&1 " and "&2 ", and the tab button's menu does not.
    EXPECT_EQ(Shown(window), QStringList({"&1 A && B", "*&2 C"}));
    EXPECT_EQ(Shown(button->menu()), QStringList({"A && B", "*C"}));

    // Choosing an item activates its window; showing the menu again lists it once.
    WindowItems(window).first()->trigger();
    // Settle lets the activation take effect before the active frame is checked.
    Settle();
    EXPECT_EQ(ActiveFrame()->windowTitle(), "A & B");
    // Showing the menu again still lists two items, now with the first one checked. So the earlier
    // items were replaced, not added to.
    EXPECT_EQ(Shown(window), QStringList({"*&1 A && B", "&2 C"}));
    WindowItems(button->menu()).last()->trigger();
    Settle();
    EXPECT_EQ(ActiveFrame()->windowTitle(), "C");
}

// The Windows dialog's buttons one after another, each order followed by maximising
// every document window: nothing breaks; the documents are tabs (without icons, named
// as they are) or windows with the document's icon, and "Tabs" brings the tabs back.
TEST_F(ProgramTest, WindowsDialogButtonsInAnyOrderLeaveTabsOrWindowsWithTheDocumentIcon)
{
    const QString a = WriteLibrary("a.kvl", u"A & B", {});
    const QString b = WriteLibrary("b.kvl", u"C", {});
    ASSERT_TRUE(Start({a}));
    ASSERT_TRUE(app->OpenDocumentFile(b));
    // Window.New adds a third document window. The orders below save and close some of the
    // windows.
    Command("Window.New");
    Settle();
    QMdiArea* area = MainFrame()->GetMdiArea();
    // The document icon at 16 pixels is the image every subwindow must show outside tabbed view.
    const QImage documentIcon = AppIcon(QLatin1String("kvl-document")).pixmap(16).toImage();
    ASSERT_FALSE(documentIcon.isNull());
    QToolButton* documentsButton = nullptr;
    for (QToolButton* candidate : area->findChildren<QToolButton*>()) {
        if (candidate->toolTip() == "Active Files")
            documentsButton = candidate;
    }
    ASSERT_TRUE(documentsButton);

    // Run after each step: the button shows only in tabbed view, tabs carry no icon, tab texts are
    // the titles with "&" doubled, tabs do not expand, and the active frame is maximised.
    const auto expectShown = [&] {
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        ASSERT_EQ(windows.size(), FrameCount());
        const bool tabbed = area->viewMode() == QMdiArea::TabbedView;
        EXPECT_EQ(documentsButton->isVisibleTo(MainFrame()), tabbed);
        if (!tabbed) {
            for (const QMdiSubWindow* window : windows)
                EXPECT_EQ(window->windowIcon().pixmap(16).toImage(), documentIcon);
            return;
        }
        const auto* tabs = area->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(tabs);
        ASSERT_EQ(tabs->count(), windows.size());
        for (int i = 0; i < tabs->count(); ++i) {
            EXPECT_TRUE(tabs->tabIcon(i).isNull()) << i;
            EXPECT_EQ(tabs->tabText(i), QString(windows[i]->windowTitle()).replace("&", "&&"));
        }
        EXPECT_FALSE(tabs->expanding());
        EXPECT_TRUE(ActiveFrame() && ActiveFrame()->isMaximized());
    };

    // Each order is clicked during one visit to the Windows dialog, and afterwards every window is
    // maximised in turn. The two "close" steps take three frames down to one, and "tabs" in the
    // last order leaves that frame tabbed.
    const QList<QStringList> orders = {
        {"tileVertically"},
        {"tileHorizontally", "cascade", "minimize", "tabs"},
        {"tabs", "cascade", "tileVertically", "activate"},
        {"minimize", "tabs"},
        {"cascade", "minimize", "activate"},
        {"tileHorizontally", "save", "close", "tabs", "tileVertically"},
        {"minimize", "close", "ok"},
        {"tabs"},
    };
    for (const QStringList& order : orders) {
        SCOPED_TRACE(order.join(", ").toStdString());
        seams.modalAnswers.append([&](QDialog* dialog) {
            dialog->show();
            for (const QString& name : order) {
                auto* button = dialog->findChild<QPushButton*>(name);
                EXPECT_TRUE(button) << qPrintable(name);
                if (!button)
                    break;
                // The "tabs" button is enabled only while the area is in subwindow view.
                EXPECT_EQ(dialog->findChild<QPushButton*>("tabs")->isEnabled(),
                          area->viewMode() == QMdiArea::SubWindowView);
                QTest::mouseClick(button, Qt::LeftButton);
                Settle();
                expectShown();
                // Once a click hides the dialog, the rest of the order is skipped.
                if (!dialog->isVisible())
                    break;
            }
            return dialog->result();
        });
        Command("Window.Windows");
        Settle();
        expectShown();
        for (QMdiSubWindow* window : area->subWindowList()) {
            window->showMaximized();
            Settle();
            expectShown();
        }
    }
    EXPECT_EQ(area->viewMode(), QMdiArea::TabbedView);
    EXPECT_EQ(FrameCount(), 1);
}
