// The lists of open document windows: the Window menu and the button at the right
// of the tabs.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>

namespace {

// The window items of a menu after it is shown (the checkable ones).
QList<QAction*> WindowItems(QMenu* menu)
{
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
    const QString a = WriteLibrary("a.kvl", u"A & B", {});
    const QString b = WriteLibrary("b.kvl", u"C", {});
    ASSERT_TRUE(Start({a}));
    ASSERT_TRUE(app->OpenDocumentFile(b));
    Settle();

    QMenu* window = MainFrame()->GetMenus()[3];
    ASSERT_EQ(window->title(), "&Window");
    QToolButton* button = nullptr;
    for (QToolButton* candidate : MainFrame()->findChildren<QToolButton*>()) {
        if (candidate->toolTip() == "Active Files")
            button = candidate;
    }
    ASSERT_NE(button, nullptr);

    EXPECT_EQ(Shown(window), QStringList({"&1 A && B", "*&2 C"}));
    EXPECT_EQ(Shown(button->menu()), QStringList({"A && B", "*C"}));

    // Choosing an item activates its window; showing the menu again lists it once.
    WindowItems(window).first()->trigger();
    Settle();
    EXPECT_EQ(ActiveFrame()->windowTitle(), "A & B");
    EXPECT_EQ(Shown(window), QStringList({"*&1 A && B", "&2 C"}));
    WindowItems(button->menu()).last()->trigger();
    Settle();
    EXPECT_EQ(ActiveFrame()->windowTitle(), "C");
}
