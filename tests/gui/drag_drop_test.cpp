// Drag and drop in the main window: entries dragged from the list onto a category
// of the tree (moved, or copied with Ctrl), onto another library's category by way
// of its tab, a category onto another library's root, addresses and files dropped
// from other programs, and library files that still open as libraries.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryDrops.h"
#include "views/EntryTableModel.h"
#include "views/EntryTransfer.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace {

constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

// "category: name@location, ..." for each category of the library, in list order.
QStringList Contents(const CKarvelloDoc* document)
{
    QStringList all;
    for (const kvl::Category* c = document->m_library.categories.head; c; c = c->next) {
        QStringList entries;
        for (const kvl::FileEntry* e = c->entries.head; e; e = e->next) {
            entries.append(QString::fromStdU16String(e->name + u"@" + e->location + (e->isUrl ? u" (link)" : u""))
                           + (e->artist.empty() ? QString() : " by " + QString::fromStdU16String(e->artist)));
        }
        all.append(QString::fromStdU16String(c->name) + ": " + entries.join(", "));
    }
    return all;
}

// Data as a file manager or a browser gives it.
std::unique_ptr<QMimeData> Foreign(const QList<QUrl>& urls, const QString& text = {})
{
    auto data = std::make_unique<QMimeData>();
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

class DragDropTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shelf = WriteLibrary("shelf.kvl", u"Shelf",
                             {{u"Songs", {{u"a", u"/m"}, {u"b", u"/m"}, {u"c", u"/m"}}},
                              {u"Other", {{u"b", u"/m"}, {u"x", u"/o"}}}});
        ASSERT_TRUE(Start({shelf}));
    }

    QPoint ItemCenter(const QString& label) const
    {
        return Tree()->visualItemRect(label.isEmpty() ? Tree()->m_hRootItem : CategoryItem(label)).center();
    }
    QPoint RowCenter(int row) const { return List()->visualRect(List()->GetRows()->index(row, 0)).center(); }
    // Shows the category and selects these rows of the list with the mouse.
    void SelectRows(const QString& category, const QList<int>& rows)
    {
        ClickItem(CategoryItem(category));
        for (int i = 0; i < rows.size(); ++i) {
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              RowCenter(rows[i]));
        }
    }
    QString Status() const { return MainFrame()->statusBar()->currentMessage(); }
    // Drags the data over `point` of `target` with `keys` held, as the window system
    // delivers it, and lets go there when the pointer shows that a drop may happen.
    // What the pointer showed: Qt::IgnoreAction when no drop may.
    static Qt::DropAction DragOnto(QWidget* target, QPoint point, const QMimeData* data, Qt::KeyboardModifiers keys = {},
                            Qt::DropActions possible = kCopyOrMove)
    {
        QDragEnterEvent enter(point, possible, data, Qt::LeftButton, keys);
        QApplication::sendEvent(target, &enter);
        // An enter is followed at once by a move, which starts from its answer.
        QDragMoveEvent move(point, possible, data, Qt::LeftButton, keys);
        move.setDropAction(enter.dropAction());
        move.setAccepted(enter.isAccepted());
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(target, &leave);
            return Qt::IgnoreAction;
        }
        QDropEvent drop(QPointF(point), possible, data, Qt::LeftButton, keys);
        drop.setDropAction(move.dropAction());
        QApplication::sendEvent(target, &drop);
        Settle();
        return move.dropAction();
    }

    QString shelf;
};

// Rows c and b of Songs dragged onto Other, which holds b already.
TEST_F(DragDropTest, EntriesDraggedOntoACategoryMoveOrWithCtrlCopy)
{
    struct Case {
        const char* name;
        Qt::KeyboardModifiers keys;
        Qt::DropAction shown;
        QStringList after;
        QStringList songsRows;
        QString status;
    };
    const QStringList before = {"Other: b@/m, x@/o", "Songs: a@/m, b@/m, c@/m"};
    const Case cases[] = {
        {"plain: moved, b stays", {}, Qt::MoveAction, {"Other: b@/m, c@/m, x@/o", "Songs: a@/m, b@/m"}, {"b", "a"},
         "1 entry moved. 1 skipped: already in the category."},
        {"Ctrl: copied", Qt::ControlModifier, Qt::CopyAction, {"Other: b@/m, c@/m, x@/o", "Songs: a@/m, b@/m, c@/m"},
         {"c", "b", "a"}, "1 entry added. 1 skipped: already in the category."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectRows("Songs", {0, 1});
        ASSERT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"c", "b", "a"}));
        const std::unique_ptr<QMimeData> data(List()->DragData());
        ASSERT_TRUE(data);
        EXPECT_EQ(DragOnto(Tree()->viewport(), ItemCenter("Other"), data.get(), c.keys), c.shown);
        EXPECT_EQ(Contents(ActiveDocument()), c.after);
        EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), c.songsRows);
        EXPECT_EQ(Status(), c.status);
        ASSERT_TRUE(Command("Edit.Undo"));
        EXPECT_EQ(Contents(ActiveDocument()), before);
        EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"c", "b", "a"}));
        ASSERT_TRUE(Command("Edit.Redo"));
        EXPECT_EQ(Contents(ActiveDocument()), c.after);
        ASSERT_TRUE(Command("Edit.Undo"));
    }
}

// A press on a selected row starts a drag of the selection only once the pointer
// has gone the drag distance with the button held; before that the press is a
// click that selects that row alone. (Here a drag ends at once: no window system.)
TEST_F(DragDropTest, ADragStartsOnlyAfterTheDragDistance)
{
    const int distance = QApplication::startDragDistance();
    struct Case {
        const char* name;
        int moved;
        QStringList selected;
    };
    const Case cases[] = {
        {"short of the distance: a click", distance - 1, {"c"}},
        {"beyond it: a drag, the selection stays", distance + 5, {"c", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectRows("Songs", {0, 1});
        const QPoint start = RowCenter(0);
        QTest::mousePress(List()->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(List()->viewport(), start + QPoint(c.moved / 2, 0));
        QTest::mouseMove(List()->viewport(), start + QPoint(c.moved, 0));
        QTest::mouseRelease(List()->viewport(), Qt::LeftButton, {}, start + QPoint(c.moved, 0));
        Settle();
        QStringList selected;
        for (const kvl::FileEntry* entry : List()->SelectedEntries())
            selected.append(QString::fromStdU16String(entry->name));
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(Contents(ActiveDocument()), QStringList({"Other: b@/m, x@/o", "Songs: a@/m, b@/m, c@/m"}));
    }
}

TEST_F(DragDropTest, NoDropOnTheEntriesOwnCategoryNorOnTheRoot)
{
    SelectRows("Songs", {0});
    const std::unique_ptr<QMimeData> data(List()->DragData());
    for (QWidget* target : {Tree()->viewport(), List()->viewport()}) {
        const QPoint point = target == List()->viewport() ? RowCenter(1) : ItemCenter("Songs");
        EXPECT_EQ(DragOnto(target, point, data.get()), Qt::IgnoreAction);
    }
    EXPECT_EQ(DragOnto(Tree()->viewport(), ItemCenter(""), data.get()), Qt::IgnoreAction);
    EXPECT_EQ(Contents(ActiveDocument()), QStringList({"Other: b@/m, x@/o", "Songs: a@/m, b@/m, c@/m"}));
    EXPECT_FALSE(Enabled("Edit.Undo"));
}

// Entries dragged over another library's tab bring it forward; dropped on one of
// its categories they are copied, with Shift moved.
TEST_F(DragDropTest, EntriesDraggedToAnotherLibrary)
{
    ActiveDocument()->SetEntryText(ActiveDocument()->m_library.categories.FindByName(u"Songs"),
                                   ActiveDocument()->m_library.categories.FindByName(u"Songs")->entries.head,
                                   &kvl::FileEntry::artist, u"Ann");
    CChildFrame* shelfFrame = ActiveFrame();
    CKarvelloDoc* shelfDocument = ActiveDocument();
    ASSERT_TRUE(app->OpenDocumentFile(WriteLibrary("box.kvl", u"Box", {{u"Films", {{u"z", u"/f"}}}})));
    Settle();
    CChildFrame* boxFrame = ActiveFrame();
    CKarvelloDoc* boxDocument = ActiveDocument();
    QTabBar* tabs = MainFrame()->GetMdiArea()->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);

    struct Case {
        const char* name;
        Qt::KeyboardModifiers keys;
        Qt::DropAction shown;
        QStringList box;
        QStringList shelf;
    };
    const Case cases[] = {
        {"copied", {}, Qt::CopyAction, {"Films: a@/m by Ann, z@/f"}, {"Other: b@/m, x@/o", "Songs: a@/m by Ann, b@/m, c@/m"}},
        {"Shift: moved", Qt::ShiftModifier, Qt::MoveAction, {"Films: a@/m by Ann, z@/f"}, {"Other: b@/m, x@/o", "Songs: b@/m, c@/m"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainFrame()->GetMdiArea()->setActiveSubWindow(shelfFrame);
        Settle();
        SelectRows("Songs", {2});
        const std::unique_ptr<QMimeData> data(List()->DragData());
        // Over Box's tab: Box comes forward, but nothing lands on the tab itself.
        const int boxTab = tabs->currentIndex() == 0 ? 1 : 0;
        EXPECT_EQ(DragOnto(tabs, tabs->tabRect(boxTab).center(), data.get(), c.keys), Qt::IgnoreAction);
        Settle();
        ASSERT_EQ(ActiveFrame(), boxFrame);
        ClickItem(CategoryItem("Films"));
        EXPECT_EQ(DragOnto(Tree()->viewport(), ItemCenter("Films"), data.get(), c.keys), c.shown);
        EXPECT_EQ(Contents(boxDocument), c.box);
        EXPECT_EQ(Contents(shelfDocument), c.shelf);
        EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"z", "a"}));
        ASSERT_TRUE(Command("Edit.Undo"));
        EXPECT_EQ(Contents(boxDocument), QStringList({"Films: z@/f"}));
    }
}

TEST_F(DragDropTest, CategoryDraggedOntoAnotherLibrarysRootIsCopied)
{
    CKarvelloDoc* shelfDocument = ActiveDocument();
    kvl::Category* songs = shelfDocument->m_library.categories.FindByName(u"Songs");
    const std::unique_ptr<QMimeData> data(EntryDrops::CategoryDrag(shelfDocument, songs));
    EXPECT_EQ(DragOnto(Tree()->viewport(), ItemCenter(""), data.get()), Qt::IgnoreAction);  // its own library

    ASSERT_TRUE(app->OpenDocumentFile(WriteLibrary("box.kvl", u"Box", {{u"Songs", {{u"z", u"/f"}}}})));
    Settle();
    ASSERT_FALSE(Tree()->m_hRootItem->isExpanded());
    EXPECT_EQ(DragOnto(Tree()->viewport(), ItemCenter(""), data.get()), Qt::CopyAction);
    EXPECT_TRUE(Tree()->m_hRootItem->isExpanded());  // opened while the drag hovered
    EXPECT_EQ(Contents(ActiveDocument()), QStringList({"Category1: a@/m, b@/m, c@/m", "Songs: z@/f"}));
    EXPECT_EQ(Labels(Tree()->m_hRootItem), QStringList({"Songs", "Category1"}));
    EXPECT_EQ(Status(), "1 category added.");
    EXPECT_EQ(Contents(shelfDocument), QStringList({"Other: b@/m, x@/o", "Songs: a@/m, b@/m, c@/m"}));
    ASSERT_TRUE(Command("Edit.Undo"));
    EXPECT_EQ(Labels(Tree()->m_hRootItem), QStringList({"Songs"}));
}

TEST_F(DragDropTest, EntriesDraggedOutCarryWhatCopyGives)
{
    SelectRows("Songs", {0, 2});
    const std::unique_ptr<QMimeData> data(List()->DragData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->urls(), QList<QUrl>({QUrl::fromLocalFile("/m/c"), QUrl::fromLocalFile("/m/a")}));
    EXPECT_EQ(data->text(), QDir::toNativeSeparators("/m/c") + "\n" + QDir::toNativeSeparators("/m/a"));
    const kvl::Category* songs = ActiveDocument()->m_library.categories.FindByName(u"Songs");
    const std::unique_ptr<QMimeData> copy(EntryTransfer::EntriesData({songs->entries.tail, songs->entries.head}));
    EXPECT_EQ(data->formats(), copy->formats());
    for (const QString& format : copy->formats())
        EXPECT_EQ(data->data(format), copy->data(format)) << format.toStdString();
}

// What a file manager or a browser drops on a category or on the list.
TEST_F(DragDropTest, FilesAndLinksFromOtherPrograms)
{
    const QString file = WriteText("notes.txt", "n");
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).path()) + QDir::separator();
    struct Case {
        const char* name;
        std::unique_ptr<QMimeData> data;
        bool onList;  // else on the tree's Other
        Qt::DropActions possible;
        Qt::DropAction shown;
        QString other;
        QString status;
    };
    Case cases[] = {
        {"a file onto the list", Foreign({QUrl::fromLocalFile(file)}), true, kCopyOrMove, Qt::CopyAction,
         "Other: b@/m, notes.txt@" + folder + ", x@/o", "1 entry added."},
        {"a link onto the category", Foreign({QUrl("https://example.org/page")}, "https://example.org/page"), false,
         Qt::CopyAction | Qt::LinkAction, Qt::CopyAction,
         "Other: b@/m, https://example.org/page@https://example.org/page (link), x@/o", "1 entry added."},
        {"text with a line that is neither", Foreign({}, "www.example.org\nnot a thing\n"), false, Qt::CopyAction,
         Qt::CopyAction, "Other: b@/m, www.example.org@www.example.org (link), x@/o",
         "1 entry added. 1 line not recognised: neither a file nor a web address."},
        {"a browser offering only a link", Foreign({QUrl("https://example.org/")}), false, Qt::LinkAction,
         Qt::LinkAction, "Other: b@/m, https://example.org/@https://example.org/ (link), x@/o", "1 entry added."},
        {"a program offering only a move: refused", Foreign({QUrl::fromLocalFile(file)}), false, Qt::MoveAction,
         Qt::IgnoreAction, "Other: b@/m, x@/o", ""},
        {"nothing to take", Foreign({}, "plain words"), false, kCopyOrMove, Qt::IgnoreAction, "Other: b@/m, x@/o", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickItem(CategoryItem("Other"));
        MainFrame()->statusBar()->clearMessage();
        QWidget* target = c.onList ? List()->viewport() : Tree()->viewport();
        const QPoint point = c.onList ? RowCenter(0) : ItemCenter("Other");
        EXPECT_EQ(DragOnto(target, point, c.data.get(), {}, c.possible), c.shown);
        EXPECT_EQ(Contents(ActiveDocument()).first(), c.other);
        // The list shows Other: its rows run from the greatest name down.
        const QString added = c.other.section(", ", 1, 1).section('@', 0, 0);
        EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn),
                  c.shown == Qt::IgnoreAction ? QStringList({"x", "b"}) : QStringList({"x", added, "b"}));
        EXPECT_EQ(Status(), c.status);
        if (c.shown != Qt::IgnoreAction)
            ASSERT_TRUE(Command("Edit.Undo"));
    }
    EXPECT_EQ(FrameCount(), 1);
}

// A library file dropped on a tree, a list or the window opens as a library.
TEST_F(DragDropTest, LibraryFilesStillOpen)
{
    const QString box = WriteLibrary("box.kvl", u"Box", {{u"Films", {{u"z", u"/f"}}}});
    ClickItem(CategoryItem("Other"));
    const std::unique_ptr<QMimeData> data = Foreign({QUrl::fromLocalFile(box)});
    for (QWidget* target : {static_cast<QWidget*>(Tree()->viewport()), static_cast<QWidget*>(List()->viewport())}) {
        const int frames = FrameCount();
        EXPECT_NE(DragOnto(target, QPoint(5, 5), data.get()), Qt::IgnoreAction);
        EXPECT_EQ(FrameCount(), frames + 1);
        EXPECT_EQ(ActiveDocument()->m_library.name, u"Box");
        EXPECT_EQ(Labels(Tree()->m_hRootItem), QStringList({"Films"}));
        ActiveFrame()->close();
        Settle();
        ClickItem(CategoryItem("Other"));
    }
    EXPECT_EQ(Contents(ActiveDocument()), QStringList({"Other: b@/m, x@/o", "Songs: a@/m, b@/m, c@/m"}));

    // Other files on a list that shows no category go nowhere.
    ClickItem(Tree()->m_hRootItem);
    const std::unique_ptr<QMimeData> notes = Foreign({QUrl::fromLocalFile(WriteText("notes.txt", "n"))});
    EXPECT_EQ(DragOnto(List()->viewport(), QPoint(5, 5), notes.get()), Qt::IgnoreAction);
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_TRUE(seams.messages.isEmpty());
}

} // namespace
