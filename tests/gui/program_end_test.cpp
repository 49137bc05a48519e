// The program told to end from outside (a session that ends, `kill`): what the user
// customised and the libraries they changed are kept, without a question.
#include "ProgramFixture.h"

#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "app/CommandToolBar.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"
#include "platform/RecoveryStore.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <iostream>

namespace {
// Set only in the child's environment; without it the child test skips itself, so an ordinary test
// run never starts a program that waits for a signal.
const char* const kChildRole = "KARVELLO_END_TEST_CHILD";
// The shortcut the child gives to File.New and the parent later looks for in the saved keyboard
// settings, so both sides must use this one value.
const QString kKey = QStringLiteral("Ctrl+Alt+K");
} // namespace

// The program that is ended: run by the test below, in a process of its own.
TEST_F(ProgramTest, EndedFromOutside_Child)
{
    if (!qEnvironmentVariableIsSet(kChildRole))
        GTEST_SKIP() << "run by ProgramTest.SigtermKeepsCustomisationAndChangedLibraries";
    // The fixture's app is dropped first, then rebuilt with the recovery folder handed down by the
    // parent, so the parent can open that same folder afterwards and find the copy.
    app.reset();
    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{
        SingleInstanceName(), qEnvironmentVariable("KARVELLO_TEST_RECOVERY"), false});
    ASSERT_TRUE(Start({qEnvironmentVariable("KARVELLO_TEST_LIBRARY")}));

    // Customised as the pane menu and the keyboard page do it; the library changed.
    std::unique_ptr<QMenu> paneMenu(MainFrame()->createPopupMenu());
    QAction* standard = nullptr;
    // Keeps the last action whose text, with the & mnemonic markers removed, reads "Standard";
    // triggering it hides the standard toolbar, which the next check confirms.
    for (QAction* action : paneMenu->actions())
        standard = action->text().remove(QLatin1Char('&')) == QLatin1String("Standard") ? action : standard;
    ASSERT_TRUE(standard);
    standard->trigger();
    ASSERT_FALSE(MainFrame()->GetBars()->StandardToolBar()->isVisibleTo(MainFrame()));
    // The changed key and the hidden toolbar are what the settings file must hold after the
    // signal, and the renamed, modified library is what recovery must keep a copy of.
    MainFrame()->GetActions()->SetKeys("File.New", {QKeySequence(kKey)});
    ActiveDocument()->m_library.name = u"Changed";
    ActiveDocument()->SetModifiedFlag();

    // The parent reads stdout until this line; it carries HOME so the parent can find the settings
    // file under the child's home, and endl flushes it through the pipe at once.
    std::cout << "ready " << qEnvironmentVariable("HOME").toStdString() << std::endl;
    QCoreApplication::exec();
    // Reaching here means exec returned, which counts as a failure: the parent expects the process
    // itself to end, with code 0, while the event loop is still running.
    ADD_FAILURE() << "the program went on after it was told to end";
}

TEST_F(ProgramTest, SigtermKeepsCustomisationAndChangedLibraries)
{
    // A library with one entry, for the child to open from the command line and then change.
    const QString library = WriteLibrary("lib.kvl", u"Original", {{u"Kept", {}}});
    // The folder given to the child as TMPDIR must exist before the child starts.
    QDir().mkpath(TempPath("child"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildRole), QStringLiteral("1"));
    environment.insert(QStringLiteral("KARVELLO_TEST_RECOVERY"), recoveryFolder);
    environment.insert(QStringLiteral("KARVELLO_TEST_LIBRARY"), library);
    // What the child leaves behind (its home, its temporary files) stays in ours.
    environment.insert(QStringLiteral("TMPDIR"), TempPath("child"));
    child.setProcessEnvironment(environment);
    // Runs this same test binary again, filtered down to the child test alone.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ProgramTest.EndedFromOutside_Child")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // Polls for up to 60 seconds, reading stdout in slices of at most 100 ms, until the "ready "
    // line has arrived complete with its newline; on timeout the output so far is printed.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
            return output.contains("ready ") && output.endsWith('\n');
        },
        60000))
        << output.constData();
    // The 6 skips "ready ": for output "ready /tmp/h\n" the home is "/tmp/h" once the newline is
    // trimmed.
    const QString home = QString::fromLocal8Bit(output.mid(output.indexOf("ready ") + 6).trimmed());

    ::kill(pid_t(child.processId()), SIGTERM);
    // The child must end within 10 seconds, normally and with code 0, not be killed by the signal.
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);

    // The settings file is read from the child's home, since the child ran with its own HOME.
    const QSettings settings(home + QStringLiteral("/config/Karvello/Karvello.conf"), QSettings::IniFormat);
    EXPECT_FALSE(settings.value("Workspace/State").toByteArray().isEmpty());
    EXPECT_TRUE(settings.value("Workspace/Keyboard").toString().contains(kKey));

    // A new store on the child's recovery folder: the child's session was never ended, so
    // BeginSession offers its copies, and exactly one is expected, that of the changed library.
    RecoveryStore next(recoveryFolder);
    const QList<RecoveredFile> copies = next.BeginSession();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].originalPath, library);
    EXPECT_TRUE(QFile::exists(copies[0].recoveryPath));
}
