// One running Karvello per user, and the libraries saved automatically coming back
// after a crash.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QTest>
#include <QThread>

// A second start, run on its own thread, hands one library file to the program this thread already
// runs, and the running program opens it in a window of its own.
TEST_F(ProgramTest, ASecondStartHandsItsFileToTheRunningProgram)
{
    // The file is written before either start, so it already exists when the running program opens
    // the handed path.
    const QString file = WriteLibrary("handed.kvl", u"Handed over", {});
    ASSERT_TRUE(Start());

    // The second start runs elsewhere; this thread keeps serving the first.
    bool handedOff = false;
    // HandOff runs on another thread while qWaitFor below processes this thread's events, so the
    // running program can serve the hand-off during the wait. handedOff is captured by reference
    // and read only after the thread is seen finished.
    QThread* second = QThread::create([&] {
        SingleInstance instance(SingleInstanceName());
        handedOff = instance.HandOff({file});
    });
    second->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->isFinished(); }, 10000));
    // The QThread is deleted only after the wait, so the lambda no longer uses its captured
    // references.
    delete second;
    // Settle lets the window for the handed file finish appearing before the frames are counted.
    Settle();
    EXPECT_TRUE(handedOff);
    // Two frames: the new library the first start opened, and the handed library, whose window
    // title is the library's name.
    ASSERT_EQ(FrameCount(), 2);
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Handed over");
}

namespace {

// A later start handing `paths` to the program running in this thread.
void HandOver(const QString& instanceName, const QStringList& paths)
{
    bool handedOff = false;
    // This is the same pattern as the first test, folded into a helper. SingleInstance is built
    // inside the lambda, so it lives and dies on the second thread.
    QThread* second = QThread::create([&] { handedOff = SingleInstance(instanceName).HandOff(paths); });
    second->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->isFinished(); }, 10000));
    delete second;
    EXPECT_TRUE(handedOff);
}

} // namespace

// Many files handed over at once, most of them failing, give one warning instead of one message a
// file.
TEST_F(ProgramTest, FilesAHandOverCannotOpenAreReportedInOneMessage)
{
    // One readable file comes first and then 100 paths that are never written, so paths[1] is the
    // first failing file and the count is 100 of 101.
    QStringList paths{WriteLibrary("good.kvl", u"Good", {})};
    for (int i = 0; i < 100; ++i)
        paths.append(TempPath(QStringLiteral("missing %1.kvl").arg(i)));
    ASSERT_TRUE(Start());
    HandOver(SingleInstanceName(), paths);
    // The wait ends when the good file's window joins the start's new library; it is not a wait
    // for the message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrameCount() == 2; }));
    Settle();
    ASSERT_EQ(seams.messages.size(), 1);
    const QString& text = seams.messages[0].text;
    // The message is paragraphs separated by blank lines: a summary, one paragraph for each named
    // failure, and a tail.
    const QStringList parts = text.split(QStringLiteral("\n\n"));
    EXPECT_EQ(seams.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(parts.first(), "100 of the 101 files handed over could not be opened.");
    // Only ten failures are named. With 100 failures that leaves 100 - 10 = 90, which the last
    // paragraph only counts.
    ASSERT_EQ(parts.size(), 1 + 10 + 1);
    // Each named failure gives its path and, on a second line, the reason it could not be opened.
    EXPECT_EQ(parts[1], QStringLiteral("Cannot open %1.\nNo such file or directory.").arg(paths[1]));
    EXPECT_EQ(text.count(paths[1]), 1);  // each file named once
    EXPECT_EQ(parts.last(), "and 90 more");
}

// One file handed over that cannot be opened, or opens with damage, gives the same message, text
// and kind, as File > Open of that file.
TEST_F(ProgramTest, OneFileHandedOverIsToldAboutAsOpeningItTells)
{
    // The library breaks at its fifth line, after one empty category has been read. The message
    // reports the failure and what was kept from it.
    const QString damaged = WriteText(
        "damaged.kvl",
        "<?xml version=\"1.0\" ?>\n<library name=\"Damaged\">\n<category name=\"Kept\">\n"
        "</category>\n<category nothing>\n</library>\n");
    const QString missing = TempPath("missing.kvl");
    // The root element is not one the reader takes, so only the failure line is expected.
    const QString header = WriteText("header.kvl", "<?xml version=\"1.0\" ?>\n<libary>\n");
    struct Case {
        QString path;
        QStringList lines;  // of the message; a line ending in "..." gives its start
    } const cases[] = {
        {damaged, {"Parsing " + damaged + " failed.", "Reading stopped at line 5: ...",
                   "Kept: the library \"Damaged\" with 1 category and 0 entries."}},
        {missing, {"Cannot open " + missing + ".", "No such file or directory."}},
        {header, {"Parsing " + header + " failed."}},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // As File > Open (and a first start) tells it; the window it opens is closed
        // again, or the file handed over would only be brought to the front.
        seams.messages.clear();
        // chosenFiles answers the Open dialog with this one path.
        seams.chosenFiles = {{c.path}};
        Command("File.Open");
        Command("File.Close");
        Settle();
        ASSERT_EQ(seams.messages.size(), 1);
        // The message is copied, because the list is cleared before the hand-off.
        const RecordingSeams::Message opening = seams.messages[0];

        seams.messages.clear();
        HandOver(SingleInstanceName(), {c.path});
        // The hand-off is served as events arrive, so the test waits for the message instead of
        // checking at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !seams.messages.isEmpty(); }));
        Settle();
        ASSERT_EQ(seams.messages.size(), 1);
        // Compared as std::string, so a mismatch prints both texts readably.
        EXPECT_EQ(seams.messages[0].text.toStdString(), opening.text.toStdString());
        EXPECT_EQ(seams.messages[0].kind, opening.kind);
        const QStringList lines = seams.messages[0].text.split('\n');
        ASSERT_EQ(lines.size(), c.lines.size()) << seams.messages[0].text.toStdString();
        for (int i = 0; i < lines.size(); ++i) {
            if (c.lines[i].endsWith(QLatin1String("...")))
                EXPECT_TRUE(lines[i].startsWith(c.lines[i].chopped(3))) << lines[i].toStdString();
            else
                EXPECT_EQ(lines[i], c.lines[i]);
        }
    }
}

// Copies saved automatically before a crash are offered at the next start, and when accepted they
// come back with their paths, titles and unsaved state.
TEST_F(ProgramTest, AfterACrashTheAutomaticCopiesAreOfferedAndRestored)
{
    // A saved library with one category, opened at the first start.
    const QString mine = WriteLibrary("mine.kvl", u"Mine", {{u"Kept", {}}});
    ASSERT_TRUE(Start({mine}));
    // The renamed library is flagged modified, so AutoSave has a change to copy.
    ActiveDocument()->m_library.name = u"Mine changed";
    ActiveDocument()->SetModifiedFlag();
    // A second, never saved library. It gets the default title checked later as "Karvello1".
    Command("File.New");
    ActiveDocument()->m_library.name = u"Never saved";
    ActiveDocument()->SetModifiedFlag();
    Command("File.New");  // unmodified: no copy
    // AutoSave runs before Crash, so the copies exist when the run ends without ExitInstance.
    app->AutoSave();
    Crash();

    // The new app gets the same instance name and recoveryFolder, so its start finds the copies
    // the crashed run left.
    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
    // The single YesNo offer is answered Yes.
    seams.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(Start());
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(seams.messages[0].kind, MsgKind::YesNo);
    EXPECT_TRUE(seams.messages[0].text.contains(mine));
    // The offer names each copy: the saved one by its path, the unsaved one by its title.
    EXPECT_TRUE(seams.messages[0].text.contains("Karvello1"));
    ASSERT_EQ(FrameCount(), 3);  // the new library of the start, and the two copies

    QMap<QString, CKarvelloDoc*> restored;
    // Documents are keyed by window title, which here is the library name.
    for (ChildFrameBase* frame : MainFrame()->GetFrames())
        restored.insert(frame->windowTitle(), static_cast<CKarvelloDoc*>(frame->GetActiveDocument()));
    ASSERT_TRUE(restored.contains("Mine changed"));
    ASSERT_TRUE(restored.contains("Never saved"));
    // The copy of a saved library takes back its file path but stays modified, so it is not taken
    // as already saved.
    EXPECT_EQ(restored["Mine changed"]->GetPathName(), mine);
    EXPECT_EQ(restored["Mine changed"]->m_strFilePath, mine);
    EXPECT_TRUE(restored["Mine changed"]->IsModified());
    // The unsaved copy gets its title back and still has no path.
    EXPECT_EQ(restored["Never saved"]->GetTitle(), "Karvello1");
    EXPECT_TRUE(restored["Never saved"]->GetPathName().isEmpty());
    EXPECT_TRUE(restored["Never saved"]->m_strFilePath.isEmpty());
    // An edit undone leaves a restored copy as unsaved as it came back.
    for (CKarvelloDoc* document : {restored["Mine changed"], restored["Never saved"]}) {
        document->AddCategory(u"Undone");
        document->UndoStack()->undo();
        EXPECT_TRUE(document->IsModified());
    }

    // Offered once: a clean end leaves nothing for the next start.
    app->ExitInstance();
    // The app is rebuilt on the same folder after a clean exit, to show that the copies were
    // removed once restored.
    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
    seams.messages.clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(seams.messages.isEmpty());
}

// Declining the offer discards the copies: the first restart asks once and restores nothing, and
// the second restart asks nothing.
TEST_F(ProgramTest, DecliningTheCopiesDiscardsThem)
{
    ASSERT_TRUE(Start());
    // Only the start's new library is flagged modified, so exactly one copy is written.
    ActiveDocument()->SetModifiedFlag();
    app->AutoSave();
    Crash();
    // Each round rebuilds the app on the same recoveryFolder and ends it cleanly with
    // ExitInstance.
    for (int start = 0; start < 2; ++start) {
        app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        seams.messages.clear();
        ASSERT_TRUE(Start());
        // The first restart shows the offer; the second shows nothing, so the declined copy was
        // not kept for later.
        EXPECT_EQ(seams.messages.size(), start == 0 ? 1 : 0);
        // One frame means the declined copy was not opened next to the start's new library.
        EXPECT_EQ(FrameCount(), 1);
        app->ExitInstance();
    }
}
