// The Locations pane: hyperlinks checked through the network module against a
// server the test runs on 127.0.0.1 (never the internet), files found missing,
// Cancel, and relinking moved files.
#include "ProgramFixture.h"
#include "support/LocalHttpServer.h"

#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "dialogs/RelinkDialog.h"
#include "dialogs/RelinkTableModel.h"
#include "doc/CKarvelloDoc.h"
#include "model/EntryLocation.h"
#include "model/Library.h"
#include "platform/ActionManager.h"
#include "platform/LinkChecker.h"
#include "platform/NotDuplicates.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/DuplicatesPanel.h"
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
#include <QTreeView>
#include <QTreeWidget>

#include <cstdlib>
#include <map>

namespace {

using kvl::LinkFailure;

// Builds an http address on the loopback interface for the test server's port.
std::string Local(int port, const std::string& path)
{
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

// LinkChecker reports each address's outcome once, by index: timeouts, redirects, a refused HEAD,
// HTTP errors and a refused connection against a server on 127.0.0.1.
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
    // A 700 ms timeout lets the silent address fail well inside the 10 s wait below.
    limits.timeoutMs = 700;
    checker->Check(urls, limits, [&answers](std::size_t index, const kvl::LinkOutcome& outcome) {
        // Each index must be answered exactly once. A second answer for an index fails the test.
        EXPECT_FALSE(answers.count(index)) << "answered twice: " << index;
        answers[index] = outcome;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == std::size(cases); }, 10000));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].location);
        EXPECT_EQ(answers[i].failure, cases[i].failure) << answers[i].message;
        // A status of 0 in a case means the status is not checked, as for a timeout or a refused
        // connection.
        if (cases[i].status) {
            EXPECT_EQ(answers[i].status, cases[i].status);
        }
    }
    EXPECT_EQ(server.Overlaps(), 0);  // one request at a time to one host
}

// Runs the program with a folder "old" holding an empty present.pdf, so entries can point at a
// file that exists or at one that does not.
class LocationsPaneTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        setenv("no_proxy", "127.0.0.1", 1);
        // The WriteOnly open creates the empty file, and the file is closed when present goes out
        // of scope.
        QDir(TempPath(QString())).mkpath(QStringLiteral("old"));
        QFile present(TempPath(QStringLiteral("old/present.pdf")));
        ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    }

    // Starts the program on a library of these entries and shows the pane.
    void Open(const QList<CategoryData>& categories)
    {
        ASSERT_TRUE(Start({WriteLibrary(QStringLiteral("lib.kvl"), u"Lib", categories)}));
        // Not shown at first start (nor made: starting does not wait for it).
        EXPECT_EQ(MainFrame()->findChild<QDockWidget*>(QStringLiteral("LocationsPane")), nullptr);
        ASSERT_TRUE(Command("View.LocationsPane"));
        dock = MainFrame()->findChild<QDockWidget*>(QStringLiteral("LocationsPane"));
        ASSERT_TRUE(dock);
        EXPECT_TRUE(dock->isVisible());
        pane = qobject_cast<LocationsPane*>(dock->widget());
        ASSERT_TRUE(pane);
    }

    // The result rows as "entry|category|found".
    QStringList Rows() const
    {
        // Rows are sorted, so the order in which the check produced them does not matter.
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

    // Closes the program and starts it again, with the workspace it saved; the pane
    // is made at the start only when it is shown then.
    bool Restart()
    {
        // The new app gets the same instance name and recovery folder. dock is looked up again
        // afterwards and stays null when the pane was not made at this start.
        MainFrame()->close();
        app->ExitInstance();
        app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        if (!Start())
            return false;
        dock = MainFrame()->findChild<QDockWidget*>(QStringLiteral("LocationsPane"));
        return true;
    }

    std::u16string Path(const QString& relative) const
    {
        // Locations are stored in cleaned form, so the lookups in the tests compare equal strings.
        return QDir::cleanPath(TempPath(relative)).toStdU16String();
    }

    QDockWidget* dock = nullptr;
    LocationsPane* pane = nullptr;
};

// The pane's command toggles it, the pane menu lists the same action checked or unchecked, and
// whether it is shown, together with its options, survives a restart.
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
    EXPECT_FALSE(item->isChecked());

    // The workspace keeps it shown or hidden from one run to the next, and what it checks.
    const QJsonObject options{{"shownCategory", true}, {"links", false}};
    // The shown round runs first: its restart checks the pane and options come back, then the
    // hidden round checks that no pane is made.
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
        // dock is null when the pane was not made at the restart, which counts as not shown.
        EXPECT_EQ(dock && dock->isVisible(), shown);
        pane = dock ? qobject_cast<LocationsPane*>(dock->widget()) : nullptr;
        EXPECT_EQ(pane != nullptr, shown);
        if (pane) {
            EXPECT_EQ(pane->Options(), options);
        }
    }
}

// A check lists only the problems: the missing file, the 404 link, and the mailto address, which
// is not checked.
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->IsBusy(); }, 10000));
    // present.pdf and the /ok link give no row; the three rows are the problems.
    EXPECT_EQ(Rows(), QStringList({"absent.pdf|Files|no such file", "gone|Links|HTTP status 404",
                                   "mail|Links|not checked: only http and https addresses are checked"}));
    // Five entries: 2 fine, 1 file missing, 1 link failed, 1 not checked.
    EXPECT_EQ(pane->Status()->text(), "5 entries checked: 1 file missing, 1 hyperlink failed, 1 not checked.");
    EXPECT_FALSE(pane->Progress()->isVisible());
    // Checking must not mark the library as modified.
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

// Cancel stops at once: the pane is no longer busy, the buttons are restored, and no result
// arrives afterwards.
TEST_F(LocationsPaneTest, CancelStopsAtOnce)
{
    LocalHttpServer server;  // /silent never answers; the check waits 20 s for it
    const std::u16string silent = kvl::TextFromUtf8(Local(server.Port(), "/silent"));
    Open({{u"Links", {{u"a", silent.c_str(), true}, {u"b", silent.c_str(), true},
                      {u"c", silent.c_str(), true}}}});
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    // The check is already busy right after the click, before any answer from the server.
    ASSERT_TRUE(pane->IsBusy());
    EXPECT_TRUE(pane->CancelButton()->isVisible());
    EXPECT_FALSE(pane->CheckButton()->isEnabled());
    // The 100 ms wait lets the requests start before Cancel is pressed.
    QTest::qWait(100);
    QTest::mouseClick(pane->CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(pane->IsBusy());
    EXPECT_FALSE(pane->CancelButton()->isVisible());
    EXPECT_TRUE(pane->CheckButton()->isEnabled());
    // None of the three silent addresses answered, hence 0 of 3.
    EXPECT_EQ(pane->Status()->text(), "Cancelled after 0 of 3 entries.");
    QTest::qWait(100);  // nothing arrives after Cancel
    EXPECT_TRUE(Rows().isEmpty());
}

// Two entries shared a folder that moved; a second file of one name elsewhere makes
// that entry follow the other's choice.
TEST_F(LocationsPaneTest, RelinksEntriesThatSharedAFolder)
{
    // a.pdf exists in moved/papers and moved/other, b.pdf only in moved/papers, and c.pdf nowhere.
    for (const char* file : {"moved/papers/a.pdf", "moved/papers/b.pdf", "moved/other/a.pdf"}) {
        QDir(TempPath(QString())).mkpath(QFileInfo(TempPath(QLatin1String(file))).path());
        QFile made(TempPath(QLatin1String(file)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    const std::u16string papers = Path(QStringLiteral("old/papers"));
    Open({{u"Files", {{u"a.pdf", papers.c_str()}, {u"b.pdf", papers.c_str()}, {u"c.pdf", papers.c_str()}}}});
    ClickItem(CategoryItem("Files"));
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->IsBusy(); }));
    // All three are missing, because old/papers was never made.
    ASSERT_EQ(Rows().size(), 3);
    ASSERT_TRUE(pane->FindInFolderButton()->isEnabled());

    const QString moved = QDir::cleanPath(TempPath(QStringLiteral("moved")));
    const QString newPapers = QDir::cleanPath(TempPath(QStringLiteral("moved/papers")));
    // The folder dialog is answered with "moved", which the search looks through.
    seams.chosenFiles.append({moved});
    QStringList offered;
    // The dialog is answered by recording each offered relink as "name>folder" and accepting it.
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
    // old/papers does not exist and old does; the folder dialog starts at old.
    EXPECT_EQ(seams.fileRequests[0].initialPath, QDir::cleanPath(TempPath(QStringLiteral("old"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seams.modalDialogs == QStringList{"RelinkDialog"}; }));
    offered.sort();
    // a.pdf is offered moved/papers, not moved/other, following b.pdf, which shared its old
    // folder. c.pdf is not offered.
    EXPECT_EQ(offered, QStringList({"a.pdf>" + newPapers, "b.pdf>" + newPapers}));

    kvl::Category* files = ActiveDocument()->m_library.categories.FindByName(u"Files");
    for (const char16_t* name : {u"a.pdf", u"b.pdf"})
        EXPECT_TRUE(files->entries.FindByLocationAndName(newPapers.toStdU16String(), name)) << name;
    EXPECT_TRUE(files->entries.FindByLocationAndName(papers, u"c.pdf"));
    EXPECT_TRUE(ActiveDocument()->IsModified());
    // The list shows c.pdf still at old/papers and the two relinked entries at moved/papers.
    EXPECT_EQ(ListColumn(List(), EntryTableModel::LocationColumn),
              QStringList({QString::fromStdU16String(papers), newPapers, newPapers}));
    EXPECT_EQ(Rows(), QStringList{"c.pdf|Files|no such file"});  // relinked rows leave the list
    EXPECT_EQ(pane->Status()->text(), "2 entries relinked.");

    // One undo puts every location back.
    EXPECT_EQ(MainFrame()->GetActions()->action("Edit.Undo")->text(), "&Undo Relink\tCtrl+Z");
    ASSERT_TRUE(Command("Edit.Undo"));
    EXPECT_EQ(ListColumn(List(), EntryTableModel::LocationColumn),
              QStringList(3, QString::fromStdU16String(papers)));
    // The undo returns to the state the library was opened in, so it is no longer modified.
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

// Ten thousand moved files: the dialog's rows come from its model, with no widget
// a row; the one entry found in two places gets a list of them while it is edited,
// and picking the other place there carries over to the entry that shared its folder.
TEST_F(LocationsPaneTest, RelinksManyEntriesThroughTheDialogsModel)
{
    // The 10,000 entries share old/papers, and every file exists under moved/papers.
    constexpr int kEntries = 10000;
    QDir(TempPath(QString())).mkpath(QStringLiteral("moved/papers"));
    QDir(TempPath(QString())).mkpath(QStringLiteral("moved/spare"));
    std::vector<std::u16string> names;
    for (int i = 0; i < kEntries; ++i) {
        names.push_back(QStringLiteral("f%1.pdf").arg(i).toStdU16String());
        QFile made(TempPath(QStringLiteral("moved/papers/f%1.pdf").arg(i)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // f0 and f1 also exist in moved/spare, so these entries have two possible places.
    for (const char* spare : {"moved/spare/f0.pdf", "moved/spare/f1.pdf"}) {
        QFile made(TempPath(QLatin1String(spare)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    const std::u16string papers = Path(QStringLiteral("old/papers"));
    CategoryData files{u"Files", {}};
    for (const std::u16string& name : names)
        files.entries.append(EntryData{name.c_str(), papers.c_str()});
    Open({files});
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->IsBusy(); }, 20000));
    // All 10,000 entries are missing, one row each.
    ASSERT_EQ(pane->Results()->topLevelItemCount(), kEntries);

    // The dialog shows folders with native separators, so the expected values use them too.
    const QString movedPapers = QDir::toNativeSeparators(QDir::cleanPath(TempPath(QStringLiteral("moved/papers"))));
    const QString spare = QDir::toNativeSeparators(QDir::cleanPath(TempPath(QStringLiteral("moved/spare"))));
    seams.chosenFiles.append({QDir::cleanPath(TempPath(QStringLiteral("moved")))});
    int rowCount = 0;
    // editors starts at -1, so a dialog callback that never ran cannot pass for 0.
    int editors = -1;
    QStringList picked;  // f0's and f1's new folders after the pick
    seams.modalAnswers.append([&](QDialog* dialog) {
        auto* relink = qobject_cast<RelinkDialog*>(dialog);
        dialog->show();
        QTreeView* rows = relink->Rows();
        QAbstractItemModel* model = rows->model();
        rowCount = model->rowCount();
        // The combo boxes are counted before any click: 0 means the rows have no widgets of their
        // own.
        editors = dialog->findChildren<QComboBox*>().size();
        // place finds the row whose entry column is exactly this name and returns that row's index
        // in the new-folder column.
        auto place = [model](const char* name) {
            return model->match(model->index(0, RelinkTableModel::EntryColumn), Qt::DisplayRole,
                                QString::fromLatin1(name), 1, Qt::MatchExactly)
                .value(0)
                .siblingAtColumn(RelinkTableModel::NewColumn);
        };
        const QModelIndex f0 = place("f0.pdf");
        rows->scrollTo(f0);
        // The click puts f0's new-folder cell into editing, which shows a combo box of its places.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(f0).center());
        const QList<QComboBox*> lists = dialog->findChildren<QComboBox*>();
        // Only with exactly one combo of two places does the test move one step toward spare, Down
        // when spare lies below the current item and Up otherwise.
        if (lists.size() == 1 && lists[0]->count() == 2) {
            const int other = lists[0]->findText(spare);
            QTest::keyClick(lists[0], other > lists[0]->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        }
        for (const char* name : {"f0.pdf", "f1.pdf"})
            picked.append(place(name).data().toString());
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(pane->FindInFolderButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seams.modalDialogs == QStringList{"RelinkDialog"}; }, 20000));
    EXPECT_EQ(rowCount, kEntries);
    EXPECT_EQ(editors, 0);
    // Both end at spare: f1 took f0's pick, because they shared a folder and f1 also exists in
    // spare.
    EXPECT_EQ(picked, QStringList({spare, spare}));

    kvl::Category* category = ActiveDocument()->m_library.categories.FindByName(u"Files");
    // f2, which has no spare copy, stays at moved/papers.
    for (const auto& [name, folder] : {std::pair{u"f0.pdf", spare}, std::pair{u"f1.pdf", spare},
                                       std::pair{u"f2.pdf", movedPapers}}) {
        EXPECT_TRUE(category->entries.FindByLocationAndName(folder.toStdU16String(), name))
            << QString::fromStdU16String(name).toStdString();
    }
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(pane->Status()->text(), QStringLiteral("%1 entries relinked.").arg(kEntries));
}

// Shown with the Find pane, it shares the bottom with it as a tab; where the user
// puts it is where the next run shows it, also when it is shown only later.
TEST_F(LocationsPaneTest, SharesTheBottomWithTheFindPaneUntilMoved)
{
    // The Locations pane and the Find pane share the bottom as tabs until the Locations pane is
    // moved, and the moved place is restored in later runs, also when the pane is shown only
    // later.
    Open({});
    ASSERT_TRUE(Command("Edit.Find"));
    auto* find = MainFrame()->findChild<QDockWidget*>(QStringLiteral("FindPane"));
    EXPECT_EQ(MainFrame()->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    // The Find pane's only tab partner is the Locations dock.
    EXPECT_EQ(MainFrame()->tabifiedDockWidgets(find), QList<QDockWidget*>{dock});

    MainFrame()->addDockWidget(Qt::RightDockWidgetArea, dock);  // as a drag there does
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(dock);
    find = MainFrame()->findChild<QDockWidget*>(QStringLiteral("FindPane"));
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(MainFrame()->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    // The moved dock is no longer tabbed with the Find pane.
    EXPECT_TRUE(MainFrame()->tabifiedDockWidgets(find).isEmpty());

    // Hidden, it comes back to that place when next shown, in a later run too.
    ASSERT_TRUE(Command("View.LocationsPane"));
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Command("View.LocationsPane"));
    // The dock is looked up again, because this run made it only when it was shown.
    dock = MainFrame()->findChild<QDockWidget*>(QStringLiteral("LocationsPane"));
    ASSERT_TRUE(dock);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(MainFrame()->dockWidgetArea(dock), Qt::RightDockWidgetArea);
}

// The rows follow the library: an entry deleted, a category renamed or deleted, a
// location changed; a click shows the entry, Enter opens it; another library
// activated lets the rows go.
TEST_F(LocationsPaneTest, RowsFollowTheLibraryAndShowTheirEntries)
{
    const std::u16string old = Path(QStringLiteral("old"));
    const std::u16string gone = Path(QStringLiteral("gone"));
    // Every entry points at "gone", which does not exist, so even present.pdf is missing.
    Open({{u"Files", {{u"a.pdf", gone.c_str()}, {u"b.pdf", gone.c_str()}, {u"present.pdf", gone.c_str()}}},
          {u"More", {{u"c.pdf", gone.c_str()}}}});
    QTest::mouseClick(pane->CheckButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->IsBusy(); }));
    ASSERT_EQ(Rows(), QStringList({"a.pdf|Files|no such file", "b.pdf|Files|no such file",
                                   "c.pdf|More|no such file", "present.pdf|Files|no such file"}));

    CKarvelloDoc* document = ActiveDocument();
    kvl::Category* files = document->m_library.categories.FindByName(u"Files");
    // Removing an entry and renaming a category update the rows without a new check.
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
    // Clicking the row selects its category in the tree and its entry in the list.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(c).center());
    Settle();
    EXPECT_EQ(Tree()->currentItem()->text(0), "Other");
    const int shown = List()->selectionModel()->currentIndex().row();
    EXPECT_EQ(List()->GetRows()->text(shown, EntryTableModel::NameColumn), "c.pdf");
    QTest::keyClick(results, Qt::Key_Return);  // opened as the list opens it: the file is missing
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].text.contains(
        QDir::toNativeSeparators(QString::fromStdU16String(gone) + "/c.pdf")));

    // Deleting the category takes c.pdf's row with it.
    document->RemoveCategory(u"Other");
    EXPECT_EQ(Rows(), QStringList({"b.pdf|Files|no such file"}));
    // A new library becomes active, so the rows go and Find in Folder has nothing to act on.
    ASSERT_TRUE(Command("File.New"));
    Settle();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(pane->FindInFolderButton()->isEnabled());
}

// The groups as "Category/entry ..." with the kept one starred, group by group.
QStringList Groups(const DuplicatesPanel* panel)
{
    // In each group the kept entry is the one whose entry column is bold, marked with "*".
    QStringList groups;
    const QTreeWidget* view = panel->Groups();
    for (int g = 0; g < view->topLevelItemCount(); ++g) {
        QStringList entries;
        const QTreeWidgetItem* group = view->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            const QTreeWidgetItem* row = group->child(i);
            entries.append(row->text(DuplicatesPanel::CategoryColumn) + QLatin1Char('/')
                           + row->text(DuplicatesPanel::EntryColumn)
                           + (row->font(DuplicatesPanel::EntryColumn).bold() ? "*" : ""));
        }
        groups.append(entries.join(QLatin1Char(' ')));
    }
    return groups;
}

QTreeWidgetItem* RowOf(const DuplicatesPanel* panel, const QString& category, const QString& entry)
{
    // The parent check skips top-level group items, so only entry rows are matched.
    for (QTreeWidgetItem* row : panel->Groups()->findItems(entry, Qt::MatchExactly | Qt::MatchRecursive))
        if (row->parent() && row->text(DuplicatesPanel::CategoryColumn) == category)
            return row;
    return nullptr;
}

// Duplicate groups by address, the choice of which entry is kept, folding with one undo step,
// groups marked as not duplicates for this file, and Fold All.
TEST_F(LocationsPaneTest, FindsDuplicatesAndFoldsThem)
{
    const std::u16string old = Path(QStringLiteral("old"));
    // The same folder written with a trailing separator, so present.pdf at both locations is
    // expected to group.
    const std::u16string oldWithSeparator = old + u"/";
    Open({{u"Music", {{u"Song", u"https://www.example.org/song/", true}, {u"Other", u"http://example.org/other", true}}},
          {u"Recipes", {{u"Tune", u"http://example.org/song#t=3", true}, {u"present.pdf", old.c_str()}}},
          {u"Papers", {{u"present.pdf", oldWithSeparator.c_str()}}}});
    CKarvelloDoc* document = ActiveDocument();
    kvl::Category* music = document->m_library.categories.FindByName(u"Music");
    kvl::Category* recipes = document->m_library.categories.FindByName(u"Recipes");
    // The two entries get different authors, to check which text the kept entry ends with.
    document->SetEntryText(music, music->entries.FindByLocationAndName(u"https://www.example.org/song/", u"Song"),
                           &kvl::FileEntry::artist, u"Ann");
    document->SetEntryText(recipes, recipes->entries.FindByLocationAndName(u"http://example.org/song#t=3", u"Tune"),
                           &kvl::FileEntry::artist, u"Bo; Ann");

    QTest::mouseClick(pane->DuplicatesButton(), Qt::LeftButton);
    DuplicatesPanel* panel = pane->Duplicates();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(Groups(panel), QStringList({"Music/Song* Recipes/Tune", "Papers/present.pdf* Recipes/present.pdf"}));
    EXPECT_TRUE(panel->Status()->text().contains("kept in this computer's settings, for this library file"));

    // A click shows the entry; the one chosen is kept, the others fold into it.
    QTreeWidgetItem* tune = RowOf(panel, "Recipes", "Tune");
    ASSERT_TRUE(tune);
    QTest::mouseClick(panel->Groups()->viewport(), Qt::LeftButton, {}, panel->Groups()->visualItemRect(tune).center());
    Settle();
    EXPECT_EQ(Tree()->currentItem()->text(0), "Recipes");
    EXPECT_EQ(List()->GetRows()->text(List()->selectionModel()->currentIndex().row(), EntryTableModel::NameColumn),
              "Tune");
    // Keep makes the selected Tune the kept entry of its group.
    QTest::mouseClick(panel->KeepButton(), Qt::LeftButton);
    EXPECT_EQ(Groups(panel), QStringList({"Music/Song Recipes/Tune*", "Papers/present.pdf* Recipes/present.pdf"}));
    panel->Groups()->setCurrentItem(RowOf(panel, "Music", "Song"));
    // Song is folded into Tune, leaving Music with only Other.
    QTest::mouseClick(panel->FoldButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(music->entries.Count(), 1u);
    const kvl::FileEntry* kept = recipes->entries.FindByLocationAndName(u"http://example.org/song#t=3", u"Tune");
    ASSERT_TRUE(kept);
    // The kept entry's author text stays "Bo; Ann".
    EXPECT_EQ(kept->artist, u"Bo; Ann");
    EXPECT_EQ(Groups(panel), QStringList({"Papers/present.pdf* Recipes/present.pdf"}));
    // One undo step brings the folded entry back; redo folds it again.
    EXPECT_EQ(MainFrame()->GetActions()->action("Edit.Undo")->text(), "&Undo Fold Duplicates\tCtrl+Z");
    ASSERT_TRUE(Command("Edit.Undo"));
    Settle();
    EXPECT_EQ(music->entries.Count(), 2u);
    EXPECT_EQ(Groups(panel), QStringList({"Music/Song Recipes/Tune*", "Papers/present.pdf* Recipes/present.pdf"}));
    ASSERT_TRUE(Command("Edit.Redo"));
    Settle();
    EXPECT_EQ(music->entries.Count(), 1u);
    EXPECT_EQ(Groups(panel), QStringList({"Papers/present.pdf* Recipes/present.pdf"}));

    // Not duplicates: kept for the file, and the group is not shown again.
    document->AddEntry(recipes, [] {
        auto entry = std::make_unique<kvl::FileEntry>();
        entry->name = u"Other again";
        entry->location = u"www.example.org/other?utm_source=mail";
        entry->isUrl = true;
        return entry;
    }());
    Settle();
    EXPECT_EQ(Groups(panel), QStringList({"Music/Other* Recipes/Other again", "Papers/present.pdf* Recipes/present.pdf"}));
    // The second group, the two present.pdf entries, is selected and marked as not duplicates.
    panel->Groups()->setCurrentItem(panel->Groups()->topLevelItem(1));
    QTest::mouseClick(panel->NotDuplicatesButton(), Qt::LeftButton);
    EXPECT_EQ(Groups(panel), QStringList({"Music/Other* Recipes/Other again"}));
    // The mark is stored once under the library's file path, keyed by "file:" and the full path of
    // present.pdf.
    EXPECT_EQ(LoadNotDuplicates(document->m_strFilePath).count("file:" + kvl::TextToUtf8(old) + "/present.pdf"), 1u);

    // Fold All folds the remaining group: "Other again" goes into Other. Music keeps Other (1),
    // and Recipes keeps Tune and present.pdf (2).
    QTest::mouseClick(panel->FoldAllButton(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Groups(panel).isEmpty());
    EXPECT_EQ(panel->Status()->text().left(15), "No duplicates. ");
    EXPECT_EQ(music->entries.Count(), 1u);
    EXPECT_EQ(recipes->entries.Count(), 2u);
    EXPECT_TRUE(document->IsModified());

    // Another library: the groups go.
    ASSERT_TRUE(Command("File.New"));
    Settle();
    EXPECT_TRUE(Groups(panel).isEmpty());
}

// Files with the same bytes under different names and folders are grouped only once the contents
// box is checked.
TEST_F(LocationsPaneTest, DuplicatesByContentsWhenAsked)
{
    QDir(TempPath(QString())).mkpath(QStringLiteral("new"));
    for (const char* name : {"old/one.txt", "new/two.txt"}) {
        QFile file(TempPath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the same bytes");
    }
    const std::u16string old = Path(QStringLiteral("old")), moved = Path(QStringLiteral("new"));
    Open({{u"A", {{u"one.txt", old.c_str()}}}, {u"B", {{u"two.txt", moved.c_str()}}}});
    QTest::mouseClick(pane->DuplicatesButton(), Qt::LeftButton);
    DuplicatesPanel* panel = pane->Duplicates();
    // By address the two files differ, so there are no groups and nothing to fold.
    EXPECT_TRUE(Groups(panel).isEmpty());
    EXPECT_FALSE(panel->FoldAllButton()->isEnabled());
    QTest::mouseClick(panel->ContentsBox(), Qt::LeftButton);
    EXPECT_EQ(Groups(panel), QStringList({"A/one.txt* B/two.txt"}));
    EXPECT_TRUE(panel->FoldAllButton()->isEnabled());
}

} // namespace
