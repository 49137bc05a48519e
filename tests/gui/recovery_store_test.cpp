/*
 * Checks RecoveryStore's sessions: BeginSession returns copies left by an earlier session that
 * ended without EndSession and whose lock is stale, PathFor hands out one copy path per number,
 * the caller writes there, and EndSession removes what the session wrote. Copies offered stay the
 * offering store's until Discard removes them, and Forget drops one during a session. Each test
 * works in a fresh temporary folder, and the Unix-only tests plant links and foreign files to show
 * the store deletes only files of its own and never writes through a link.
 */
#include "platform/RecoveryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
class RecoveryStoreTest : public testing::Test {
protected:
    // A subfolder not created yet, so tests see whether the store creates or leaves it.
    QString Folder() const { return m_dir.filePath(QStringLiteral("recovery")); }

    // What the document writer does with the path it is given.
    static void Autosave(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a missing copy never matches expected
        // content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool FolderIsEmpty() const
    {
        // Hidden entries count too; a folder that does not exist also counts as empty.
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    }

private:
    // Removed with everything in it when the test ends.
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(RecoveryStoreTest, CleanExitLeavesNothingToRecover)
{
    {
        RecoveryStore store(Folder());
        EXPECT_TRUE(store.BeginSession().isEmpty());
        // One copy written under number 1; EndSession must remove it so nothing is offered next
        // time.
        Autosave(store.PathFor(1, QStringLiteral("/libs/a.kvl"), QStringLiteral("A")), "a");
        store.EndSession();
    }
    EXPECT_TRUE(FolderIsEmpty());
    RecoveryStore next(Folder());
    EXPECT_TRUE(next.BeginSession().isEmpty());
}

TEST_F(RecoveryStoreTest, SessionWritesNothingBeforeItsFirstCopy)
{
    RecoveryStore store(Folder());
    EXPECT_TRUE(store.BeginSession().isEmpty());
    EXPECT_TRUE(FolderIsEmpty());
    store.EndSession();
    EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(RecoveryStoreTest, SessionThatDidNotEndOffersItsCopiesUntilDiscarded)
{
    {
        RecoveryStore crashed(Folder());
        crashed.BeginSession();
        // Asking again for the same number returns the same path, while another number gets
        // another path; an untitled library has an empty original path.
        const QString a = crashed.PathFor(0xa, QStringLiteral("/libs/a.kvl"), QStringLiteral("A"));
        const QString untitled = crashed.PathFor(0xb, QString(), QStringLiteral("Untitled Library1"));
        EXPECT_NE(a, untitled);
        EXPECT_EQ(crashed.PathFor(0xa, QStringLiteral("/libs/a.kvl"), QStringLiteral("A")), a);
        Autosave(a, "first");
        Autosave(untitled, "second");
        // A path handed out but never written is not offered later, hence two copies, not three.
        crashed.PathFor(0xc, QStringLiteral("/libs/c.kvl"), QStringLiteral("C")); // never written
    } // gone without EndSession()
    // A crashed process leaves its lock file behind, stale.
    const QString session = QDir(Folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    QFile lock(QDir(Folder()).filePath(session + QStringLiteral(".lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    lock.close();

    RecoveryStore next(Folder());
    QList<RecoveredFile> found = next.BeginSession();
    // The order of found copies is not fixed, so they are sorted by title: "A" before "Untitled
    // Library1".
    std::sort(found.begin(), found.end(),
              [](const RecoveredFile& x, const RecoveredFile& y) { return x.title < y.title; });
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].originalPath, QStringLiteral("/libs/a.kvl"));
    EXPECT_EQ(found[0].title, QStringLiteral("A"));
    EXPECT_EQ(Read(found[0].recoveryPath), "first");
    EXPECT_EQ(found[1].originalPath, QString());
    EXPECT_EQ(found[1].title, QStringLiteral("Untitled Library1"));
    EXPECT_EQ(Read(found[1].recoveryPath), "second");

    RecoveryStore concurrent(Folder());
    // While next holds them, another store starting now is offered nothing.
    EXPECT_TRUE(concurrent.BeginSession().isEmpty()) << "copies being offered belong to that session";
    concurrent.EndSession();

    // Each Discard deletes its copy; after both and EndSession the folder is empty.
    next.Discard(found[0]);
    EXPECT_FALSE(QFile::exists(found[0].recoveryPath));
    next.Discard(found[1]);
    next.EndSession();
    EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(RecoveryStoreTest, RunningSessionIsNotOffered)
{
    RecoveryStore running(Folder());
    running.BeginSession();
    // The running store's lock is live, so a second store is not offered its copy.
    Autosave(running.PathFor(1, QStringLiteral("/libs/a.kvl"), QStringLiteral("A")), "a");

    RecoveryStore other(Folder());
    EXPECT_TRUE(other.BeginSession().isEmpty());
}

TEST_F(RecoveryStoreTest, ForgottenCopyIsNotOffered)
{
    QString path;
    {
        RecoveryStore store(Folder());
        store.BeginSession();
        path = store.PathFor(1, QStringLiteral("/libs/a.kvl"), QStringLiteral("A"));
        Autosave(path, "a");
        // Forget deletes the copy at once, and the next session finds nothing.
        store.Forget(1);
        EXPECT_FALSE(QFile::exists(path));
    }
    RecoveryStore next(Folder());
    EXPECT_TRUE(next.BeginSession().isEmpty());
}

TEST_F(RecoveryStoreTest, DiscardTouchesNothingOutsideItsFolder)
{
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("library.kvl"));
    Autosave(path, "mine");
    RecoveryStore store(Folder());
    store.BeginSession();
    // The recovery path given lies outside the store's folder, and the file there keeps its
    // content.
    store.Discard({path, path, QStringLiteral("library")});
    EXPECT_EQ(Read(path), "mine");
}

#ifdef Q_OS_UNIX
// Someone else's folder, with a file at its top and one below.
class ElsewhereFolder {
public:
    // Builds v/a and v/s/b in a temporary folder of its own, outside the recovery folder.
    ElsewhereFolder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("v/s"));
        Write(QStringLiteral("v/a"), "a");
        Write(QStringLiteral("v/s/b"), "b");
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("v")); }
    void Write(const QString& name, const QByteArray& content) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // True only while both files exist with their first content.
    bool Intact() const
    {
        QFile a(m_dir.filePath(QStringLiteral("v/a")));
        QFile b(m_dir.filePath(QStringLiteral("v/s/b")));
        return a.open(QIODevice::ReadOnly) && a.readAll() == "a" && b.open(QIODevice::ReadOnly) && b.readAll() == "b";
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(RecoveryStoreTest, ClearingLeftoverSessionsRemovesOnlyOurOwnFilesAndFollowsNoLink)
{
    ElsewhereFolder elsewhere;
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString link = QDir(Folder()).filePath(QStringLiteral("x"));
    // A link inside the recovery folder, pointing at the foreign folder.
    ASSERT_TRUE(QFile::link(elsewhere.Path(), link));
    // A session left behind without copies, which also holds a file of someone else's
    // and links named as our copies are.
    const QString session = QDir(Folder()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    ASSERT_TRUE(QDir().mkpath(session));
    Autosave(QDir(session).filePath(QStringLiteral("notes.txt")), "keep");
    ASSERT_TRUE(QFile::link(elsewhere.Path() + QStringLiteral("/a"), QDir(session).filePath(QStringLiteral("1.json"))));
    ASSERT_TRUE(QFile::link(elsewhere.Path(), QDir(session).filePath(QStringLiteral("2.kvl"))));
    // Of the four entries, only 3.json is a regular record file; the others are links named like
    // records and copies, or a foreign file.
    Autosave(QDir(session).filePath(QStringLiteral("3.json")), "{}"); // a record without its copy: ours

    RecoveryStore store(Folder());
    EXPECT_TRUE(store.BeginSession().isEmpty());
    store.EndSession();

    // The foreign folder is intact, the link remains, and only 3.json left the session folder;
    // System also lists links.
    EXPECT_TRUE(elsewhere.Intact());
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "a link in the recovery folder is left alone";
    EXPECT_EQ(QDir(session).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              QStringList({QStringLiteral("1.json"), QStringLiteral("2.kvl"), QStringLiteral("notes.txt")}));
}

TEST_F(RecoveryStoreTest, RecoveryFolderThatIsALinkIsNeitherClearedNorWritten)
{
    ElsewhereFolder elsewhere;
    // What a session left behind would look like, in the link's target.
    const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(QDir(elsewhere.Path()).mkdir(session));
    elsewhere.Write(QStringLiteral("v/") + session + QStringLiteral("/1.json"), "{}");
    // The recovery folder itself is a link to the foreign folder, which holds what looks like a
    // leftover session.
    ASSERT_TRUE(QFile::link(elsewhere.Path(), Folder()));

    RecoveryStore store(Folder());
    EXPECT_TRUE(store.BeginSession().isEmpty());
    // An empty path means the store will write no copy there.
    EXPECT_EQ(store.PathFor(1, QStringLiteral("/libs/a.kvl"), QStringLiteral("A")), QString());
    store.EndSession();

    EXPECT_TRUE(elsewhere.Intact());
    EXPECT_TRUE(QFile::exists(elsewhere.Path() + QStringLiteral("/") + session + QStringLiteral("/1.json")));
    // The target kept its read permission for others.
    EXPECT_EQ(QFileInfo(elsewhere.Path()).permissions() & QFile::ReadOther, QFile::ReadOther)
        << "the target's mode is not changed";
}
#endif
