// A library document's file: Save, Save As, the save question before closing and
// before the document's own Open, failed saves and failed reads, automatic saving.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "model/LibraryFile.h"
#include "platform/FsPath.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

namespace {

// The library name stored in a file, read back as the program reads it.
QString StoredName(const QString& path)
{
    // If the read yields nothing, a marker name is returned, so a failed comparison shows that the
    // file could not be read.
    kvl::Library library;
    if (!kvl::ReadLibraryFile(ToFsPath(path), library).taken)
        return QStringLiteral("<unreadable>");
    return QString::fromStdU16String(library.name);
}

void Rename(CKarvelloDoc* document, const char16_t* name)
{
    // The name is set straight in the model, bypassing the document's editing methods, so the
    // modified flag is set by hand to make the change count as unsaved.
    document->m_library.name = name;
    document->SetModifiedFlag();
}

} // namespace

TEST_F(ProgramTest, FirstSaveOfANewLibraryAsksForAFileThenSavesThereSilently)
{
    ASSERT_TRUE(Start());
    CKarvelloDoc* document = ActiveDocument();
    // The file does not exist yet. Only the save dialog's answer leads to it.
    const QString path = TempPath("first.kvl");
    seams.chosenFiles = {{path}};
    Rename(document, u"One");
    Command("File.Save");
    // The library has never been saved, so Save asks for a file just once.
    ASSERT_EQ(seams.fileRequests.size(), 1);
    EXPECT_EQ(seams.fileRequests[0].mode, FileDialogRequest::Mode::Save);
    // The dialog is asked to add "kvl" when the name typed has no suffix.
    EXPECT_EQ(seams.fileRequests[0].defaultSuffix, "kvl");
    EXPECT_EQ(StoredName(path), "One");
    EXPECT_FALSE(document->IsModified());
    // The window now belongs to that file.
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(document->m_strFilePath, path);
    // The main window's title shows the file name, not the library name.
    EXPECT_EQ(MainFrame()->windowTitle(), "first.kvl - Karvello");

    Rename(document, u"Two");
    Command("File.Save");
    // The second Save writes to the window's file without asking again.
    EXPECT_EQ(seams.fileRequests.size(), 1);
    EXPECT_EQ(StoredName(path), "Two");

    // Cancelling the dialog of Save As writes nothing and keeps the changes.
    Rename(document, u"Three");
    // The single queued file was used by the first Save. With none left, the dialog's answer
    // counts as cancelling.
    Command("File.SaveAs");
    EXPECT_EQ(StoredName(path), "Two");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ProgramTest, SaveAsAndTheDocumentsOwnOpenMoveEverySaveToTheWindowsFile)
{
    const QString a = WriteLibrary("a.kvl", u"A", {});
    const QString b = WriteLibrary("b.kvl", u"B", {});
    const QString c = TempPath("c.kvl");
    ASSERT_TRUE(Start({a}));
    CKarvelloDoc* document = ActiveDocument();

    // Open while the window shows a: b is read into the same window.
    seams.chosenFiles = {{b}};
    // Open while a library is shown reads the chosen file into that same window, so the frame
    // count stays at one and the child window is titled with the new library's name.
    Command("File.Open");
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(ActiveFrame()->windowTitle(), "B");
    EXPECT_EQ(document->GetPathName(), b);

    // The save before closing goes to b, not to a.
    Rename(document, u"B changed");
    seams.answers = {MsgAnswer::Yes};
    Command("File.Close");
    // The question names b.kvl, the file the window now holds, not a.kvl, which it was opened
    // with.
    EXPECT_EQ(seams.messages.last().text, "Save changes to b.kvl?");
    EXPECT_EQ(StoredName(b), "B changed");
    EXPECT_EQ(StoredName(a), "A");
    EXPECT_EQ(FrameCount(), 0);

    // Save As takes the new file for every later Save.
    ASSERT_TRUE(app->OpenDocumentFile(a));
    document = ActiveDocument();
    seams.chosenFiles = {{c}};
    // From here on, the document's path and its file path both point to c.kvl.
    Command("File.SaveAs");
    EXPECT_EQ(document->GetPathName(), c);
    EXPECT_EQ(document->m_strFilePath, c);
    Rename(document, u"C");
    Command("File.Save");
    EXPECT_EQ(StoredName(c), "C");
    // a.kvl keeps its first contents through both Save As and the later Save.
    EXPECT_EQ(StoredName(a), "A");
}

TEST_F(ProgramTest, SaveQuestionBeforeClosingAndBeforeTheDocumentsOpen)
{
    const QString other = WriteLibrary("other.kvl", u"Other", {});
    struct Case {
        const char* what;
        QString command;
        MsgAnswer answer;
        bool saved;
        bool replacedOrClosed;
    } const cases[] = {
        {"close, cancel", "File.Close", MsgAnswer::Cancel, false, false},
        {"close, no", "File.Close", MsgAnswer::No, false, true},
        {"close, yes", "File.Close", MsgAnswer::Yes, true, true},
        {"open, cancel", "File.Open", MsgAnswer::Cancel, false, false},
        {"open, no", "File.Open", MsgAnswer::No, false, true},
        {"open, yes", "File.Open", MsgAnswer::Yes, true, true},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // mine.kvl is written afresh each time, because a Yes case has saved "Mine changed" into
        // it.
        const QString mine = WriteLibrary("mine.kvl", u"Mine", {});
        ASSERT_TRUE(app->OpenDocumentFile(mine));
        CKarvelloDoc* document = ActiveDocument();
        const int frames = FrameCount();
        Rename(document, u"Mine changed");
        seams.messages.clear();
        seams.answers = {c.answer};
        // Only the Open cases use this file, once the save question lets them go on.
        seams.chosenFiles = {{other}};
        Command(c.command);
        ASSERT_EQ(seams.messages.size(), 1);
        EXPECT_EQ(seams.messages[0].text, "Save changes to mine.kvl?");
        EXPECT_EQ(seams.messages[0].kind, MsgKind::YesNoCancel);
        EXPECT_EQ(StoredName(mine), c.saved ? "Mine changed" : "Mine");
        if (c.command == "File.Close") {
            EXPECT_EQ(FrameCount(), c.replacedOrClosed ? frames - 1 : frames);
        } else {
            EXPECT_EQ(ActiveFrame()->windowTitle(), c.replacedOrClosed ? "Other" : "Mine changed");
            // After a cancelled Open, the window still holds the unsaved rename. After No or Yes,
            // it holds the unmodified Other.
            EXPECT_EQ(document->IsModified(), !c.replacedOrClosed);
        }
        // Open never changes the frame count, and Close changes it only when not cancelled. Any
        // window left is cleared and closed so the next case starts without it, and clearing the
        // flag keeps the close from asking again.
        if (FrameCount() == frames) {
            document->SetModifiedFlag(false);
            Command("File.Close");
        }
    }
}

TEST_F(ProgramTest, AFailedReadOfTheHeaderLeavesLibraryNameAndModifiedFlag)
{
    // Well-formed XML with no library in it.
    const QString bad = WriteText("bad.kvl", "<?xml version=\"1.0\" ?>\n<nothing>\n");
    ASSERT_TRUE(Start());
    CKarvelloDoc* document = ActiveDocument();
    Rename(document, u"Unsaved");
    // Answers the save question that Open asks first, because the document holds an unsaved
    // rename.
    seams.answers = {MsgAnswer::No};
    seams.chosenFiles = {{bad}};
    Command("File.Open");
    EXPECT_EQ(seams.messages.last().text, QStringLiteral("Parsing %1 failed.").arg(bad));
    // The failed read changes nothing: the name, the flag, and the empty paths of the unsaved
    // document all stay.
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(QString::fromStdU16String(document->m_library.name), "Unsaved");
    EXPECT_TRUE(document->m_strFilePath.isEmpty());
    EXPECT_TRUE(document->GetPathName().isEmpty());
}

TEST_F(ProgramTest, AFailedSaveNamesTheFileAndKeepsTheDocumentModified)
{
    const QString mine = WriteLibrary("mine.kvl", u"Mine", {});
    // The folder does not exist, so writing there must fail.
    const QString unreachable = TempPath("no such folder/x.kvl");
    ASSERT_TRUE(Start({mine}));
    CKarvelloDoc* document = ActiveDocument();
    Rename(document, u"Changed");
    seams.chosenFiles = {{unreachable}};
    Command("File.SaveAs");
    ASSERT_EQ(seams.messages.size(), 1);
    // The message shows the path in the platform's own separators.
    EXPECT_TRUE(seams.messages[0].text.contains(QDir::toNativeSeparators(unreachable)));
    EXPECT_EQ(seams.messages[0].kind, MsgKind::Error);
    EXPECT_TRUE(document->IsModified());
    // A failed Save As keeps the window tied to its old file.
    EXPECT_EQ(document->GetPathName(), mine);
    EXPECT_EQ(document->m_strFilePath, mine);
    EXPECT_EQ(StoredName(mine), "Mine");

    // A write-protected file is not replaced by the window's Save.
    QFile::setPermissions(mine, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    seams.messages.clear();
    Command("File.Save");
    ASSERT_EQ(seams.messages.size(), 1);
    const QString shown = QDir::toNativeSeparators(mine);
    EXPECT_EQ(seams.messages[0].text, QString("The library could not be saved to %1.\ncannot write \"%1\": the file "
                                              "is write-protected")
                                          .arg(shown));
    EXPECT_EQ(StoredName(mine), "Mine");
    EXPECT_TRUE(document->IsModified());

    // Closing: the failed save keeps the window open.
    seams.answers = {MsgAnswer::Yes};
    seams.chosenFiles = {{unreachable}};
    // With the file gone, Save asks for a name, gets the unreachable path again, and fails. The
    // failure cancels the close.
    QFile::remove(mine);  // missing: the save asks for a name
    Command("File.Close");
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ProgramTest, AutomaticSavingWritesACopyAndChangesNeitherFileNorFlag)
{
    const QString mine = WriteLibrary("mine.kvl", u"Mine", {});
    ASSERT_TRUE(Start({mine}));
    CKarvelloDoc* document = ActiveDocument();
    Rename(document, u"Changed");
    // AutoSave writes a copy elsewhere. The document's file, path and modified flag stay as they
    // were.
    app->AutoSave();
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), mine);
    EXPECT_EQ(document->m_strFilePath, mine);
    EXPECT_EQ(StoredName(mine), "Mine");
    Command("File.Save");
    EXPECT_EQ(StoredName(mine), "Changed");
    // The automatic copy did not make Save ask for a file.
    EXPECT_TRUE(seams.fileRequests.isEmpty());
}

TEST_F(ProgramTest, ClosingTheTabOrLeavingTheProgramAsksForModifiedLibraries)
{
    ASSERT_TRUE(Start());
    ActiveDocument()->SetModifiedFlag();
    Command("File.New");
    ActiveDocument()->SetModifiedFlag();

    // The frame stays open, so the one question the close asked did not end in closing.
    ActiveFrame()->close();  // the tab's close button
    Settle();
    EXPECT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(FrameCount(), 2);

    seams.messages.clear();
    // Exit asks about each modified library in turn. The Cancel on the second stops the exit, even
    // though the first was answered No.
    seams.answers = {MsgAnswer::No, MsgAnswer::Cancel};
    Command("File.Exit");
    EXPECT_EQ(seams.messages.size(), 2);
    EXPECT_TRUE(MainFrame()->isVisible());

    // No for both libraries closes every window and the main window without saving.
    seams.answers = {MsgAnswer::No, MsgAnswer::No};
    Command("File.Exit");
    EXPECT_FALSE(MainFrame()->isVisible());
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(ProgramTest, AFileReadOnlyInPartIsNotWrittenOverUntilTheUserAgrees)
{
    // The second entry's description is broken over two lines (line 12).
    const QByteArray broken =
        "<?xml version=\"1.0\" standalone=\"yes\" ?>\n<library name=\"Part\">\n"
        "<category name=\"C\">\n"
        "<file>\n<name>a</name>\n<artist></artist>\n<discreption></discreption>\n"
        "<location>/x</location>\n</file>\n"
        "<file>\n<name>b</name>\n<artist></artist>\n<discreption>one\ntwo</discreption>\n"
        "<location>/x</location>\n</file>\n"
        "</category>\n</library>";
    const QString path = WriteText("part.kvl", broken);
    const QString other = TempPath("other.kvl");
    ASSERT_TRUE(Start({path}));
    CKarvelloDoc* document = ActiveDocument();
    // Opening a file that could be read only in part reports how far the reading got and what it
    // kept.
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(seams.messages[0].text,
              QStringLiteral("Parsing %1 failed.\nReading stopped at line 14: the entry's location line "
                             "has no <location tag.\nKept: the library \"Part\" with 1 category and 1 entry.")
                  .arg(path));
    // Compares every byte with what was written, so any save over the file shows.
    const auto fileIsUntouched = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == broken;
    };

    struct Step {
        const char* what;
        QString command;
        QList<MsgAnswer> answers;
        QStringList chosen;
        int questions;        // about the partly read file
        bool written;         // over the partly read file
        int frames;
    } const steps[] = {
        {"save, declined", "File.Save", {MsgAnswer::No}, {}, 1, false, 1},
        {"close, save declined", "File.Close", {MsgAnswer::Yes, MsgAnswer::No}, {}, 1, false, 1},
        {"save as another file", "File.SaveAs", {}, {other}, 0, false, 1},
        {"save as the file, agreed", "File.SaveAs", {MsgAnswer::Yes}, {path}, 1, true, 1},
        {"save again", "File.Save", {}, {}, 0, true, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Rename(document, u"Changed");
        seams.messages.clear();
        seams.answers = step.answers;
        // An empty chosen list queues no dialog answer at all.
        seams.chosenFiles = step.chosen.isEmpty() ? QList<QStringList>() : QList<QStringList>{step.chosen};
        Command(step.command);
        int questions = 0;
        // Only the question about the partly read file is counted. The save question that Close
        // asks first is ignored.
        for (const RecordingSeams::Message& message : seams.messages) {
            if (message.text.startsWith(QStringLiteral("Only part of %1 was read (reading stopped at line 14: ")
                                            .arg(path))) {
                EXPECT_EQ(message.kind, MsgKind::YesNo);
                ++questions;
            }
        }
        EXPECT_EQ(questions, step.questions);
        EXPECT_EQ(!fileIsUntouched(), step.written);
        // The flag stays set unless something was saved. "save as another file" writes nothing
        // over path but saves to other, so the flag clears there as well.
        EXPECT_EQ(document->IsModified(), !step.written && step.command != "File.SaveAs");
        EXPECT_EQ(FrameCount(), step.frames);
    }
    // other.kvl got the name set just before the "save as another file" step.
    EXPECT_EQ(StoredName(other), "Changed");
}

TEST_F(ProgramTest, AFileChangedByAnotherProgramIsNeitherOverwrittenNorReadSilently)
{
    const QString path = WriteLibrary("mine.kvl", u"Mine", {});
    const QString changedText = QStringLiteral("%1 has been changed by another program.\nRead it again?").arg(path);
    ASSERT_TRUE(Start({path}));
    CKarvelloDoc* document = ActiveDocument();

    // No unsaved changes: reading the new contents is offered (the same size: only
    // the bytes tell).
    seams.answers = {MsgAnswer::Yes};
    const QDateTime time = QFileInfo(path).lastModified();
    // "Mind" has as many letters as "Mine", so the file keeps its size.
    WriteLibrary("mine.kvl", u"Mind", {});
    // Restoring the old modification time leaves the bytes as the only difference the program can
    // notice.
    QFile(path).setFileTime(time, QFileDevice::FileModificationTime);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seams.messages.size() == 1; }));
    EXPECT_EQ(seams.messages[0].text, changedText);
    EXPECT_EQ(seams.messages[0].kind, MsgKind::YesNo);
    // Lets the answered question's re-read finish before the window is checked.
    Settle();
    EXPECT_EQ(QString::fromStdU16String(document->m_library.name), "Mind");
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Mind");

    // Declined: the window keeps its library, and the same change is not offered again.
    seams.messages.clear();
    WriteLibrary("mine.kvl", u"Again", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return seams.messages.size() == 1; }));
    // Changing only the time, not the contents, brings no second question within the wait.
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    // Gives the file watcher time to report anything it would.
    QTest::qWait(400);
    EXPECT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(QString::fromStdU16String(document->m_library.name), "Mind");

    // Unsaved changes are never read over unasked: declining keeps them; saving
    // over the other program's file asks.
    seams.messages.clear();
    Rename(document, u"Mine changed");
    WriteLibrary("mine.kvl", u"Other", {});
    QTest::qWait(400);
    // With unsaved changes, the question about the outside write is the three-way one, and the
    // window keeps its own library.
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(seams.messages[0].kind, MsgKind::YesNoMerge);
    EXPECT_EQ(QString::fromStdU16String(document->m_library.name), "Mine changed");
    const QString replaceText =
        QStringLiteral("%1 has been changed by another program since it was read or saved here.\n"
                       "Replace it with the library in this window?").arg(path);
    struct Step {
        MsgAnswer answer;
        const char* stored;
    } const steps[] = {{MsgAnswer::No, "Other"}, {MsgAnswer::Yes, "Mine changed"}};
    for (const Step& step : steps) {
        seams.messages.clear();
        seams.answers = {step.answer};
        Command("File.Save");
        ASSERT_EQ(seams.messages.size(), 1);
        EXPECT_EQ(seams.messages[0].text, replaceText);
        EXPECT_EQ(StoredName(path), step.stored);
        EXPECT_EQ(document->IsModified(), step.answer == MsgAnswer::No);
    }

    // Its own saves are neither asked about nor offered for reading.
    seams.messages.clear();
    Rename(document, u"Mine again");
    Command("File.Save");
    // Waits long enough for the watcher to report the program's own write, if it were going to.
    QTest::qWait(400);
    EXPECT_TRUE(seams.messages.isEmpty());
    EXPECT_EQ(StoredName(path), "Mine again");
}

TEST_F(ProgramTest, TheAutomaticSavingIntervalComesFromTheSettings)
{
    struct Case {
        QVariant value;  // invalid: no value stored
        int intervalMs;
    } const cases[] = {
        {QVariant(), 300000}, {1, 1000}, {"45", 45000}, {0, 300000}, {-5, 300000}, {"soon", 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        // The program is made anew for each case, after the stored value is set, because the
        // interval is read when it starts.
        app->ExitInstance();
        app.reset();
        // Removing the key first keeps the previous case's value out of the "no value stored"
        // case.
        QSettings().remove("AutoSaveSeconds");
        if (c.value.isValid())
            QSettings().setValue("AutoSaveSeconds", c.value);
        app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        ASSERT_TRUE(Start());
        EXPECT_EQ(app->AutoSaveIntervalMs(), c.intervalMs);
    }
}

TEST_F(ProgramTest, AutomaticCopiesArePrivateAndAnUnusableRecoveryFolderIsReportedOnce)
{
    // A one-second interval lets automatic saving run within the wait below.
    QSettings().setValue("AutoSaveSeconds", 1);
    const QString mine = WriteLibrary("mine.kvl", u"Mine", {});
    ASSERT_TRUE(Start({mine}));
    Rename(ActiveDocument(), u"Changed");
    const auto filesIn = [](const QString& folder) {
        return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    QFileInfo session;
    // Waits up to 5000 ms for a folder in the recovery folder that holds at least one file.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QFileInfo& item : filesIn(recoveryFolder))
                if (item.isDir() && !filesIn(item.filePath()).isEmpty())
                    session = item;
            return session.exists();
        },
        5000));
    // Owner, group, others (Qt also tells what the current user may do).
    const QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
    EXPECT_EQ(QFileInfo(recoveryFolder).permissions() & 0x7077, privateFolder);
    EXPECT_EQ(session.permissions() & 0x7077, privateFolder);
    QFileInfoList files = filesIn(session.filePath());
    files += QFileInfo(session.filePath() + ".lock");
    // The lock file sits beside the session folder, not inside it, which is why it is added by
    // path.
    EXPECT_EQ(files.size(), 3);  // the copy, its record, the session's lock
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        EXPECT_EQ(file.permissions() & 0x7077, privateFile);
    }

    // A recovery folder that cannot be made: nothing is written anywhere, and the
    // status bar says so once.
    app->ExitInstance();
    app.reset();
    // The folder is placed under a plain file, so it can never be created.
    const QString blocked = WriteText("plain file", "not a folder") + "/recovery";
    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), blocked, false});
    ASSERT_TRUE(Start({mine}));
    Rename(ActiveDocument(), u"Changed");
    // The working directory is listed first, to show that the failure writes nothing there
    // instead.
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
    app->AutoSave();
    EXPECT_TRUE(MainFrame()->statusBar()->currentMessage().startsWith("Automatic saving failed"));
    MainFrame()->statusBar()->clearMessage();
    app->AutoSave();
    // The second failure adds nothing to the status bar, which was cleared after the first.
    EXPECT_TRUE(MainFrame()->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), before);
    // The failure is shown only in the status bar, never as a message box.
    EXPECT_TRUE(seams.messages.isEmpty());
}
