// The Find pane in the running program, and the panes of two windows on one library
// following what the document announces.
#include "ProgramFixture.h"

#include "app/BarManager.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"
#include "views/FindPane.h"
#include "views/FindResultsModel.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableView>
#include <QTest>

namespace {

// "Category/Name" of every result row, top to bottom.
QStringList Rows(const FindPane* pane)
{
    QStringList rows;
    const FindResultsModel* model = pane->Results();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->text(row, FindResultsModel::CategoryColumn) + "/"
                    + model->text(row, FindResultsModel::NameColumn));
    return rows;
}

} // namespace

class FindPaneTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The one file that is opened exists.
        QDir().mkpath(TempPath("music"));
        QFile(TempPath("music/Dune Suite")).open(QIODevice::WriteOnly);
        music = QDir::toNativeSeparators(TempPath("music")).toStdU16String();
        library = WriteLibrary("home.kvl", u"Home",
                               {{u"Books", {{u"Dune", u"/books"}, {u"Emma", u"/books"}}},
                                {u"Music", {{u"Dune Suite", music.c_str()}, {u"Dûne live", u"https://radio.example", true}}},
                                {u"Papers", {{u"Notes", u"/papers/dune"}}}});
        ASSERT_TRUE(Start({library}));
        Settle();
    }

    void Type(const QString& text)
    {
        pane->Field()->clear();
        QTest::keyClicks(pane->Field(), text);
    }

    std::u16string music;
    QString library;
    FindPane* pane = nullptr;  // made when first shown
};

TEST_F(FindPaneTest, CtrlFShowsThePaneListedWithTheBarsAndKeptForTheNextRun)
{
    // Not shown at first (nor made: starting does not wait for it); bars_test sees it listed.
    EXPECT_EQ(MainFrame()->findChild<QDockWidget*>(QStringLiteral("FindPane")), nullptr);

    MainFrame()->activateWindow();
    QTest::keyClick(MainFrame(), Qt::Key_F, Qt::ControlModifier);
    Settle();
    auto* dock = MainFrame()->findChild<QDockWidget*>(QStringLiteral("FindPane"));
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    pane = MainFrame()->GetFindPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->Field()->hasFocus());

    // The next run shows it where the last one left it.
    MainFrame()->close();
    app->ExitInstance();
    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
    ASSERT_TRUE(Start());
    EXPECT_TRUE(MainFrame()->GetFindPane()->parentWidget()->isVisible());
}

TEST_F(FindPaneTest, ResultsShowOpenAndFollowEveryChange)
{
    ASSERT_TRUE(Command("Edit.Find"));
    pane = MainFrame()->GetFindPane();
    // Every word, in any field, case and accents aside, from every category.
    Type("DUNE");
    EXPECT_EQ(Rows(pane), QStringList({"Books/Dune", "Music/Dune Suite", "Music/Dûne live", "Papers/Notes"}));
    Type("dune  suite");
    EXPECT_EQ(Rows(pane), QStringList({"Music/Dune Suite"}));
    Type("dune");

    // A click shows the entry in the tree and the list; Enter opens it.
    QTableView* results = pane->ResultList();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      results->visualRect(pane->Results()->index(1, 1)).center());
    Settle();
    EXPECT_EQ(Tree()->currentItem()->text(0), "Music");
    const int shown = List()->selectionModel()->currentIndex().row();
    EXPECT_EQ(List()->GetRows()->text(shown, EntryTableModel::NameColumn), "Dune Suite");
    QTest::keyClick(results, Qt::Key_Return);
    ASSERT_EQ(seams.opened.size(), 1);
    EXPECT_EQ(seams.opened[0].toLocalFile(), TempPath("music/Dune Suite"));
    const QPoint live = results->visualRect(pane->Results()->index(2, 1)).center();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, live);  // a double-click's first press
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, live);
    EXPECT_EQ(seams.addresses, QStringList({"https://radio.example"}));

    // An entry deleted with the list's command.
    ClickItem(CategoryItem("Books"));
    List()->m_nHitItem = List()->GetRows()->RowOf(ActiveDocument()->m_library.categories.head->entries.head);
    List()->OnDeleteEntry();
    EXPECT_EQ(Rows(pane), QStringList({"Music/Dune Suite", "Music/Dûne live", "Papers/Notes"}));

    // A category renamed, then deleted, in the tree.
    CKarvelloDoc* document = ActiveDocument();
    document->RenameCategory(document->m_library.categories.FindByName(u"Music"), u"Soundtracks");
    EXPECT_EQ(Rows(pane), QStringList({"Soundtracks/Dune Suite", "Soundtracks/Dûne live", "Papers/Notes"}));
    Tree()->m_hContextItem = CategoryItem("Soundtracks");
    Tree()->OnDeleteCategory();
    EXPECT_EQ(Rows(pane), QStringList({"Papers/Notes"}));

    // Entries added and changed.
    seams.chosenFiles.append({QDir::toNativeSeparators(TempPath("Dune Messiah.txt"))});
    Tree()->m_hContextItem = CategoryItem("Books");
    Tree()->OnAddFile();
    Settle();
    EXPECT_EQ(Rows(pane), QStringList({"Books/Dune Messiah.txt", "Papers/Notes"}));
    kvl::Category* papers = document->m_library.categories.FindByName(u"Papers");
    document->SetEntryText(papers, papers->entries.head, &kvl::FileEntry::location, u"/papers");
    EXPECT_EQ(Rows(pane), QStringList({"Books/Dune Messiah.txt"}));

    // Another library active, then this one again, then read again from its file.
    ASSERT_TRUE(app->OpenDocumentFile(WriteLibrary("other.kvl", u"Other", {{u"Films", {{u"Dune (1984)", u"/films"}}}})));
    Settle();
    EXPECT_EQ(Rows(pane), QStringList({"Films/Dune (1984)"}));
    MainFrame()->GetMdiArea()->activatePreviousSubWindow();
    Settle();
    EXPECT_EQ(Rows(pane), QStringList({"Books/Dune Messiah.txt"}));
    document->SetModifiedFlag(false);
    ASSERT_TRUE(document->OnOpenDocument(library));
    EXPECT_EQ(Rows(pane), QStringList({"Books/Dune", "Music/Dune Suite", "Music/Dûne live", "Papers/Notes"}));
}

TEST_F(FindPaneTest, TwoWindowsOnOneLibraryFollowEachOthersChanges)
{
    ASSERT_TRUE(Command("Window.New"));
    Settle();
    const QList<ChildFrameBase*> frames = MainFrame()->GetFrames();
    ASSERT_EQ(frames.size(), 2);
    auto* first = static_cast<CChildFrame*>(frames[0]);
    auto* second = static_cast<CChildFrame*>(frames[1]);
    CKarvelloDoc* document = ActiveDocument();
    kvl::Category* books = document->m_library.categories.FindByName(u"Books");
    for (CChildFrame* frame : {first, second})
        List(frame)->ShowCategory(books);

    // The first window's commands; the second window follows.
    CKarvelloView* tree = Tree(first);
    tree->OnAddCategory();
    EXPECT_EQ(Labels(Tree(second)->m_hRootItem), QStringList({"Books", "Music", "Papers", "Category1"}));

    CKVLListView* list = List(first);
    list->m_nHitItem = list->GetRows()->RowOf(books->entries.tail);  // Emma
    list->OnDeleteEntry();
    EXPECT_EQ(ListColumn(List(second), EntryTableModel::NameColumn), QStringList({"Dune"}));

    // A change confirmed after a save marks the library modified again.
    document->SetModifiedFlag(false);
    document->SetEntryText(books, books->entries.head, &kvl::FileEntry::artist, u"Frank Herbert");
    EXPECT_EQ(ListColumn(List(second), EntryTableModel::AuthorColumn), QStringList({"Frank Herbert"}));
    EXPECT_TRUE(document->IsModified());

    document->RenameLibrary(u"Shelves");
    EXPECT_EQ(Tree(second)->m_hRootItem->text(0), "Shelves");
    EXPECT_EQ(second->windowTitle(), "Shelves");

    for (int i = 0; i < tree->m_hRootItem->childCount(); ++i) {
        if (tree->m_hRootItem->child(i)->text(0) == "Books")
            tree->m_hContextItem = tree->m_hRootItem->child(i);
    }
    tree->OnDeleteCategory();
    EXPECT_EQ(Labels(Tree(second)->m_hRootItem), QStringList({"Music", "Papers", "Category1"}));
    EXPECT_EQ(List(second)->m_pCategory, nullptr);
    EXPECT_EQ(List(second)->GetRows()->rowCount(), 0);
}
