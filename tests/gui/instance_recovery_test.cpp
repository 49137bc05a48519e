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

TEST_F(ProgramTest, ASecondStartHandsItsFileToTheRunningProgram)
{
    const QString file = WriteLibrary("handed.kvl", u"Handed over", {});
    ASSERT_TRUE(Start());

    // The second start runs elsewhere; this thread keeps serving the first.
    bool handedOff = false;
    QThread* second = QThread::create([&] {
        SingleInstance instance(SingleInstanceName());
        handedOff = instance.HandOff({file});
    });
    second->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->isFinished(); }, 10000));
    delete second;
    Settle();
    EXPECT_TRUE(handedOff);
    ASSERT_EQ(FrameCount(), 2);
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Handed over");
}

TEST_F(ProgramTest, FilesAHandOverCannotOpenAreReportedInOneMessage)
{
    QStringList paths{WriteLibrary("good.kvl", u"Good", {})};
    for (int i = 0; i < 100; ++i)
        paths.append(TempPath(QStringLiteral("missing %1.kvl").arg(i)));
    ASSERT_TRUE(Start());
    QThread* second = QThread::create([&] { SingleInstance(SingleInstanceName()).HandOff(paths); });
    second->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->isFinished(); }, 10000));
    delete second;
    QTRY_COMPARE(FrameCount(), 2);
    Settle();
    ASSERT_EQ(seams.messages.size(), 1);
    const QStringList lines = seams.messages[0].text.split('\n');
    EXPECT_EQ(seams.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(lines.first(), "100 of the 101 files handed over could not be opened.");
    ASSERT_EQ(lines.size(), 2 + 10 + 1);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Cannot open %1. ").arg(paths[1])));
    EXPECT_EQ(lines.last(), "and 90 more");
}

TEST_F(ProgramTest, AfterACrashTheAutomaticCopiesAreOfferedAndRestored)
{
    const QString mine = WriteLibrary("mine.kvl", u"Mine", {{u"Kept", {}}});
    ASSERT_TRUE(Start({mine}));
    ActiveDocument()->m_library.name = u"Mine changed";
    ActiveDocument()->SetModifiedFlag();
    Command("File.New");
    ActiveDocument()->m_library.name = u"Never saved";
    ActiveDocument()->SetModifiedFlag();
    Command("File.New");  // unmodified: no copy
    app->AutoSave();
    Crash();

    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
    seams.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(Start());
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(seams.messages[0].kind, MsgKind::YesNo);
    EXPECT_TRUE(seams.messages[0].text.contains(mine));
    EXPECT_TRUE(seams.messages[0].text.contains("Karvello1"));
    ASSERT_EQ(FrameCount(), 3);  // the new library of the start, and the two copies

    QMap<QString, CKarvelloDoc*> restored;
    for (ChildFrameBase* frame : MainFrame()->GetFrames())
        restored.insert(frame->windowTitle(), static_cast<CKarvelloDoc*>(frame->GetActiveDocument()));
    ASSERT_TRUE(restored.contains("Mine changed"));
    ASSERT_TRUE(restored.contains("Never saved"));
    EXPECT_EQ(restored["Mine changed"]->GetPathName(), mine);
    EXPECT_EQ(restored["Mine changed"]->m_strFilePath, mine);
    EXPECT_TRUE(restored["Mine changed"]->IsModified());
    EXPECT_EQ(restored["Never saved"]->GetTitle(), "Karvello1");
    EXPECT_TRUE(restored["Never saved"]->GetPathName().isEmpty());
    EXPECT_TRUE(restored["Never saved"]->m_strFilePath.isEmpty());

    // Offered once: a clean end leaves nothing for the next start.
    app->ExitInstance();
    app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
    seams.messages.clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(seams.messages.isEmpty());
}

TEST_F(ProgramTest, DecliningTheCopiesDiscardsThem)
{
    ASSERT_TRUE(Start());
    ActiveDocument()->SetModifiedFlag();
    app->AutoSave();
    Crash();
    for (int start = 0; start < 2; ++start) {
        app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        seams.messages.clear();
        ASSERT_TRUE(Start());
        EXPECT_EQ(seams.messages.size(), start == 0 ? 1 : 0);
        EXPECT_EQ(FrameCount(), 1);
        app->ExitInstance();
    }
}
