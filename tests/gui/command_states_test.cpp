// Which commands each state of the program enables: the owners set the states as
// the state changes, so what a menu shows is right without asking anyone.
#include "ProgramFixture.h"

#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QAction>
#include <QTest>

#include <functional>

namespace {

// Fixture whose Disabled lists the id of each action registered with the main frame that is
// disabled at the moment. It reads the actions directly rather than through a menu.
class CommandStates : public ProgramTest {
protected:
    QStringList Disabled() const
    {
        QStringList disabled;
        for (const QString& id : MainFrame()->GetActions()->Ids()) {
            if (!MainFrame()->GetActions()->action(id)->isEnabled())
                disabled.append(id);
        }
        return disabled;
    }
};

// The four recent-file slots. Once a library has been opened, only slots 2 to 4 stay disabled,
// hence .mid(1).
const QStringList kRecentFiles = {"File.RecentFile1", "File.RecentFile2", "File.RecentFile3",
                                  "File.RecentFile4"};
const QStringList kClipboard = {"Edit.Cut", "Edit.Copy", "Edit.Paste"};
// Commands that need a library window open.
const QStringList kWindow = {"File.Close",   "File.Save",         "File.SaveAs",
                             "File.Print",   "File.PrintPreview", "Window.New",
                             "Window.Split", "Window.NextPane",   "Window.PreviousPane"};

} // namespace

// The cases run in order from a program with no library open, each adding to the state the last
// one left. Each lists exactly the commands it expects disabled, compared as sorted lists.
TEST_F(CommandStates, EachStateEnablesItsCommands)
{
    struct Case {
        const char* state;
        std::function<void()> reach;
        bool modified;
        QStringList disabled;
    };
    const QString file = WriteLibrary("shelf.kvl", u"Shelf", {{u"Songs", {{u"a", u"/m"}}}});
    const auto sorted = [](QStringList ids) {
        ids.sort();
        return ids;
    };
    const Case cases[] = {
        {"no library", [] {}, false,
         kWindow + QStringList{"Edit.Undo", "Edit.Redo"} + kClipboard + kRecentFiles},
        {"a library, not modified",
         [this, &file] {
             // Answers the file dialog that File.Open shows with the library written above.
             seams.chosenFiles = {{file}};
             Command("File.Open");
         },
         false, QStringList{"Edit.Undo", "Edit.Redo"} + kClipboard + kRecentFiles.mid(1)},
        // Cut and Copy take the category or the entry; nothing is there to paste.
        {"a category selected in the tree", [this] { ClickItem(CategoryItem("Songs")); }, false,
         QStringList{"Edit.Undo", "Edit.Redo", "Edit.Paste"} + kRecentFiles.mid(1)},
        {"an entry selected in the list",
         [this] {
             CKVLListView* list = List();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(list->GetRows()->index(0, 0)).center());
         },
         false, QStringList{"Edit.Undo", "Edit.Redo", "Edit.Paste"} + kRecentFiles.mid(1)},
        {"modified, something to undo",
         [this] {
             // Right-clicking the library in the tree and picking Add Category makes a change,
             // which enables Undo. With the library selected, Cut, Copy and Paste are all off.
             seams.menuChoices = {"Library.AddCategory"};
             QTest::mouseClick(Tree()->viewport(), Qt::RightButton, {},
                               Tree()->visualItemRect(Tree()->m_hRootItem).center());
         },
         true, QStringList{"Edit.Redo"} + kClipboard + kRecentFiles.mid(1)},
        {"undone: not modified, something to redo", [this] { Command("Edit.Undo"); }, false,
         QStringList{"Edit.Undo"} + kClipboard + kRecentFiles.mid(1)},
        {"the library closed", [this] { Command("File.Close"); }, false,
         kWindow + QStringList{"Edit.Undo", "Edit.Redo"} + kClipboard + kRecentFiles.mid(1)},
    };
    ASSERT_TRUE(Start());
    // Closing at once gives the first case's state, with no library open.
    Command("File.Close");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.reach();
        Settle();
        EXPECT_EQ(sorted(Disabled()), sorted(c.disabled));
        // No document counts as not modified.
        EXPECT_EQ(ActiveDocument() && ActiveDocument()->IsModified(), c.modified);
    }
}
