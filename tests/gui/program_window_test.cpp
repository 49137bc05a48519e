// The program as a whole: start-up and the command line, document windows as tabs,
// captions, names of new libraries, menus and their states, recent files, drops.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {

// The texts of a menu's items, "-" for a separator, visible items only.
QStringList Items(const QMenu* menu)
{
    // Hidden actions are skipped so the comparisons below see only what a user sees; each
    // separator shows as "-".
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

// Menu titles in the order they are given, & markers kept.
QStringList Titles(const QList<QMenu*>& menus)
{
    QStringList titles;
    for (const QMenu* menu : menus)
        titles.append(menu->title());
    return titles;
}

} // namespace

TEST_F(ProgramTest, StartsWithOneNewLibraryInATabNamedByTheCounter)
{
    ASSERT_TRUE(Start());
    ASSERT_EQ(FrameCount(), 1);
    // The document title and the window title come from different names: "Karvello1" for the
    // document, "Untitled Library1" for its window, tree root and tab.
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Karvello1");
    EXPECT_EQ(MainFrame()->windowTitle(), "Karvello1 - Karvello");
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Untitled Library1");
    EXPECT_EQ(Tree()->m_hRootItem->text(0), "Untitled Library1");
    EXPECT_EQ(Tree()->topLevelItemCount(), 1);
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // A tab bar inside the MDI area shows the documents are laid out as tabs.
    auto* tabs = MainFrame()->GetMdiArea()->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(0), "Untitled Library1");
    // The tree keeps 230 pixels, the list takes the rest.
    EXPECT_EQ(ActiveFrame()->m_splitter->sizes().first(), 230);
}

TEST_F(ProgramTest, NewLibrariesCountOnOpenedOnesDoNotAndTheCounterWraps)
{
    const QString file = WriteLibrary("shelf.kvl", u"Shelf", {});
    ASSERT_TRUE(Start());
    Command("File.New");
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Untitled Library2");
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Karvello2");

    // Opening a file gives no number: the next new library is 3, not 4.
    ASSERT_TRUE(app->OpenDocumentFile(file));
    Settle();
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Shelf");
    EXPECT_EQ(MainFrame()->windowTitle(), "shelf.kvl - Karvello");

    Command("File.New");
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Untitled Library3");

    // With the counter at 32767 the next title reads -32768, so the counter wraps as a 16-bit
    // signed value; five windows are open: the first, two new ones, the opened file and this one.
    MainFrame()->m_nUntitledLibraryCount = 32767;
    Command("File.New");
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Untitled Library-32768");
    EXPECT_EQ(FrameCount(), 5);
}

TEST_F(ProgramTest, CommandLineFileOpensInsteadOfANewLibrary)
{
    const QString file = WriteLibrary("cli.kvl", u"From the command line", {{u"Art", {}}});
    ASSERT_TRUE(Start({file}));
    ASSERT_EQ(FrameCount(), 1);
    EXPECT_EQ(ActiveFrame()->windowTitle(), "From the command line");
    EXPECT_EQ(ActiveDocument()->GetPathName(), file);
    EXPECT_EQ(Tree()->m_hRootItem->childCount(), 1);
    EXPECT_TRUE(MainFrame()->isVisible());
}

TEST_F(ProgramTest, CommandLineFileThatFailsEndsTheProgramAfterItsMessage)
{
    // A file that is not a library: Start returns false after exactly one message, the main window
    // is never shown and nothing is handed to another instance.
    const QString file = WriteText("broken.kvl", "not a library\n");
    EXPECT_FALSE(Start({file}));
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(seams.messages[0].text, QStringLiteral("Parsing %1 failed.").arg(file));
    EXPECT_EQ(seams.messages[0].caption, "Karvello");
    EXPECT_FALSE(MainFrame()->isVisible());
    EXPECT_FALSE(app->HandedOff());
}

TEST_F(ProgramTest, MenusFollowTheActiveDocument)
{
    ASSERT_TRUE(Start());
    const QStringList recent = {"Recent File"};
    // The menu resource number switches from 130 with a document to 128 without one, as checked
    // after File.Close.
    EXPECT_EQ(MainFrame()->GetMenuResource(), 130);
    const QList<QMenu*> menus = MainFrame()->GetMenus();
    EXPECT_EQ(Titles(menus), QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_EQ(Items(menus[0]),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S",
                           "Save &As...", "-", "&Print...\tCtrl+P", "Print Pre&view",
                           "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(Items(menus[1]), QStringList({"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X",
                                            "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
    EXPECT_EQ(Items(menus[4]), QStringList({"&About Karvello..."}));

    // For each command, whether it is enabled with a document open and after the last one is
    // closed; the edit commands stay disabled in both, and RecentFile1 too, as no file has been
    // opened yet.
    struct {
        const char* id;
        bool withDocument;
        bool withoutDocument;
    } const states[] = {
        {"File.New", true, true},          {"File.Open", true, true},
        {"File.Close", true, false},       {"File.Save", true, false},
        {"File.SaveAs", true, false},     {"File.Print", true, false},
        {"File.PrintPreview", true, false}, {"File.PrintSetup", true, true},
        {"Edit.Undo", false, false},       {"Edit.Redo", false, false},
        {"Edit.Cut", false, false},
        {"Edit.Copy", false, false},       {"Edit.Paste", false, false},
        {"File.RecentFile1", false, false},  {"Window.New", true, false},
        {"View.StatusBar", true, true},   {"Help.About", true, true},
        {"View.Customize", true, true},    {"View.Look.Office2007Blue", true, true},
    };
    for (const auto& state : states)
        EXPECT_EQ(Enabled(state.id), state.withDocument) << state.id;

    // Closing the only document leaves no windows and the shorter menu bar without Edit and
    // Window.
    Command("File.Close");
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(MainFrame()->GetMenuResource(), 128);
    EXPECT_EQ(Titles(MainFrame()->GetMenus()), QStringList({"&File", "&View", "&Help"}));
    EXPECT_EQ(Items(MainFrame()->GetMenus()[0]),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "-", "P&rint Setup...",
                           "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(MainFrame()->windowTitle(), "Karvello");
    for (const auto& state : states)
        EXPECT_EQ(Enabled(state.id), state.withoutDocument) << state.id;

    // The About box runs modally.
    Command("Help.About");
    // The seams record modal dialogs by class name instead of showing them, so the test does not
    // block.
    EXPECT_EQ(seams.modalDialogs, QStringList({"CAboutDlg"}));
}

TEST_F(ProgramTest, RecentFilesKeepTheLastFourAndOpenFromTheMenu)
{
    ASSERT_TRUE(Start());
    QStringList files;
    // Five libraries are opened but the list keeps four: File1 is the newest (lib5), File4 is
    // lib2, and lib1 falls off with no File5.
    for (int i = 1; i <= 5; ++i)
        files.append(WriteLibrary(QStringLiteral("lib%1.kvl").arg(i), u"L", {}));
    for (const QString& file : files)
        ASSERT_TRUE(app->OpenDocumentFile(file));
    QAction* first = MainFrame()->GetActions()->action("File.RecentFile1");
    EXPECT_TRUE(first->text().endsWith("lib5.kvl"));
    // Each recent entry starts with its number as a mnemonic.
    EXPECT_TRUE(first->text().startsWith("&1 "));
    QSettings settings;
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), files[4]);
    EXPECT_EQ(settings.value("Recent File List/File4").toString(), files[1]);
    EXPECT_FALSE(settings.contains("Recent File List/File5"));

    // Opening from the list: a document already open is activated, not read again.
    const int frames = FrameCount();
    // RecentFile4 is lib2, already open: no window is added, it becomes active and moves to the
    // top of the list.
    Command("File.RecentFile4");
    EXPECT_EQ(FrameCount(), frames);
    EXPECT_EQ(ActiveDocument()->GetPathName(), files[1]);
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), files[1]);

    // A file that is gone leaves the list.
    Command("File.Close");
    // The active document is lib2; once closed and its file deleted, RecentFile1 points at a
    // missing file, which gives one message and drops it, so lib5 is first again.
    QFile::remove(files[1]);
    seams.messages.clear();
    Command("File.RecentFile1");
    EXPECT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), files[4]);
}

// The settings file is back-dated a year; reopening the file already first in the list and closing
// again with the same layout must not touch it, compared to the second.
TEST_F(ProgramTest, ReopeningTheLatestFileWithAnUnchangedLayoutLeavesTheSettingsFileAlone)
{
    const QString file = WriteLibrary("lib.kvl", u"L", {});
    ASSERT_TRUE(Start({file}));
    MainFrame()->close();
    const QString settingsFile = QSettings().fileName();
    const QDateTime past = QDateTime::currentDateTime().addYears(-1);
    {
        QFile written(settingsFile);
        // The file must be open for setFileTime to apply; the brace scope closes it before the
        // program writes again.
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        written.setFileTime(past, QFileDevice::FileModificationTime);
    }

    MainFrame()->show();
    ASSERT_TRUE(app->OpenDocumentFile(file));
    MainFrame()->close();
    EXPECT_EQ(QFileInfo(settingsFile).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    EXPECT_EQ(QSettings().value("Recent File List/File1").toString(), file);
}

TEST_F(ProgramTest, FilesDroppedOnTheMainWindowOpen)
{
    const QString a = WriteLibrary("a.kvl", u"Dropped A", {});
    const QString b = WriteLibrary("b.kvl", u"Dropped B", {});
    ASSERT_TRUE(Start());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    // Enter must be accepted for a drop to follow; both files open, giving three windows with the
    // first new library, and the last dropped is active.
    const QPoint at = MainFrame()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainFrame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainFrame(), &drop);
    Settle();
    EXPECT_EQ(FrameCount(), 3);
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Dropped B");
}

TEST_F(ProgramTest, NewWindowGivesAnotherPairOfPanesAndF6MovesBetweenThem)
{
    ASSERT_TRUE(Start());
    CKarvelloDoc* document = ActiveDocument();
    CChildFrame* first = ActiveFrame();
    Command("Window.New");
    ASSERT_EQ(FrameCount(), 2);
    CChildFrame* second = ActiveFrame();
    EXPECT_NE(second, first);
    // Window.New makes a second frame on the same document with its own tree and list.
    EXPECT_EQ(second->GetActiveDocument(), document);
    EXPECT_TRUE(Tree(second) && List(second));
    // A library never read keeps its name; the counter still counts.
    EXPECT_EQ(second->windowTitle(), "Untitled Library1");
    // The counter has advanced to 2 although the title stayed "Untitled Library1".
    EXPECT_EQ(MainFrame()->m_nUntitledLibraryCount, 2);

    // A new frame starts with the tree active; NextPane moves to the list and PreviousPane back.
    EXPECT_EQ(second->GetActiveView(), static_cast<View*>(Tree(second)));
    Command("Window.NextPane");
    EXPECT_EQ(second->GetActiveView(), static_cast<View*>(List(second)));
    Command("Window.PreviousPane");
    EXPECT_EQ(second->GetActiveView(), static_cast<View*>(Tree(second)));

    // Closing one of the two windows leaves the document open.
    Command("Window.Windows");
    // The Windows dialog is only recorded by the seams.
    EXPECT_EQ(seams.modalDialogs, QStringList({"WindowsDialog"}));
    second->close();
    Settle();
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(ActiveDocument(), document);
}

// Four windows: two new libraries, a second window on the second, and a third library; the cases
// run in order on that shared state.
TEST_F(ProgramTest, ClosingTheActiveTabLeavesTheNextOneFillingTheArea)
{
    ASSERT_TRUE(Start());
    Command("File.New");
    Command("Window.New");
    Command("File.New");
    ASSERT_EQ(FrameCount(), 4);
    QMdiArea* area = MainFrame()->GetMdiArea();
    auto* tabs = area->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    const QString unreadable = WriteText("unreadable.kvl", "not a library");
    struct Case {
        const char* name;
        std::function<void()> act;
        // How many windows the case should close: closing the active window removes one, a failed
        // open removes none.
        int windowsGone;
    } const cases[] = {
        {"the last window of a document", [this] { ActiveFrame()->close(); }, 1},
        {"one of two windows of a document", [this] { ActiveFrame()->close(); }, 1},
        {"the window of a library that fails to open",
         [this, &unreadable] { EXPECT_FALSE(app->OpenDocumentFile(unreadable)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = FrameCount();
        c.act();
        Settle();
        EXPECT_EQ(FrameCount(), before - c.windowsGone);
        // value() gives null for an index out of range, so a missing current tab fails the ASSERT
        // instead of crashing; the remaining tab must fill the area, i.e. be maximized.
        QMdiSubWindow* next = area->subWindowList().value(tabs->currentIndex());
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->isMaximized()) << next->windowTitle().toStdString();
    }
}

TEST_F(ProgramTest, EveryWindowOnALibraryReadFromAFileShowsItAndFollowsLaterReads)
{
    // Two libraries with different contents, so a rebuilt tree can be told apart.
    const QString a = WriteLibrary("a.kvl", u"A", {{u"Books", {}}, {u"Music", {}}});
    const QString b = WriteLibrary("b.kvl", u"B", {{u"Papers", {}}});
    ASSERT_TRUE(Start({a}));
    CChildFrame* first = ActiveFrame();
    Command("Window.New");
    Settle();
    CChildFrame* second = ActiveFrame();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->windowTitle(), "A");
    EXPECT_EQ(Labels(Tree(second)->m_hRootItem), QStringList({"Books", "Music"}));
    // Started with a file, no untitled library was made, so the counter is still 0.
    EXPECT_EQ(MainFrame()->m_nUntitledLibraryCount, 0);

    // The document's own Open in one window rebuilds the other window's tree too.
    seams.chosenFiles = {{b}};
    Command("File.Open");
    Settle();
    for (CChildFrame* frame : {first, second}) {
        EXPECT_EQ(frame->windowTitle(), "B");
        EXPECT_EQ(Labels(Tree(frame)->m_hRootItem), QStringList({"Papers"}));
    }
}
