// A library changed on disk by another program while its window has unsaved
// changes: the third answer, Merge, brings the file's changes into the window.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "doc/ConflictCopies.h"
#include "model/LibraryFile.h"
#include "platform/FsPath.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Writes the library given as JSON the way another program would: karvello-cli write.
void CliWrite(const QString& path, const QByteArray& json)
{
    // The library is written by a separate process so that the window's document learns of the
    // change only from the file on disk, as it would from another program. The JSON goes in on the
    // process's standard input, and the path is given as an argument after "write".
    QProcess cli;
    cli.start(QStringLiteral(KARVELLO_CLI_PROGRAM), {QStringLiteral("write"), path});
    ASSERT_TRUE(cli.waitForStarted());
    cli.write(json);
    // Closing standard input marks the end of the JSON. A process that reads until its input ends
    // would otherwise keep waiting, and waitForFinished would then fail.
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished());
    // A nonzero exit code fails the test, and whatever the process wrote to standard error becomes
    // the failure message.
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

// Builds the whole file by plain concatenation, with no escaping, so both arguments must already
// be valid JSON text. For example, Library("Shared", kBase) gives
// {"name":"Shared","isNew":false,"categories":[ followed by kBase and then ]}.
QByteArray Library(const char* name, const char* categories)
{
    return QByteArray(R"({"name":")") + name + R"(","isNew":false,"categories":[)" + categories + "]}";
}

// "category/entry: authors|description" for every entry, in list order.
QStringList Entries(const kvl::Library& library)
{
    QStringList entries;
    // The stored text is turned into a QString as UTF-16, using the data pointer and the length
    // the text reports.
    const auto q = [](const kvl::StoredText& t) { return QString::fromUtf16(t.data(), qsizetype(t.size())); };
    // Categories and entries are singly linked lists walked from head through next. An entry with
    // no author and no description gives a line such as "Music/s.mp3: |".
    for (const kvl::Category* c = library.categories.head; c; c = c->next)
        for (const kvl::FileEntry* e = c->entries.head; e; e = e->next)
            entries << QStringLiteral("%1/%2: %3|%4").arg(q(c->name), q(e->name), q(e->artist), q(e->description));
    return entries;
}

// Reads the file itself rather than the window's document, so the checks that use it tell what was
// actually written. The outcome of the read is not checked here.
QStringList EntriesIn(const QString& path)
{
    kvl::Library library;
    kvl::ReadLibraryFile(ToFsPath(path), library);
    return Entries(library);
}

// The inside of a categories array, so it becomes a file only through Library(). Books holds
// a.pdf, with no author and the description "base". Music holds s.mp3, with neither.
const char* const kBase = R"({"name":"Books","entries":[
    {"name":"a.pdf","location":"/b/a.pdf","artist":"","description":"base","isUrl":false}]},
  {"name":"Music","entries":[{"name":"s.mp3","location":"/m/s.mp3","artist":"","description":"","isUrl":false}]})";

// Each test starts with shared.kvl written from kBase by the outside process and opened in the
// program. The window's document therefore matches the file and has no unsaved changes.
class DiskMerge : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        path = TempPath("shared.kvl");
        CliWrite(path, Library("Shared", kBase));
        // Start opens the file in a window. document is taken only after this succeeds, since the
        // assertion ends SetUp on failure.
        ASSERT_TRUE(Start({path}));
        document = ActiveDocument();
    }
    // Both lookups work on the window's own library, so the pointers they return are the ones the
    // document's editing methods expect. In kBase, Books holds just the one entry, a.pdf.
    kvl::Category* Category(const char16_t* name) { return document->m_library.categories.FindByName(name); }
    kvl::FileEntry* BooksEntry() { return Category(u"Books")->entries.head; }
    QStringList TreeLabels() const { return Labels(Tree()->m_hRootItem); }

    QString path;
    CKarvelloDoc* document = nullptr;
};

} // namespace

TEST_F(DiskMerge, TheWatchersMergeAnswerBringsTheFilesChangesInAsOneUndoStep)
{
    // Unsaved changes here: a new category and a description.
    document->AddCategory(u"Ours");
    // The member pointer picks which field of the entry is set, here the description.
    document->SetEntryText(Category(u"Books"), BooksEntry(), &kvl::FileEntry::description, u"mine");
    // There: an author, a new category, Music removed.
    CliWrite(path, Library("Shared", R"({"name":"Books","entries":[
        {"name":"a.pdf","location":"/b/a.pdf","artist":"Ann","description":"base","isUrl":false}]},
      {"name":"Films","entries":[{"name":"f.mkv","location":"/f/f.mkv","artist":"","description":"","isUrl":false}]})"));
    // The next message box the program shows is answered with Merge.
    seams.answers = {MsgAnswer::Merge};
    // The program notices the outside write only by watching the file, so the question comes
    // later, and the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seams.messages.size() == 1; }));
    EXPECT_EQ(seams.messages[0].text,
              QStringLiteral("%1 has been changed by another program, and this window has unsaved changes.\n"
                             "Read it again, dropping them?").arg(path));
    EXPECT_EQ(seams.messages[0].kind, MsgKind::YesNoMerge);
    // The two sides changed different things: the window changed a description, and the file
    // changed an author and its categories. Nothing clashes, so no dialog about conflicts opens.
    EXPECT_TRUE(seams.modalDialogs.isEmpty());  // no conflicts, no question about them

    // a.pdf takes Ann from the file and "mine" from the window. Music is gone because the file
    // dropped it, and Films is new from the file. Ours is still in the window, but it has no
    // entries, so Entries lists nothing for it.
    const QStringList merged{"Books/a.pdf: Ann|mine", "Films/f.mkv: |"};
    EXPECT_EQ(Entries(document->m_library), merged);
    // The tree puts a category added now after the others, as it does any new one.
    EXPECT_EQ(TreeLabels(), QStringList({"Books", "Ours", "Films"}));
    ClickItem(CategoryItem("Books"));
    // With Books shown, the list's author column holds the author that came in from the file.
    EXPECT_EQ(ListColumn(List(), EntryTableModel::AuthorColumn), QStringList({"Ann"}));
    EXPECT_TRUE(document->IsModified());

    // One Ctrl+Z takes the whole merge back; the window stays modified, since
    // the file no longer holds what it shows.
    QTest::keyClick(Tree(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    // Only the merge is taken back. The window's own unsaved changes, the description "mine" and
    // the category Ours, remain, and Music is back.
    EXPECT_EQ(Entries(document->m_library), QStringList({"Books/a.pdf: |mine", "Music/s.mp3: |"}));
    // Ours follows Music here because it was added before the merge.
    EXPECT_EQ(TreeLabels(), QStringList({"Books", "Music", "Ours"}));
    EXPECT_EQ(ListColumn(List(), EntryTableModel::AuthorColumn), QStringList({""}));
    EXPECT_TRUE(document->IsModified());

    // Redone and saved: the file changed there was merged, so Save asks nothing.
    QTest::keyClick(Tree(), Qt::Key_Y, Qt::ControlModifier);
    seams.messages.clear();
    Command("File.Save");
    EXPECT_TRUE(seams.messages.isEmpty());
    // The file now holds exactly the merged entries, and Ours adds no entry line.
    EXPECT_EQ(EntriesIn(path), merged);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(DiskMerge, ConflictsAreListedSideBySideAndSettledByTheUser)
{
    // Each case sets how the conflict dialog is answered. choose acts on the dialog, result is
    // what the dialog returns, and entries is what the window holds afterwards.
    struct Case {
        const char* what;
        std::function<void(QDialog*)> choose;
        int result;
        QStringList entries;  // in the window afterwards
    } const cases[] = {
        {"keep theirs in the row",
         [](QDialog* dialog) {
             auto* table = dialog->findChild<QTableWidget*>("conflicts");
             // Column 3 holds the radio button for the file's value and column 2 the one for the
             // window's, as the row text checked below shows ("mine / theirs").
             qobject_cast<QRadioButton*>(table->cellWidget(0, 3))->click();
         },
         QDialog::Accepted, {"Books/a.pdf: Bob|theirs", "Music/s.mp3: |"}},
        {"keep theirs for all",
         [](QDialog* dialog) { dialog->findChild<QPushButton*>("keepTheirsForAll")->click(); },
         QDialog::Accepted, {"Books/a.pdf: Bob|theirs", "Music/s.mp3: |"}},
        {"keep mine for all",
         [](QDialog* dialog) {
             // Both buttons are pressed, and the one pressed last decides.
             dialog->findChild<QPushButton*>("keepTheirsForAll")->click();
             dialog->findChild<QPushButton*>("keepMineForAll")->click();
         },
         QDialog::Accepted, {"Books/a.pdf: Bob|mine", "Music/s.mp3: |"}},
        {"cancelled", [](QDialog*) {}, QDialog::Rejected, {"Books/a.pdf: |mine", "Music/s.mp3: |"}},
    };
    // Compared with kBase, the file changes the author of a.pdf to Bob and its description to
    // "theirs". The window also changes that description, to "mine". Only the description clashes,
    // which is why the author Bob appears in every accepted case.
    const QByteArray theirs = Library("Shared", R"({"name":"Books","entries":[
        {"name":"a.pdf","location":"/b/a.pdf","artist":"Bob","description":"theirs","isUrl":false}]},
      {"name":"Music","entries":[{"name":"s.mp3","location":"/m/s.mp3","artist":"","description":"","isUrl":false}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window's base and the file are the base library again, then both change.
        CliWrite(path, Library("Shared", kBase));
        // The window is still modified from the previous case, so an answer is queued for any
        // question asked while the file is written and read again.
        seams.answers = {MsgAnswer::Yes};
        // Reading kBase again makes it the window's base once more, so each case merges from the
        // same starting point.
        ASSERT_TRUE(document->OnOpenDocument(path));
        document->SetEntryText(Category(u"Books"), BooksEntry(), &kvl::FileEntry::description, u"mine");
        CliWrite(path, theirs);
        QStringList rows;
        // Stands in for the user at the conflict dialog. The rows are recorded first, then the
        // case's choice is made, and the returned value is what the dialog ends with.
        seams.modalAnswers = {[&](QDialog* dialog) {
            auto* table = dialog->findChild<QTableWidget*>("conflicts");
            // If no table is found, rows stays empty and the comparison below fails instead of
            // crashing.
            for (int row = 0; table && row < table->rowCount(); ++row)
                rows << QStringLiteral("%1 %2: %3 / %4")
                            .arg(table->item(row, 0)->text(), table->item(row, 1)->text(),
                                 qobject_cast<QRadioButton*>(table->cellWidget(row, 2))->text(),
                                 qobject_cast<QRadioButton*>(table->cellWidget(row, 3))->text());
            c.choose(dialog);
            return c.result;
        }};
        // Save's question about the changed file, answered Merge: nothing is written.
        seams.messages.clear();
        seams.answers = {MsgAnswer::Merge};
        Command("File.Save");
        ASSERT_FALSE(seams.messages.isEmpty());
        EXPECT_EQ(seams.messages[0].kind, MsgKind::YesNoMerge);
        // There is exactly one conflict. The columns are category, entry and field, then the
        // window's value and the file's value.
        EXPECT_EQ(rows, QStringList({"Books: a.pdf description: mine / theirs"}));
        EXPECT_EQ(Entries(document->m_library), c.entries);
        // Whatever is kept, the window still differs from the file, which the next line shows
        // still holds the other program's version.
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(EntriesIn(path), QStringList({"Books/a.pdf: Bob|theirs", "Music/s.mp3: |"}));
        seams.messages.clear();
        // Lets pending events, such as the file watcher's, run out before the next case writes the
        // file again.
        Settle();
    }
}

TEST_F(DiskMerge, TheRealMessageBoxAnswersMerge)
{
    // With no seams installed, AppMessageBox shows a real QMessageBox and waits in its modal loop.
    InstallSeams(nullptr);
    // A zero-time single shot runs once an event loop turns, and that is inside the box's modal
    // loop. It finds the box and clicks the button labelled "&Merge", where & marks the shortcut
    // letter.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "&Merge")
                button->click();
    });
    EXPECT_EQ(AppMessageBox("Changed.", MsgKind::YesNoMerge), MsgAnswer::Merge);
    // Puts the fixture's recording seams back for the rest of the test and its teardown.
    InstallSeams(&seams);
}

// For lib.kvl, three name forms count as conflicting copies: ".sync-conflict-…" before the
// extension, " (…'s conflicted copy …)", and " (conflicted copy …)". A different stem, even a
// longer one starting with "lib", another extension, or a conflicted copy with no date is refused.
TEST(ConflictCopyNames, AreMatchedOnTheLibrarysOwnFileName)
{
    struct Case {
        const char* name;
        bool copy;
    } const cases[] = {
        {"lib.sync-conflict-20261217-101500-ABCDEF1.kvl", true},
        {"lib (Ann's conflicted copy 2026-12-17).kvl", true},
        {"lib (conflicted copy 2026-12-17 101500).kvl", true},
        {"lib.kvl", false},
        {"library.sync-conflict-20261217-101500-ABCDEF1.kvl", false},
        {"lib.sync-conflict-20261217-101500-ABCDEF1.txt", false},
        {"other (conflicted copy 2026-12-17 101500).kvl", false},
        {"lib (conflicted copy).kvl", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsConflictCopyOf(QString::fromUtf8(c.name), QStringLiteral("lib.kvl")), c.copy) << c.name;
}

TEST_F(ProgramTest, AConflictCopyBesideALibraryIsOfferedInItsWindowMergedAndTrashed)
{
    struct Case {
        const char* what;
        // A positive value means the copy's modification time is that many seconds earlier than
        // the library's. A negative value means later.
        int copyAgeSeconds;  // against the library's file
        QStringList merged;  // the entries of Books
    } const cases[] = {
        // Made elsewhere from a version older than the one read here: a merge that
        // knows no common base takes nothing for removed.
        {"older copy", 86400, {"b.pdf", "a.pdf"}},
        // Written since: it comes from what was read here, and dropped a.pdf.
        {"newer copy", -5, {"b.pdf"}},
    };
    const QString name = QStringLiteral("lib (conflicted copy 2026-12-17 101500).kvl");
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are written again in every case, because the previous case merged the copy
        // and sent it to the trash.
        const QString path = WriteLibrary("lib.kvl", u"Lib", {{u"Books", {{u"a.pdf", u"/b/a.pdf"}}}});
        const QString copy = WriteLibrary(name, u"Lib", {{u"Books", {{u"b.pdf", u"/b/b.pdf"}}}});
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // For "newer copy", addSecs(-(-5)) puts the copy 5 seconds after the library. For "older
        // copy", 86400 seconds puts it one day before.
        ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(-c.copyAgeSeconds),
                                     QFileDevice::FileModificationTime));
        file.close();
        seams.chosenFiles = {{path}};
        Command("File.Open");
        CKarvelloDoc* document = ActiveDocument();
        // Lets the window finish opening so the bar about the copy can appear.
        Settle();
        auto* bar = ActiveFrame()->findChild<QFrame*>("conflictCopyBar");
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(bar->findChild<QLabel*>()->text().startsWith(name + " is a conflicting copy"));
        bar->findChild<QPushButton*>("merge")->click();
        // Merging from the bar shows no message box at all.
        EXPECT_TRUE(seams.messages.isEmpty());
        ClickItem(CategoryItem("Books"));
        // Rows run from the greatest name down, so the older copy's merge lists b.pdf before
        // a.pdf.
        EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), c.merged);
        EXPECT_TRUE(document->IsModified());
        // Nothing goes without the user's word.
        EXPECT_TRUE(QFileInfo::exists(copy));
        bar->findChild<QPushButton*>("trash")->click();
        EXPECT_FALSE(QFileInfo::exists(copy));
        // The copy is moved into the Trash folder under XDG_DATA_HOME rather than deleted.
        EXPECT_TRUE(QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/" + name));
        EXPECT_FALSE(bar->isVisible());
        QTest::keyClick(Tree(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(ListColumn(List(), EntryTableModel::NameColumn), QStringList({"a.pdf"}));
        // Undoing the merge brings the window back to the file it read, so it is no longer
        // modified.
        EXPECT_FALSE(document->IsModified());
        // Emptying the trash keeps this case's file from passing the next case's check, since both
        // use the same name.
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash").removeRecursively();
    }

    // A copy appearing beside the open library is offered as it comes, and no
    // longer once it is gone.
    auto* bar = ActiveFrame()->findChild<QFrame*>("conflictCopyBar");
    const QString later =
        WriteLibrary("lib.sync-conflict-20261217-101500-ABCDEF1.kvl", u"Lib", {{u"Films", {{u"f.mkv", u"/f/f.mkv"}}}});
    // The bar is updated by watching the library's folder, so both its appearing and its hiding
    // are waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));
    EXPECT_TRUE(bar->findChild<QLabel*>()->text().startsWith("lib.sync-conflict-20261217-101500-ABCDEF1.kvl is a"));
    QFile::remove(later);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }));
}
