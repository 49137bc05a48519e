// The tree's own commands: its popup menus, renaming in place, adding and deleting
// categories, adding files and hyperlinks, and a session of edits that survives a
// save and a new reading.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CustomizeDialog.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleHints>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// The exact text the renaming tests expect in the error box; the translation walk expects the same
// line.
const QString kDuplicateMessage =
    "Cannot rename this category: A category with the name you specified already exists. "
    "Specify a different name.";

// Names in the library's own list order, head to next, which can differ from the tree's label
// order.
QStringList CategoryNames(const kvl::Library& library)
{
    QStringList names;
    for (const kvl::Category* c = library.categories.head; c; c = c->next)
        names.append(QString::fromStdU16String(c->name));
    return names;
}

// "location|name" of each entry, with "url:" in front for a hyperlink.
QStringList Entries(const kvl::Category* category)
{
    // In the category's list order. The hyperlink test shows that a new entry goes to the head:
    // e.example, added last, comes before the older A and B.
    QStringList entries;
    for (const kvl::FileEntry* e = category->entries.head; e; e = e->next) {
        entries.append((e->isUrl ? "url:" : "") + QString::fromStdU16String(e->location) + "|"
                       + QString::fromStdU16String(e->name));
    }
    return entries;
}

// The whole library as sorted lines: equal for the same library whatever the order
// of its categories.
QStringList Dump(const kvl::Library& library)
{
    // One line for the library's name, one per category and one per entry, with the entry's fields
    // joined by " / ". The lines are sorted, so only the content counts. Example: two categories
    // and five entries give 1 + 2 + 5 = 8 lines.
    QStringList lines{"library " + QString::fromStdU16String(library.name)};
    for (const kvl::Category* c = library.categories.head; c; c = c->next) {
        const QString category = QString::fromStdU16String(c->name);
        lines.append("category " + category);
        for (const kvl::FileEntry* e = c->entries.head; e; e = e->next) {
            lines.append(QStringList{category, QString::fromStdU16String(e->name),
                                     QString::fromStdU16String(e->location),
                                     QString::fromStdU16String(e->artist),
                                     QString::fromStdU16String(e->description),
                                     e->isUrl ? "url" : "file"}
                             .join(" / "));
        }
    }
    lines.sort();
    return lines;
}

using MenuItems = QList<QPair<QString, QString>>;

// Command ids paired with the texts the shared Edit popup shows; compared with what the seams
// record.
const MenuItems kEditMenu = {{"Edit.Cut", "Cu&t\tCtrl+X"},
                             {"Edit.Copy", "&Copy\tCtrl+C"},
                             {"Edit.Paste", "&Paste\tCtrl+V"}};

} // namespace

// Fixture for the tree's commands. Popups are answered through the seams' menuChoices and file
// dialogs through chosenFiles, so each command runs without a real menu or dialog.
class TreeCommandsTest : public ProgramTest {
protected:
    // A right click on `item` (null: on empty space below the items) whose popup
    // is answered with `choice` (empty: dismissed); the chosen command then runs.
    void RightClick(QTreeWidgetItem* item, const QString& choice = QString())
    {
        CKarvelloView* tree = Tree();
        // Assigned, not appended, so only this press's answer is queued; an empty choice dismisses
        // the popup. The queue is cleared afterwards so an unused answer cannot reach a later
        // popup.
        seams.menuChoices = {choice};
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, Spot(item));
        seams.menuChoices.clear();
        Settle();
    }

    QPoint Spot(QTreeWidgetItem* item) const
    {
        CKarvelloView* tree = Tree();
        // For null, a point 5 pixels in and 3 above the viewport's bottom. That is empty space as
        // long as the items do not fill the view, which holds for the small libraries in these
        // tests.
        return item ? tree->visualItemRect(item).center()
                    : QPoint(5, tree->viewport()->height() - 3);
    }

    // Sends the event directly with both its local and global position, as a menu key or a press
    // would bring it, without a real press.
    void SendContextMenuEvent(QContextMenuEvent::Reason reason, QPoint at)
    {
        QWidget* viewport = Tree()->viewport();
        QContextMenuEvent event(reason, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        Settle();
    }

    QTreeWidgetItem* Root() const { return Tree()->m_hRootItem; }

    // The in-place editor is a visible QLineEdit inside the viewport. The result is null when no
    // edit is open, which TypeIntoEditor uses to check that the edit ended.
    QLineEdit* Editor() const
    {
        for (QLineEdit* editor : Tree()->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    // Replaces the open editor's text by typing, then ends the edit with `key`.
    void TypeIntoEditor(const QString& text, Qt::Key key)
    {
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        // Ctrl+A then Delete clears whatever text the editor starts with, so only `text` remains.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, key);
        Settle();
        EXPECT_EQ(Editor(), nullptr);
    }

    // Renames through the item's popup menu.
    void Rename(QTreeWidgetItem* item, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        // The root takes the library's rename command; a category item takes its own.
        RightClick(item, item == Root() ? "Library.Rename" : "Category.Rename");
        TypeIntoEditor(text, key);
    }

    // Follows the active document, so after a window change it is the active window's library.
    kvl::Library& Model() const { return ActiveDocument()->m_library; }
    QAction* Action(const QString& id) const { return MainFrame()->GetActions()->action(id); }
    kvl::Category* Find(const QString& name) const
    {
        return Model().categories.FindByName(name.toStdU16String());
    }

    CDlgNewLink& LinkDialog() const { return Tree()->m_dlgNewLink; }

    // Types into the hyperlink dialog and presses OK.
    void ConfirmLink(const QString& link, const QString& name)
    {
        // The dialog's fields are found by object name, and each is cleared before typing; then OK
        // is pressed.
        for (const auto& [id, text] : {std::pair{"IDC_LINK", link}, std::pair{"IDC_LINK_NAME", name}}) {
            auto* edit = LinkDialog().findChild<QLineEdit*>(id);
            ASSERT_NE(edit, nullptr);
            edit->clear();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(LinkDialog().findChild<QPushButton*>("IDOK"), Qt::LeftButton);
        Settle();
    }
};

// For the root and for Books, each press gives one popup with the expected ids and texts at the
// press point in global coordinates. The view records that point and the pressed item, and makes
// the item current.
TEST_F(TreeCommandsTest, RightPressesOpenTheLibraryAndCategoryPopups)
{
    const QString file =
        WriteLibrary("shelf.kvl", u"Shelf", {{u"Books", {{u"b", u"/x"}}}, {u"Music", {}}});
    ASSERT_TRUE(Start({file}));
    CKarvelloView* tree = Tree();

    struct Case {
        QString label;
        MenuItems items;
    } const cases[] = {
        {"Shelf", {{"Library.Rename", "Rename"}, {"Library.AddCategory", "Add New Category"}}},
        {"Books",
         {{"Category.Rename", "Rename This Category"},
          {"Category.Delete", "Delete This Category"},
          {"Category.AddFile", "Add New File"},
          {"Category.AddHyperlink", "Add a hyperlink"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        // The root is labelled with the library's name, Shelf.
        QTreeWidgetItem* item = c.label == "Shelf" ? Root() : CategoryItem(c.label);
        seams.popups.clear();
        RightClick(item);
        ASSERT_EQ(seams.popups.size(), 1);
        EXPECT_EQ(seams.popups[0].items, c.items);
        EXPECT_EQ(seams.popups[0].globalPos, tree->viewport()->mapToGlobal(Spot(item)));
        EXPECT_EQ(tree->m_ptContextMenu, seams.popups[0].globalPos);
        EXPECT_EQ(tree->m_hContextItem, item);
        EXPECT_EQ(tree->currentItem(), item);
    }
    // The category's press also shows it in the list.
    ASSERT_NE(List()->m_pCategory, nullptr);
    // The loop's last press was on Books, so the list shows it with its one entry.
    EXPECT_EQ(List()->m_pCategory->name, u"Books");
    EXPECT_EQ(List()->GetRows()->rowCount(), 1);

    // The context menu event of a press that opened the view's popup shows nothing more.
    SendContextMenuEvent(QContextMenuEvent::Mouse, Spot(CategoryItem("Books")));
    // A Mouse-reason event after the press stands for the one the press itself brings. The popup
    // count staying at 1 shows it adds no second menu.
    EXPECT_EQ(seams.popups.size(), 1);

    // On empty space: no popup of the view's own, no context item; the context
    // menu event then shows the shared "Edit" menu.
    seams.popups.clear();
    RightClick(nullptr);
    EXPECT_TRUE(seams.popups.isEmpty());
    EXPECT_EQ(tree->m_hContextItem, nullptr);
    SendContextMenuEvent(QContextMenuEvent::Mouse, Spot(nullptr));
    ASSERT_EQ(seams.popups.size(), 1);
    EXPECT_EQ(seams.popups[0].items, kEditMenu);
    EXPECT_EQ(seams.popups[0].globalPos, tree->viewport()->mapToGlobal(Spot(nullptr)));

    // A label that names no category: the menu, but the list stays as it was.
    CategoryItem("Music")->setText(0, "Nothing");
    // With the label changed, the category cannot be found by its label: the popup still opens,
    // but the list keeps Books and nothing is modified.
    seams.popups.clear();
    RightClick(CategoryItem("Nothing"));
    EXPECT_EQ(seams.popups.size(), 1);
    EXPECT_EQ(List()->m_pCategory->name, u"Books");
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

TEST_F(TreeCommandsTest, TheRealPopupsGreyOutWhatNothingHandlesAndRunTheChoice)
{
    ASSERT_TRUE(Start());
    CKarvelloView* tree = Tree();
    // The real menus: each is read as shown, then answered from the keyboard.
    struct Case {
        QTreeWidgetItem* item;
        QString choice;  // empty: dismissed with Escape
        QList<std::pair<QString, bool>> shown;
    } const cases[] = {
        {Root(), "Add New Category", {{"Rename", true}, {"Add New Category", true}}},
        {nullptr, "", {{"Cu&t\tCtrl+X", false}, {"&Copy\tCtrl+C", false}, {"&Paste\tCtrl+V", false}}},
    };
    // Without seams the real QMenu opens and blocks in its own loop. The zero-delay timer, queued
    // before the press, runs inside that loop: it records each item's text and enabled state, then
    // ends the menu with Return on the chosen item or with Escape.
    InstallSeams(nullptr);
    for (const Case& c : cases) {
        QList<std::pair<QString, bool>> shown;
        // c and shown are captured by reference; both outlive the timer, because Settle runs
        // before the loop moves on.
        QTimer::singleShot(0, tree, [tree, &shown, &c] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                shown.append({action->text(), action->isEnabled()});
                if (action->text() == c.choice)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, c.choice.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        // For empty space there is no right press, since a press there shows no popup of the
        // view's own. The keyboard-reason event brings the Edit menu, whose items are disabled
        // because nothing handles them.
        if (c.item)
            QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, Spot(c.item));
        else
            SendContextMenuEvent(QContextMenuEvent::Keyboard, Spot(nullptr));
        Settle();
        EXPECT_EQ(shown, c.shown);
    }
    // Seams are put back for the rest of the fixture. The root's chosen Add New Category has added
    // Category1.
    InstallSeams(&seams);
    EXPECT_EQ(Labels(Root()), QStringList({"Category1"}));
}

TEST_F(TreeCommandsTest, NewCategoriesTakeTheSmallestFreeNumberAndGoLast)
{
    ASSERT_TRUE(Start());
    // Each new category takes the next free CategoryN. The root stays collapsed and current, and
    // the document counts as modified.
    for (int i = 0; i < 3; ++i)
        RightClick(Root(), "Library.AddCategory");
    EXPECT_EQ(Labels(Root()), QStringList({"Category1", "Category2", "Category3"}));
    EXPECT_EQ(CategoryNames(Model()), QStringList({"Category1", "Category2", "Category3"}));
    EXPECT_FALSE(Root()->isExpanded());
    EXPECT_EQ(Tree()->currentItem(), Root());
    EXPECT_TRUE(ActiveDocument()->IsModified());

    // Deleting the category the list shows: gone with its entries, the list empty,
    // the root selected.
    seams.chosenFiles = {{"/docs/a.txt"}};
    // A file in Category2 makes the list show it with one row. The flag is cleared so that the
    // check below sees the delete's own modification.
    RightClick(CategoryItem("Category2"), "Category.AddFile");
    ASSERT_EQ(List()->GetRows()->rowCount(), 1);
    ActiveDocument()->SetModifiedFlag(false);
    RightClick(CategoryItem("Category2"), "Category.Delete");
    EXPECT_EQ(Labels(Root()), QStringList({"Category1", "Category3"}));
    EXPECT_EQ(CategoryNames(Model()), QStringList({"Category1", "Category3"}));
    EXPECT_EQ(List()->m_pCategory, nullptr);
    EXPECT_EQ(List()->GetRows()->rowCount(), 0);
    // After the delete, the root is both the context item and the current item, and no message was
    // shown.
    EXPECT_EQ(Tree()->m_hContextItem, Root());
    EXPECT_EQ(Tree()->currentItem(), Root());
    EXPECT_TRUE(ActiveDocument()->IsModified());
    EXPECT_TRUE(seams.messages.isEmpty());

    // The freed number comes back, placed last in the tree and in order in the library.
    RightClick(Root(), "Library.AddCategory");
    // Category2 is free again, so the new category takes that number. The tree appends its label
    // at the end, while the library keeps it in name order.
    EXPECT_EQ(Labels(Root()), QStringList({"Category1", "Category3", "Category2"}));
    EXPECT_EQ(CategoryNames(Model()), QStringList({"Category1", "Category2", "Category3"}));

    // A label in another case does not take the name.
    Rename(CategoryItem("Category1"), "category1");
    // Numbering compares names case-sensitively: after Category1 becomes category1, the next add
    // takes Category1, and every label still finds its own category.
    RightClick(Root(), "Library.AddCategory");
    EXPECT_EQ(Labels(Root()),
              QStringList({"category1", "Category3", "Category2", "Category1"}));
    for (const QString& label : Labels(Root()))
        EXPECT_NE(Find(label), nullptr) << label.toStdString();
}

TEST_F(TreeCommandsTest, RenamingACategoryInPlace)
{
    // Per case: the expected labels and library names (equal here), whether an error box is shown,
    // and whether the document is modified. A name is refused if it equals another's after
    // trimming blanks ("  Books "); a name differing only in case is allowed. Keeping the own name
    // still counts as modified, a trailing blank is kept, and empty, blank or Escape change
    // nothing.
    struct Case {
        const char* name;
        QString typed;
        Qt::Key key;
        QStringList after;  // labels, and the library's names in list order
        bool message;
        bool modified;
    } const cases[] = {
        {"another's name", "Books", Qt::Key_Return, {"Books", "Music"}, true, false},
        {"another's name with blanks", "  Books ", Qt::Key_Return, {"Books", "Music"}, true, false},
        {"another's name in another case", "books", Qt::Key_Return, {"Books", "books"}, false, true},
        {"its own name", "Music", Qt::Key_Return, {"Books", "Music"}, false, true},
        {"a trailing blank kept", "Jazz ", Qt::Key_Return, {"Books", "Jazz "}, false, true},
        {"keeps its place", "Art", Qt::Key_Return, {"Books", "Art"}, false, true},
        {"empty", "", Qt::Key_Return, {"Books", "Music"}, false, false},
        {"blank", "   ", Qt::Key_Return, {"Books", "Music"}, false, false},
        {"escape", "Jazz", Qt::Key_Escape, {"Books", "Music"}, false, false},
    };
    ASSERT_TRUE(Start());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file per case (shelf1.kvl, shelf2.kvl and so on), so no case sees an earlier
        // case's rename.
        const QString file = WriteLibrary(QStringLiteral("shelf%1.kvl").arg(++n), u"Shelf",
                                          {{u"Books", {}}, {u"Music", {{u"m", u"/x"}}}});
        ASSERT_TRUE(app->OpenDocumentFile(file));
        Settle();
        // Messages are cleared so each case counts only its own.
        seams.messages.clear();
        Rename(CategoryItem("Music"), c.typed, c.key);
        EXPECT_EQ(Labels(Root()), c.after);
        EXPECT_EQ(CategoryNames(Model()), c.after);
        EXPECT_EQ(ActiveDocument()->IsModified(), c.modified);
        if (c.message) {
            ASSERT_EQ(seams.messages.size(), 1);
            EXPECT_EQ(seams.messages[0].text, kDuplicateMessage);
            EXPECT_EQ(seams.messages[0].caption, "Karvello");
            EXPECT_EQ(seams.messages[0].kind, MsgKind::Error);
        } else {
            EXPECT_TRUE(seams.messages.isEmpty());
        }
        // The entries follow the renamed category, found by its new name. (A left
        // click on the selected item would begin another edit.)
        List()->ShowCategory(nullptr);
        // Music has one entry, so one row under c.after[1] shows the entries stayed with the
        // category under its new or kept name.
        RightClick(CategoryItem(c.after[1]));
        EXPECT_EQ(List()->GetRows()->rowCount(), 1);
    }

    // Each edit shows the message once, the next edit again.
    seams.messages.clear();
    // The flag is off after a shown message and the next edit arms it again, so two refused
    // renames give two messages.
    Rename(CategoryItem("Books"), "Music");
    EXPECT_FALSE(g_bDuplicateWarningArmed);
    Rename(CategoryItem("Books"), "Music");
    EXPECT_EQ(seams.messages.size(), 2);
    EXPECT_EQ(Labels(Root()), QStringList({"Books", "Music"}));
}

TEST_F(TreeCommandsTest, RenamingTheLibrary)
{
    ASSERT_TRUE(Start());
    // The list's edit dialogs show the library's name in their titles.
    RightClick(Root(), "Library.AddCategory");
    // A category, a file and the authors dialog (opened from the list's popup) are set up so the
    // dialog's title can follow each rename.
    seams.chosenFiles = {{"/docs/a.txt"}};
    RightClick(CategoryItem("Category1"), "Category.AddFile");
    seams.menuChoices = {"Entry.EditAuthors"};
    QTest::mouseClick(List()->viewport(), Qt::RightButton, {},
                      List()->visualRect(List()->GetRows()->index(0, 0)).center());
    Settle();
    // The MDI area's tab bar; its first tab shows this window's title.
    auto* tabs = MainFrame()->GetMdiArea()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);

    // Blank input and Escape keep the last name and leave the document unmodified. Leading and
    // trailing blanks are kept, and & and [*] appear in the titles as typed.
    struct Case {
        const char* name;
        QString typed;
        Qt::Key key;
        QString libraryName;
        bool modified;
    } const cases[] = {
        {"a new name", "My Books", Qt::Key_Return, "My Books", true},
        {"blank", "   ", Qt::Key_Return, "My Books", false},
        {"escape", "Other", Qt::Key_Escape, "My Books", false},
        {"blanks kept", " Spaced ", Qt::Key_Return, " Spaced ", true},
        {"marks shown as typed", "Tom & Jerry [*]", Qt::Key_Return, "Tom & Jerry [*]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveDocument()->SetModifiedFlag(false);
        Rename(Root(), c.typed, c.key);
        EXPECT_EQ(Model().name, c.libraryName.toStdU16String());
        EXPECT_EQ(Root()->text(0), c.libraryName);
        EXPECT_EQ(ActiveFrame()->windowTitle(), c.libraryName);
        // The tab shows "&" itself, not as a shortcut mark.
        EXPECT_EQ(tabs->tabText(0), QString(c.libraryName).replace("&", "&&"));
        EXPECT_EQ(ActiveDocument()->IsModified(), c.modified);
        // Read from the native window, so the check covers the title the window system is given,
        // not only the widget's string.
        EXPECT_EQ(List()->m_dlgAuthors.windowHandle()->title(), c.libraryName + "-Editing authors");
    }

    // The control's own way: a click on the label of the selected item (the root,
    // which the right presses selected) begins an edit once a double click is ruled out.
    QStyleHints* hints = QGuiApplication::styleHints();
    // The double-click interval is set to 1 ms so the edit on click starts almost at once. The
    // editor is polled for up to 100 waits of 2 ms, and the interval is restored before any check.
    // The flag is cleared first, so finding it set shows that the edit began.
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(1);
    g_bDuplicateWarningArmed = false;
    ClickItem(Root());
    for (int i = 0; i < 100 && !Editor(); ++i)
        QTest::qWait(2);
    hints->setMouseDoubleClickInterval(interval);
    EXPECT_TRUE(g_bDuplicateWarningArmed);
    TypeIntoEditor("Clicked", Qt::Key_Return);
    EXPECT_EQ(Model().name, u"Clicked");
    // The authors dialog's title follows both an edit begun by a click and a rename from the
    // popup.
    EXPECT_EQ(List()->m_dlgAuthors.windowTitle(), "Clicked-Editing authors");
    Rename(Root(), "Last");
    EXPECT_EQ(List()->m_dlgAuthors.windowTitle(), "Last-Editing authors");
}

TEST_F(TreeCommandsTest, AddNewFileTakesTheLocationFromHowTheFilesWerePicked)
{
    ASSERT_TRUE(Start());
    RightClick(Root(), "Library.AddCategory");
    kvl::Category* category = Find("Category1");

    // One file gives its folder with a trailing separator, several give the bare folder, and the
    // root folder is "/" either way; location and name are stored apart. A file already in the
    // category, under either form of its folder, is not added again, yet the document is still
    // marked modified. Only a cancelled dialog leaves it unmodified.
    struct Case {
        const char* name;
        QStringList chosen;  // empty: cancelled
        QStringList added;   // "location|name"
        bool modified;
    } const cases[] = {
        {"alone: the folder with its separator", {"/docs/report.pdf"}, {"/docs/|report.pdf"}, true},
        {"a file named as its folder", {"/data/data"}, {"/data/|data"}, true},
        {"several: the bare folder", {"/docs/a.txt", "/docs/b.txt"}, {"/docs|a.txt", "/docs|b.txt"}, true},
        {"the same again: nothing added, still modified", {"/docs/a.txt", "/docs/b.txt"}, {}, true},
        // The same file, whether picked alone or with others, is one entry.
        {"alone before, among others now", {"/docs/report.pdf", "/docs/a.txt"}, {}, true},
        {"among others before, alone now", {"/docs/b.txt"}, {}, true},
        {"several in the root folder", {"/x.txt", "/y.txt"}, {"/|x.txt", "/|y.txt"}, true},
        {"alone in the root folder", {"/z.txt"}, {"/|z.txt"}, true},
        {"cancelled", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveDocument()->SetModifiedFlag(false);
        // The list is emptied and the entries noted before each case; the new entries are found by
        // removing the old ones.
        List()->ShowCategory(nullptr);
        const QStringList before = Entries(category);
        seams.chosenFiles = {c.chosen};
        seams.fileRequests.clear();
        RightClick(CategoryItem("Category1"), "Category.AddFile");

        // Exactly one file request per add, carrying its title, filter and multi-select mode.
        ASSERT_EQ(seams.fileRequests.size(), 1);
        EXPECT_EQ(seams.fileRequests[0].title, "Select your Files");
        EXPECT_EQ(seams.fileRequests[0].filter, "All Files (*)");
        EXPECT_EQ(seams.fileRequests[0].mode, FileDialogRequest::Mode::OpenMany);
        QStringList added = Entries(category);
        for (const QString& entry : before)
            added.removeOne(entry);
        // Expected locations are converted to native separators. Both lists are sorted, since the
        // order of new entries is not what is checked here.
        QStringList expected;
        for (const QString& entry : c.added)
            expected.append(QDir::toNativeSeparators(entry));
        added.sort();
        expected.sort();
        EXPECT_EQ(added, expected);
        EXPECT_EQ(ActiveDocument()->IsModified(), c.modified);
        // The press showed the category; adding shows it again with the new rows.
        EXPECT_EQ(List()->m_pCategory, category);
        EXPECT_EQ(List()->GetRows()->rowCount(), Entries(category).size());
    }

    // An item whose label names no category: nothing added, the list left alone,
    // the library still marked modified.
    CategoryItem("Category1")->setText(0, "Nothing");
    List()->ShowCategory(nullptr);
    ActiveDocument()->SetModifiedFlag(false);
    const QStringList before = Entries(category);
    seams.chosenFiles = {{"/docs/new.txt"}};
    RightClick(CategoryItem("Nothing"), "Category.AddFile");
    // Category1 no longer matches the label, so its entries stay as they were and the list shows
    // nothing.
    EXPECT_EQ(Entries(category), before);
    EXPECT_EQ(List()->m_pCategory, nullptr);
    EXPECT_TRUE(ActiveDocument()->IsModified());
}

TEST_F(TreeCommandsTest, HyperlinksGoToTheCategoryTheirDialogWasOpenedFor)
{
    ASSERT_TRUE(Start());
    RightClick(Root(), "Library.AddCategory");
    RightClick(Root(), "Library.AddCategory");
    kvl::Category* first = Find("Category1");
    kvl::Category* second = Find("Category2");

    // The first opening shows "<library>(<category>)-Add new hyperlink" as its title, with both
    // fields empty.
    RightClick(CategoryItem("Category1"), "Category.AddHyperlink");
    ASSERT_TRUE(LinkDialog().isVisible());
    EXPECT_EQ(LinkDialog().windowTitle(), "Untitled Library1(Category1)-Add new hyperlink");
    EXPECT_EQ(LinkDialog().findChild<QLineEdit*>("IDC_LINK")->text(), "");
    EXPECT_EQ(LinkDialog().findChild<QLineEdit*>("IDC_LINK_NAME")->text(), "");

    // Expected entries of Category1, newest first. The same address and name twice give one entry,
    // a new name makes a second, and an empty name is allowed. Each confirm marks the document
    // modified, even the repeat.
    struct Case {
        const char* name;
        QString link;
        QString linkName;
        QStringList entries;  // of Category1 afterwards
    } const cases[] = {
        {"a hyperlink", "https://a.example", "A", {"url:https://a.example|A"}},
        {"the same again", "https://a.example", "A", {"url:https://a.example|A"}},
        {"the same address, another name", "https://a.example", "B",
         {"url:https://a.example|A", "url:https://a.example|B"}},
        {"no name", "https://e.example", "",
         {"url:https://e.example|", "url:https://a.example|A", "url:https://a.example|B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveDocument()->SetModifiedFlag(false);
        RightClick(CategoryItem("Category1"), "Category.AddHyperlink");
        ConfirmLink(c.link, c.linkName);
        EXPECT_FALSE(LinkDialog().isVisible());
        EXPECT_EQ(Entries(first), c.entries);
        EXPECT_TRUE(ActiveDocument()->IsModified());
        EXPECT_EQ(List()->m_pCategory, first);
        EXPECT_EQ(List()->GetRows()->rowCount(), c.entries.size());
    }

    // Right-clicking another category while the dialog is open changes nothing of
    // where the hyperlink goes, nor does renaming the library change the title.
    RightClick(CategoryItem("Category1"), "Category.AddHyperlink");
    // The dialog keeps the category and title it was opened with: pressing another category
    // meanwhile, or renaming the library to Web, changes neither.
    RightClick(CategoryItem("Category2"));
    Rename(Root(), "Web");
    EXPECT_EQ(LinkDialog().windowTitle(), "Untitled Library1(Category1)-Add new hyperlink");
    ConfirmLink("https://c.example", "C");
    EXPECT_TRUE(Entries(first).contains("url:https://c.example|C"));
    EXPECT_TRUE(Entries(second).isEmpty());
    EXPECT_EQ(List()->m_pCategory, first);

    // The category deleted while its dialog is open: nothing is added anywhere.
    RightClick(CategoryItem("Category2"), "Category.AddHyperlink");
    // The target is deleted and a new Category2 is added under the same name. The link goes
    // nowhere, so the library is not modified.
    EXPECT_EQ(LinkDialog().windowTitle(), "Web(Category2)-Add new hyperlink");
    RightClick(CategoryItem("Category2"), "Category.Delete");
    RightClick(Root(), "Library.AddCategory");  // a new Category2, another category
    ActiveDocument()->SetModifiedFlag(false);
    const QStringList before = Entries(first);
    ConfirmLink("https://d.example", "D");
    EXPECT_EQ(Entries(first), before);
    EXPECT_TRUE(Entries(Find("Category2")).isEmpty());
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

TEST_F(TreeCommandsTest, AddingSaysWhatIsAlsoInAnotherCategory)
{
    ASSERT_TRUE(Start());
    RightClick(Root(), "Library.AddCategory");
    RightClick(Root(), "Library.AddCategory");
    QStatusBar* status = MainFrame()->statusBar();
    RightClick(CategoryItem("Category1"), "Category.AddHyperlink");
    ConfirmLink("http://example.org/song", "Song");
    EXPECT_EQ(status->currentMessage(), "");
    RightClick(CategoryItem("Category2"), "Category.AddHyperlink");
    ConfirmLink("https://www.example.org/song/", "Tune");
    EXPECT_EQ(status->currentMessage(), "1 added; it is also in Category1");

    status->clearMessage();
    seams.chosenFiles = {{"/docs/a.txt", "/docs/b.txt"}};
    RightClick(CategoryItem("Category1"), "Category.AddFile");
    EXPECT_EQ(status->currentMessage(), "");
    // a.txt is already in Category1 and c.txt is not: 2 added, 1 of them also elsewhere.
    seams.chosenFiles = {{"/docs/a.txt", "/docs/c.txt"}};
    RightClick(CategoryItem("Category2"), "Category.AddFile");
    EXPECT_EQ(status->currentMessage(), "2 added; 1 of them also in Category1");
    seams.chosenFiles = {{"/docs/b.txt"}};  // alone: its folder with a separator, the same file
    RightClick(CategoryItem("Category2"), "Category.AddFile");
    EXPECT_EQ(status->currentMessage(), "1 added; it is also in Category1");
}

TEST_F(TreeCommandsTest, ASessionOfEditsSurvivesASaveAndANewReading)
{
    ASSERT_TRUE(Start());
    // The library name, a file name and a link carry <, >, & and quotes, which must come back
    // unchanged from the saved file.
    Rename(Root(), "Home <Library> \"1\"");
    for (int i = 0; i < 3; ++i)
        RightClick(Root(), "Library.AddCategory");
    Rename(CategoryItem("Category1"), "Zed");  // out of order in the library now
    // Two lists for the two Add File dialogs, used in order: report.pdf alone, then two files
    // together.
    seams.chosenFiles = {{"/docs/report.pdf"}, {"/docs/a.txt", "/docs/b <2>.txt"}};
    RightClick(CategoryItem("Zed"), "Category.AddFile");
    RightClick(CategoryItem("Zed"), "Category.AddFile");
    for (const auto& [link, name] : {std::pair{"https://e.example", ""},
                                     std::pair{"https://q.example/?a=1&b=<2>", "say \"hi\""}}) {
        RightClick(CategoryItem("Category2"), "Category.AddHyperlink");
        ConfirmLink(link, name);
    }
    RightClick(CategoryItem("Category3"), "Category.Delete");
    // 1 library line, 2 categories (Category2, and Zed, which was Category1; Category3 was
    // deleted), 3 files in Zed and 2 hyperlinks in Category2.
    const QStringList before = Dump(Model());
    ASSERT_EQ(before.size(), 1 + 2 + 3 + 2);

    const QString path = TempPath("session.kvl");
    // The new library has no file yet, so Save asks for one, and `path` answers.
    seams.chosenFiles = {{path}};
    Command("File.Save");
    ASSERT_FALSE(ActiveDocument()->IsModified());
    Command("File.Close");
    ASSERT_EQ(FrameCount(), 0);
    ASSERT_TRUE(app->OpenDocumentFile(path));
    Settle();
    EXPECT_EQ(Dump(Model()), before);
    // Read anew, the tree shows Category2 before Zed, although the session showed Zed first.
    EXPECT_EQ(Labels(Root()), QStringList({"Category2", "Zed"}));
}

TEST_F(TreeCommandsTest, ACategoryDeletedInOneWindowIsNoLongerShownInAnother)
{
    ASSERT_TRUE(Start());
    RightClick(Root(), "Library.AddCategory");
    CChildFrame* first = ActiveFrame();
    ASSERT_TRUE(Command("Window.New"));
    CChildFrame* second = ActiveFrame();
    ASSERT_NE(second, first);
    // The second window's tree starts with the root alone; its new category takes
    // the same name, and both windows' items then stand for the first of the two.
    RightClick(Root(), "Library.AddCategory");
    seams.chosenFiles = {{"/docs/a.txt"}};
    RightClick(CategoryItem("Category1"), "Category.AddFile");
    // The second window's list shows the library's head category, the first of the two named
    // Category1.
    kvl::Category* shown = List(second)->m_pCategory;
    ASSERT_EQ(shown, Model().categories.head);
    ASSERT_EQ(List(second)->GetRows()->rowCount(), 1);

    // Back in the first window, its Category1 item stands for that same head category. Deleting it
    // leaves the other Category1 and empties the second window's list.
    MainFrame()->GetMdiArea()->setActiveSubWindow(first);
    Settle();
    ASSERT_EQ(ActiveFrame(), first);
    RightClick(CategoryItem("Category1"), "Category.Delete");
    EXPECT_EQ(CategoryNames(Model()), QStringList({"Category1"}));
    EXPECT_NE(Model().categories.head, shown);
    EXPECT_EQ(List(second)->m_pCategory, nullptr);
    EXPECT_EQ(List(second)->GetRows()->rowCount(), 0);
}

TEST_F(TreeCommandsTest, ACategoryDeletedByMistakeComesBackWithItsEntries)
{
    const QString path = WriteLibrary("home.kvl", u"Home",
                                      {{u"Books", {{u"b.txt", u"/b"}}},
                                       {u"Music", {{u"one.mp3", u"/m"}, {u"two.mp3", u"/m"}}},
                                       {u"Zed", {}}});
    ASSERT_TRUE(Start({path}));
    Settle();
    // The shared undo and redo actions: their texts name the next step, and are plain when there
    // is none.
    QAction* undo = Action("Edit.Undo");
    QAction* redo = Action("Edit.Redo");
    EXPECT_EQ(undo->text(), "&Undo\tCtrl+Z");
    EXPECT_FALSE(undo->isEnabled());

    RightClick(CategoryItem("Music"), "Category.Delete");
    EXPECT_EQ(Labels(Root()), QStringList({"Books", "Zed"}));
    EXPECT_EQ(CategoryNames(Model()), QStringList({"Books", "Zed"}));
    EXPECT_TRUE(ActiveDocument()->IsModified());
    EXPECT_EQ(undo->text(), "&Undo Delete Category \"Music\"\tCtrl+Z");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo\tCtrl+Y");
    EXPECT_FALSE(redo->isEnabled());

    // Checks tree labels and library names together, since undo must restore both, plus the
    // modified flag, all traced under the step's name.
    const auto shownAfter = [this](const char* step, const QStringList& labels, bool modified) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Labels(Root()), labels);
        EXPECT_EQ(CategoryNames(Model()), labels);
        EXPECT_EQ(ActiveDocument()->IsModified(), modified);
    };
    const QStringList all = {"Books", "Music", "Zed"};
    // Ctrl+Z restores Music with its entries. Being back at the state read from the file, the
    // document is unmodified again.
    QTest::keyClick(Tree(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    shownAfter("Ctrl+Z", all, false);
    EXPECT_EQ(undo->text(), "&Undo\tCtrl+Z");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo Delete Category \"Music\"\tCtrl+Y");
    EXPECT_TRUE(redo->isEnabled());
    ClickItem(CategoryItem("Music"));
    // The list shows the entries in reverse of the order written, two.mp3 before one.mp3, both
    // here and after the save and new reading.
    EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"two.mp3", "one.mp3"}));

    // Redo deletes Music again, so the list that showed it is emptied. Alt+Backspace undoes and
    // Ctrl+Shift+Z redoes as well.
    QTest::keyClick(Tree(), Qt::Key_Y, Qt::ControlModifier);
    Settle();
    shownAfter("Ctrl+Y", {"Books", "Zed"}, true);
    EXPECT_EQ(List()->GetRows()->rowCount(), 0);
    QTest::keyClick(Tree(), Qt::Key_Backspace, Qt::AltModifier);
    Settle();
    shownAfter("Alt+Backspace", all, false);
    QTest::keyClick(Tree(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    shownAfter("Ctrl+Shift+Z", {"Books", "Zed"}, true);

    // What is saved is the library as shown.
    Command("Edit.Undo");
    // After the last undo, saving and reading the file again gives back Music and its entries.
    Command("File.Save");
    Command("File.Close");
    ASSERT_TRUE(app->OpenDocumentFile(path));
    Settle();
    EXPECT_EQ(Labels(Root()), all);
    ClickItem(CategoryItem("Music"));
    EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"two.mp3", "one.mp3"}));
}

TEST_F(TreeCommandsTest, UndoingBackToTheSavedLibraryLeavesItUnmodified)
{
    ASSERT_TRUE(Start());
    RightClick(Root(), "Library.AddCategory");
    RightClick(Root(), "Library.AddCategory");
    const QString path = TempPath("saved.kvl");
    seams.chosenFiles = {{path}};
    // Saved after two adds, so the saved state is one point in the undo history.
    Command("File.Save");
    ASSERT_FALSE(ActiveDocument()->IsModified());

    // Undoing away from the saved point marks the document modified; redoing back to it clears the
    // flag.
    Command("Edit.Undo");
    EXPECT_EQ(Labels(Root()), QStringList({"Category1"}));
    EXPECT_TRUE(ActiveDocument()->IsModified());
    Command("Edit.Redo");
    EXPECT_EQ(Labels(Root()), QStringList({"Category1", "Category2"}));
    EXPECT_FALSE(ActiveDocument()->IsModified());
    // Undo texts name the category as it was before the step, so the rename shows the old name
    // Category2. After the delete is undone, the rename is the next undo and the delete the next
    // redo.
    Rename(CategoryItem("Category2"), "A & B");
    EXPECT_EQ(Action("Edit.Undo")->text(),
              "&Undo Rename Category \"Category2\"\tCtrl+Z");
    RightClick(CategoryItem("Category1"), "Category.Delete");
    EXPECT_EQ(Action("Edit.Undo")->text(),
              "&Undo Delete Category \"Category1\"\tCtrl+Z");
    Command("Edit.Undo");
    EXPECT_EQ(Action("Edit.Undo")->text(),
              "&Undo Rename Category \"Category2\"\tCtrl+Z");
    EXPECT_EQ(Action("Edit.Redo")->text(),
              "&Redo Delete Category \"Category1\"\tCtrl+Y");
    // Undoing the rename returns to the saved state, which is unmodified.
    Command("Edit.Undo");
    EXPECT_EQ(Labels(Root()), QStringList({"Category1", "Category2"}));
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // A new edit after an undo leaves the saved state out of reach.
    Command("Edit.Undo");
    RightClick(Root(), "Library.AddCategory");
    EXPECT_TRUE(ActiveDocument()->IsModified());
    // The add drops the redo steps. Undoing it lands one step before the saved state, so the
    // document stays modified.
    EXPECT_FALSE(Action("Edit.Redo")->isEnabled());
    Command("Edit.Undo");
    EXPECT_TRUE(ActiveDocument()->IsModified());

    // Reading a file into the window leaves nothing to undo.
    Command("Edit.Redo");
    // The redo leaves unsaved changes, so opening asks to save them. No discards them, and the
    // active window then shows the saved file with an empty history.
    seams.answers = {MsgAnswer::No};  // do not save the changes
    seams.chosenFiles = {{path}};
    Command("File.Open");
    EXPECT_EQ(Labels(Root()), QStringList({"Category1", "Category2"}));
    EXPECT_FALSE(ActiveDocument()->IsModified());
    EXPECT_FALSE(Action("Edit.Undo")->isEnabled());
    EXPECT_EQ(Action("Edit.Undo")->text(), "&Undo\tCtrl+Z");
    EXPECT_FALSE(Action("Edit.Redo")->isEnabled());
}

TEST_F(TreeCommandsTest, UndoFollowsTheActiveLibraryAndEveryWindowOnIt)
{
    ASSERT_TRUE(Start());
    QAction* undo = Action("Edit.Undo");
    RightClick(Root(), "Library.AddCategory");
    CChildFrame* first = ActiveFrame();
    ASSERT_TRUE(Command("Window.New"));
    CChildFrame* second = ActiveFrame();
    ASSERT_NE(second, first);
    EXPECT_TRUE(undo->isEnabled());
    // A new document has its own empty history, so undo is disabled while its window is active.
    ASSERT_TRUE(Command("File.New"));
    CChildFrame* fresh = ActiveFrame();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo\tCtrl+Z");

    // The second window is on the first library, so undo offers its add. Undoing there empties the
    // first window's tree as well, and redo refills both.
    MainFrame()->GetMdiArea()->setActiveSubWindow(second);
    Settle();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo Add Category \"Category1\"\tCtrl+Z");
    Command("Edit.Undo");
    EXPECT_EQ(Labels(Tree(first)->m_hRootItem), QStringList());
    EXPECT_EQ(Model().categories.head, nullptr);
    Command("Edit.Redo");
    EXPECT_EQ(Labels(Tree(first)->m_hRootItem), QStringList({"Category1"}));
    EXPECT_EQ(Labels(Root()), QStringList({"Category1"}));

    // The library with edits closed last, nothing is left to undo.
    MainFrame()->GetMdiArea()->setActiveSubWindow(fresh);
    Settle();
    // Closing the fresh library asks nothing, since it is unmodified. The next close asks about
    // the first library, answered No, and closes both its windows, as zero frames after two closes
    // show.
    Command("File.Close");
    seams.answers = {MsgAnswer::No};
    Command("File.Close");
    ASSERT_EQ(FrameCount(), 0);
    // With no document left, the actions are back to their plain texts.
    EXPECT_EQ(undo->text(), "&Undo\tCtrl+Z");
    EXPECT_EQ(Action("Edit.Redo")->text(), "&Redo\tCtrl+Y");
}

TEST_F(TreeCommandsTest, FilesPickedTogetherAreUndoneTogether)
{
    ASSERT_TRUE(Start());
    RightClick(Root(), "Library.AddCategory");
    seams.chosenFiles = {{"/docs/a.txt", "/docs/b.txt"}};
    // Two files from one dialog form one undo step, named Add Files. Undo removes both, and the
    // next undo step is the category's add; redo brings both back, listed b.txt before a.txt.
    RightClick(CategoryItem("Category1"), "Category.AddFile");
    ASSERT_EQ(List()->GetRows()->rowCount(), 2);
    EXPECT_EQ(Action("Edit.Undo")->text(), "&Undo Add Files\tCtrl+Z");
    Command("Edit.Undo");
    EXPECT_EQ(List()->GetRows()->rowCount(), 0);
    EXPECT_EQ(Entries(Find("Category1")), QStringList());
    EXPECT_EQ(Action("Edit.Undo")->text(), "&Undo Add Category \"Category1\"\tCtrl+Z");
    Command("Edit.Redo");
    EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"b.txt", "a.txt"}));
}

TEST_F(TreeCommandsTest, AKeyGivenToAPopupCommandActsOnTheFocusedTree)
{
    const QString path =
        WriteLibrary("home.kvl", u"Home", {{u"Books", {{u"b.txt", u"/b"}}}, {u"Music", {{u"m.mp3", u"/m"}}}});
    ASSERT_TRUE(Start({path}));
    // The Keyboard page offers the popups' commands, which have no key at first.
    Command("View.Customize");
    // Category.Delete starts with no key. The assigned key then appears in the action's text in
    // its native form.
    CustomizeDialog* dialog = MainFrame()->GetCustomizeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Pages()->setCurrentIndex(2);
    dialog->SelectKeyCommand("Category.Delete");
    EXPECT_TRUE(dialog->CurrentKeys().isEmpty());
    dialog->SetNewKey(QKeySequence("Ctrl+Shift+D"));
    dialog->AssignKey();
    dialog->close();
    Settle();
    EXPECT_EQ(Action("Category.Delete")->text(),
              "Delete This Category\t" + QKeySequence("Ctrl+Shift+D").toString(QKeySequence::NativeText));

    // On the library's item it does nothing; on a category it deletes that one.
    MainFrame()->activateWindow();
    // The main window is made active so the key presses reach the shortcut on the focused tree.
    QApplication::setActiveWindow(MainFrame());
    // With the root current, the key finds no category and the labels stay; with Music current, it
    // deletes Music.
    ClickItem(Root());
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(Labels(Root()), QStringList({"Books", "Music"}));
    ClickItem(CategoryItem("Music"));
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(Labels(Root()), QStringList({"Books"}));
    EXPECT_EQ(CategoryNames(Model()), QStringList({"Books"}));

    // Ctrl+Z on the tree brings Music back with its entry.
    QTest::keyClick(Tree(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Labels(Root()), QStringList({"Books", "Music"}));
    ClickItem(CategoryItem("Music"));
    EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"m.mp3"}));

    // The list's commands act on its current row.
    MainFrame()->GetActions()->SetKeys("Entry.Delete", {QKeySequence("Ctrl+Shift+E")});
    // Entry.Delete gets its key directly through the action manager. A left click makes row 0
    // current, and the key deletes that entry from the list and from the category.
    CKVLListView* list = List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->GetRows()->index(0, 0)).center());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(list->GetRows()->rowCount(), 0);
    EXPECT_EQ(Find("Music")->entries.head, nullptr);
}
