#include "platform/RecoveryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
class RecoveryStoreTest : public testing::Test {
protected:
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
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool FolderIsEmpty() const
    {
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    }

private:
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(RecoveryStoreTest, CleanExitLeavesNothingToRecover)
{
    {
        RecoveryStore store(Folder());
        EXPECT_TRUE(store.BeginSession().isEmpty());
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
        const QString a = crashed.PathFor(0xa, QStringLiteral("/libs/a.kvl"), QStringLiteral("A"));
        const QString untitled = crashed.PathFor(0xb, QString(), QStringLiteral("Untitled Library1"));
        EXPECT_NE(a, untitled);
        EXPECT_EQ(crashed.PathFor(0xa, QStringLiteral("/libs/a.kvl"), QStringLiteral("A")), a);
        Autosave(a, "first");
        Autosave(untitled, "second");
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
    EXPECT_TRUE(concurrent.BeginSession().isEmpty()) << "copies being offered belong to that session";
    concurrent.EndSession();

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
    store.Discard({path, path, QStringLiteral("library")});
    EXPECT_EQ(Read(path), "mine");
}
