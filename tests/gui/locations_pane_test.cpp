// The Locations pane: hyperlinks checked through the network module against a
// server the test runs on 127.0.0.1 (never the internet), files found missing,
// Cancel, and relinking moved files.
#include "ProgramFixture.h"
#include "support/LocalHttpServer.h"

#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "dialogs/RelinkDialog.h"
#include "doc/CKarvelloDoc.h"
#include "model/EntryLocation.h"
#include "model/Library.h"
#include "platform/ActionManager.h"
#include "platform/LinkChecker.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"
#include "views/LocationsPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <map>

namespace {

using kvl::LinkFailure;

std::string Local(int port, const std::string& path)
{
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

TEST(LinkChecker, AnswersOfALocalServer)
{
    setenv("no_proxy", "127.0.0.1", 1);  // a system proxy cannot reach the test's server
    LocalHttpServer server;
    const int port = server.Port();
    struct Case {
        std::string location;
        LinkFailure failure;
        long status;
    };
    const Case cases[] = {
        {Local(port, "/silent"), LinkFailure::Timeout, 0},  // first, so later requests could overlap it
        {Local(port, "/ok"), LinkFailure::None, 200},
        {"127.0.0.1:" + std::to_string(port) + "/ok", LinkFailure::None, 200},  // no scheme: http
        {Local(port, "/moved"), LinkFailure::None, 200},
        {Local(port, "/no-head"), LinkFailure::None, 200},  // HEAD refused: GET
        {Local(port, "/gone"), LinkFailure::HttpStatus, 404},
        {Local(port, "/broken"), LinkFailure::HttpStatus, 500},
        {Local(RefusingPort(), "/"), LinkFailure::ConnectionRefused, 0},
    };
    std::vector<std::string> urls;
    for (const Case& c : cases)
        urls.push_back(kvl::EntryLinkAddress(kvl::TextFromUtf8(c.location)).url);

    std::unique_ptr<LinkChecker> checker = LinkChecker::Load();
    ASSERT_TRUE(checker);
    std::map<std::size_t, kvl::LinkOutcome> answers;
    LinkCheckLimits limits;
    limits.timeoutMs = 700;
    checker->Check(urls, limits, [&answers](std::size_t index, const kvl::LinkOutcome& outcome) {
        EXPECT_FALSE(answers.count(index)) << "answered twice: " << index;
        answers[index] = outcome;
    });
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), std::size(cases), 10000);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].location);
        EXPECT_EQ(answers[i].failure, cases[i].failure) << kvl::LinkOutcomeText(answers[i]);
        if (cases[i].status) {
            EXPECT_EQ(answers[i].status, cases[i].status);
        }
    }
    EXPECT_EQ(server.Overlaps(), 0);  // one request at a time to one host
}

class LocationsPaneTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        setenv("no_proxy", "127.0.0.1", 1);
        QDir(TempPath(QString())).mkpath(QStringLiteral("old"));
        QFile present(TempPath(QStringLiteral("old/present.pdf")));
        ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    }

    // Starts the program on a library of these entries and shows the pane.
    void Open(const QList<CategoryData>& categories)
    {
        ASSERT_TRUE(Start({WriteLibrary(QStringLiteral("lib.kvl"), u"Lib", categories)}));
        dock = MainFrame()->findChild<QDockWidget*>(QStringLiteral("LocationsPane"));
        ASSERT_TRUE(dock);
        EXPECT_FALSE(dock->isVisible());  // hidden at first start
        ASSERT_TRUE(Command("View.LocationsPane"));
        pane = qobject_cast<LocationsPane*>(dock->widget());
        ASSERT_TRUE(pane);
    }

    // The result rows as "entry|category|found".
    QStringList Rows() const
    {
        QStringList rows;
        QTreeWidget* results = pane->Results();
        for (int row = 0; row < results->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = results->topLevelItem(row);
            rows.append(item->text(LocationsPane::EntryColumn) + QLatin1Char('|')
                        + item->text(LocationsPane::CategoryColumn) + QLatin1Char('|')
                        + item->text(LocationsPane::FoundColumn));
        }
        rows.sort();
        return rows;
    }

    // Closes the program and starts it again, with the workspace it saved.
    bool Restart()
    {
        MainFrame()->close();
        app->ExitInstance();
        app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        if (!Start())
            return false;
        dock = MainFrame()->findChild<QDockWidget*>(QStringLiteral("LocationsPane"));
        return dock;
    }

    std::u16string Path(const QString& relative) const
    {
        return QDir::cleanPath(TempPath(relative)).toStdU16String();
    }

    QDockWidget* dock = nullptr;
    LocationsPane* pane = nullptr;
};

TEST_F(LocationsPaneTest, ShownByItsCommandListedWithTheBarsAndKept)
{
    const std::u16string old = Path(QStringLiteral("old"));
    Open({{u"Files", {{u"present.pdf", old.c_str()}}}});
    QMenu menu;
    MainFrame()->GetBars()->FillPaneMenu(&menu);
    QAction* item = MainFrame()->GetActions()->action("View.LocationsPane");
    EXPECT_TRUE(menu.actions().contains(item));
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(item->isChecked());
    ASSERT_TRUE(Command("View.LocationsPane"));
    EXPECT_FALSE(dock->isVisible());
    MainFrame()->GetActions()->UpdateAll();
    EXPECT_FALSE(item->isChecked());

    // The workspace keeps it shown or hidden from one run to the next, and what it checks.
    const QJsonObject options{{"shownCategory", true}, {"links", false}};
    for (bool shown : {true, false}) {
        if (dock->isVisible() != shown) {
            ASSERT_TRUE(Command("View.LocationsPane"));
        }
        if (shown) {
            pane = qobject_cast<LocationsPane*>(dock->widget());
            pane->findChild<QCheckBox*>()->setChecked(false);
            pane->findChild<QComboBox*>()->setCurrentIndex(1);
            EXPECT_EQ(pane->Options(), options);
        }
        ASSERT_TRUE(Restart());
        EXPECT_EQ(dock->isVisible(), shown);
        pane = qobject_cast<LocationsPane*>(dock->widget());
        EXPECT_EQ(pane != nullptr, shown);
        if (pane) {
            EXPECT_EQ(pane->Options(), options);
        }
    }
}

TEST_F(LocationsPaneTest, ChecksFilesAndHyperlinks)
{
    LocalHttpServer server;
    const std::u16string old = Path(QStringLiteral("old"));
    const std::u16string ok = kvl::TextFromUtf8(Local(server.Port(), "/ok"));
    const std::u16string gone = kvl::TextFromUtf8(Local(server.Port(), "/gone"));
    Open({{u"Files", {{u"present.pdf", old.c_str()}, {u"absent.pdf", old.c_str()}}},
          {u"Links", {{u"ok", ok.c_str(), true}, {u"gone", gone.c_str(), true},
                      {u"mail", u"mailto:ann@example.org", true}}}});
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!pane->IsBusy(), 10000);
    EXPECT_EQ(Rows(), QStringList({"absent.pdf|Files|no such file", "gone|Links|HTTP status 404",
                                   "mail|Links|not checked: only http and https addresses are"}));
    EXPECT_EQ(pane->Status()->text(), "5 entries checked: 1 file missing, 1 hyperlink failed, 1 not checked.");
    EXPECT_FALSE(pane->Progress()->isVisible());
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

TEST_F(LocationsPaneTest, CancelStopsAtOnce)
{
    LocalHttpServer server;  // /silent never answers; the check waits 20 s for it
    const std::u16string silent = kvl::TextFromUtf8(Local(server.Port(), "/silent"));
    Open({{u"Links", {{u"a", silent.c_str(), true}, {u"b", silent.c_str(), true},
                      {u"c", silent.c_str(), true}}}});
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    ASSERT_TRUE(pane->IsBusy());
    EXPECT_TRUE(pane->CancelButton()->isVisible());
    EXPECT_FALSE(pane->CheckButton()->isEnabled());
    QTest::qWait(100);
    QTest::mouseClick(pane->CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(pane->IsBusy());
    EXPECT_FALSE(pane->CancelButton()->isVisible());
    EXPECT_TRUE(pane->CheckButton()->isEnabled());
    EXPECT_EQ(pane->Status()->text(), "Cancelled after 0 of 3 entries.");
    QTest::qWait(100);  // nothing arrives after Cancel
    EXPECT_TRUE(Rows().isEmpty());
}

// Two entries shared a folder that moved; a second file of one name elsewhere makes
// that entry follow the other's choice.
TEST_F(LocationsPaneTest, RelinksEntriesThatSharedAFolder)
{
    for (const char* file : {"moved/papers/a.pdf", "moved/papers/b.pdf", "moved/other/a.pdf"}) {
        QDir(TempPath(QString())).mkpath(QFileInfo(TempPath(QLatin1String(file))).path());
        QFile made(TempPath(QLatin1String(file)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    const std::u16string papers = Path(QStringLiteral("old/papers"));
    Open({{u"Files", {{u"a.pdf", papers.c_str()}, {u"b.pdf", papers.c_str()}, {u"c.pdf", papers.c_str()}}}});
    ClickItem(CategoryItem("Files"));
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    QTRY_VERIFY(!pane->IsBusy());
    ASSERT_EQ(Rows().size(), 3);
    ASSERT_TRUE(pane->FindInFolderButton()->isEnabled());

    const QString moved = QDir::cleanPath(TempPath(QStringLiteral("moved")));
    const QString newPapers = QDir::cleanPath(TempPath(QStringLiteral("moved/papers")));
    seams.chosenFiles.append({moved});
    QStringList offered;
    seams.modalAnswers.append([&offered](QDialog* dialog) {
        auto* relink = qobject_cast<RelinkDialog*>(dialog);
        for (const auto& [row, folder] : relink->Relinks())
            offered.append(QString::fromStdU16String(relink->Choices()[row].name) + QLatin1Char('>')
                           + QString::fromStdU16String(folder));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(pane->FindInFolderButton(), Qt::LeftButton);
    ASSERT_EQ(seams.fileRequests.size(), 1);
    EXPECT_EQ(seams.fileRequests[0].mode, FileDialogRequest::Mode::Folder);
    EXPECT_EQ(seams.fileRequests[0].initialPath, QDir::cleanPath(TempPath(QStringLiteral("old"))));
    QTRY_COMPARE(seams.modalDialogs, QStringList{"RelinkDialog"});
    offered.sort();
    EXPECT_EQ(offered, QStringList({"a.pdf>" + newPapers, "b.pdf>" + newPapers}));

    kvl::Category* files = ActiveDocument()->m_library.categories.FindByName(u"Files");
    for (const char16_t* name : {u"a.pdf", u"b.pdf"})
        EXPECT_TRUE(files->entries.FindByLocationAndName(newPapers.toStdU16String(), name)) << name;
    EXPECT_TRUE(files->entries.FindByLocationAndName(papers, u"c.pdf"));
    EXPECT_TRUE(ActiveDocument()->IsModified());
    EXPECT_EQ(ListColumn(List(), EntryTableModel::LocationColumn),
              QStringList({QString::fromStdU16String(papers), newPapers, newPapers}));
    EXPECT_EQ(Rows(), QStringList{"c.pdf|Files|no such file"});  // relinked rows leave the list
    EXPECT_EQ(pane->Status()->text(), "2 entries relinked.");
}

// Shown with the Find pane, it shares the bottom with it as a tab; where the user
// puts it is where the next run shows it.
TEST_F(LocationsPaneTest, SharesTheBottomWithTheFindPaneUntilMoved)
{
    Open({});
    ASSERT_TRUE(Command("Edit.Find"));
    auto* find = MainFrame()->findChild<QDockWidget*>(QStringLiteral("FindPane"));
    EXPECT_EQ(MainFrame()->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(MainFrame()->tabifiedDockWidgets(find), QList<QDockWidget*>{dock});

    MainFrame()->addDockWidget(Qt::RightDockWidgetArea, dock);  // as a drag there does
    ASSERT_TRUE(Restart());
    find = MainFrame()->findChild<QDockWidget*>(QStringLiteral("FindPane"));
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(MainFrame()->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_TRUE(MainFrame()->tabifiedDockWidgets(find).isEmpty());
}

// The rows follow the library: an entry deleted, a category renamed or deleted, a
// location changed; a click shows the entry, Enter opens it; another library
// activated lets the rows go.
TEST_F(LocationsPaneTest, RowsFollowTheLibraryAndShowTheirEntries)
{
    const std::u16string old = Path(QStringLiteral("old"));
    const std::u16string gone = Path(QStringLiteral("gone"));
    Open({{u"Files", {{u"a.pdf", gone.c_str()}, {u"b.pdf", gone.c_str()}, {u"present.pdf", gone.c_str()}}},
          {u"More", {{u"c.pdf", gone.c_str()}}}});
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    QTRY_VERIFY(!pane->IsBusy());
    ASSERT_EQ(Rows(), QStringList({"a.pdf|Files|no such file", "b.pdf|Files|no such file",
                                   "c.pdf|More|no such file", "present.pdf|Files|no such file"}));

    CKarvelloDoc* document = ActiveDocument();
    kvl::Category* files = document->m_library.categories.FindByName(u"Files");
    document->RemoveEntry(files, gone, u"a.pdf");
    document->RenameCategory(document->m_library.categories.FindByName(u"More"), u"Other");
    EXPECT_EQ(Rows(), QStringList({"b.pdf|Files|no such file", "c.pdf|Other|no such file",
                                   "present.pdf|Files|no such file"}));
    // A location changed: the row goes where the file is, stays where it is not.
    document->SetEntryText(files, files->entries.FindByLocationAndName(gone, u"present.pdf"),
                           &kvl::FileEntry::location, old);
    document->SetEntryText(files, files->entries.FindByLocationAndName(gone, u"b.pdf"),
                           &kvl::FileEntry::location, old);
    EXPECT_EQ(Rows(), QStringList({"b.pdf|Files|no such file", "c.pdf|Other|no such file"}));

    QTreeWidget* results = pane->Results();
    QTreeWidgetItem* c = results->findItems(QStringLiteral("c.pdf"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(c);
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(c).center());
    Settle();
    EXPECT_EQ(Tree()->currentItem()->text(0), "Other");
    const int shown = List()->selectionModel()->currentIndex().row();
    EXPECT_EQ(List()->GetRows()->text(shown, EntryTableModel::NameColumn), "c.pdf");
    QTest::keyClick(results, Qt::Key_Return);  // opened as the list opens it: the file is missing
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].text.contains(
        QDir::toNativeSeparators(QString::fromStdU16String(gone) + "/c.pdf")));

    document->RemoveCategory(u"Other");
    EXPECT_EQ(Rows(), QStringList({"b.pdf|Files|no such file"}));
    ASSERT_TRUE(Command("File.New"));
    Settle();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(pane->FindInFolderButton()->isEnabled());
}

} // namespace
