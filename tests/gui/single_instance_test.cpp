/*
 * Checks SingleInstance: a start that Listens becomes the running instance on a local socket, and
 * a later start's HandOff sends it file paths, made absolute, which arrive through FilesReceived;
 * HandOff returns false when no one listens. HandOff blocks, so HandOffWhileServing runs it on
 * another thread while this thread pumps the events the listener needs. The Unix-only tests cover
 * a crashed instance's leftovers, a flood of connections, fallback folders when no runtime folder
 * is set, and permissions.
 */
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
// Names under XDG_RUNTIME_DIR, so test sockets sit beside the program's.
QString RuntimeName(const char* name)
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QString::fromLatin1(name));
}

// A second start, on another thread, while this thread serves the first instance.
bool HandOffWhileServing(const QString& name, const QStringList& paths)
{
    // The lambda captures by reference, which holds since get() is called before the function
    // returns.
    auto handedOff = std::async(std::launch::async, [&] { return SingleInstance(name).HandOff(paths); });
    while (handedOff.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        // The listener only accepts and reads while events are processed, so without this loop the
        // hand-off would wait forever.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // As the program's event loop does: connections done with go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return handedOff.get();
}

QStringList Received(QSignalSpy& spy)
{
    // Waits up to 2 seconds only if nothing has arrived yet; on timeout a marker list makes the
    // comparison fail readably. takeFirst removes the arrival, so the next call sees the next one.
    if (spy.isEmpty() && !spy.wait(2000))
        return {QStringLiteral("<nothing received>")};
    return spy.takeFirst().at(0).toStringList();
}
} // namespace

TEST(SingleInstance, SecondStartHandsItsFilesToTheFirstAsAbsolutePaths)
{
    const QString name = RuntimeName("handoff");
    SingleInstance first(name);
    ASSERT_TRUE(first.Listen());
    QSignalSpy spy(&first, &SingleInstance::FilesReceived);

    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    // Relative paths resolve against this folder: "sub/../other.kvl" arrives as cwd/other.kvl, and
    // an absolute path arrives unchanged.
    QDir::setCurrent(work.path());
    const bool handedOff =
        HandOffWhileServing(name, {QStringLiteral("lib.kvl"), QStringLiteral("/srv/ä b.kvl"),
                                   QStringLiteral("sub/../other.kvl")});
    QDir::setCurrent(previous);

    EXPECT_TRUE(handedOff);
    const QString cwd = QFileInfo(work.path()).absoluteFilePath();
    EXPECT_EQ(Received(spy), QStringList({cwd + QStringLiteral("/lib.kvl"), QStringLiteral("/srv/ä b.kvl"),
                                          cwd + QStringLiteral("/other.kvl")}));

    // A start without files still reaches the running instance.
    EXPECT_TRUE(HandOffWhileServing(name, {}));
    // A start with no files still sends, and the signal carries an empty list.
    EXPECT_EQ(Received(spy), QStringList());
}

TEST(SingleInstance, WithoutARunningInstanceTheStartBecomesIt)
{
    const QString name = RuntimeName("alone");
    SingleInstance start(name);
    // No instance yet, so HandOff fails and the start then listens; a second Listen on the same
    // name fails while the first is alive.
    EXPECT_FALSE(start.HandOff({QStringLiteral("/a.kvl")}));
    EXPECT_TRUE(start.Listen());

    SingleInstance another(name);
    EXPECT_FALSE(another.Listen()) << "a live instance is not taken over";
}

TEST(SingleInstance, ASecondStartWaitsForTheRunningInstanceToListen)
{
    const QString name = RuntimeName("starting");
    SingleInstance first(name);
    ASSERT_FALSE(first.HandOff({}));
    QSignalSpy spy(&first, &SingleInstance::FilesReceived);
    // The running instance listens only once its window is up.
    QTimer::singleShot(300, &first, &SingleInstance::Listen);
    EXPECT_TRUE(HandOffWhileServing(name, {QStringLiteral("/early.kvl")}));
    EXPECT_EQ(Received(spy), QStringList(QStringLiteral("/early.kvl")));
}

#ifdef Q_OS_UNIX
TEST(SingleInstance, TakesOverTheLockAndSocketOfACrashedInstance)
{
    const QString name = RuntimeName("crashed");
    // What a killed instance leaves: a bound socket file nobody listens on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(name));
    // ... and its lock, held by a process that is gone.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(name + QStringLiteral(".lock"));
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(name + QStringLiteral(".lock")));

    SingleInstance restarted(name);
    // Neither leftover stops the new start: HandOff finds no one, Listen takes over, and hand-offs
    // reach it.
    EXPECT_FALSE(restarted.HandOff({}));
    ASSERT_TRUE(restarted.Listen());
    QSignalSpy spy(&restarted, &SingleInstance::FilesReceived);
    EXPECT_TRUE(HandOffWhileServing(name, {QStringLiteral("/x.kvl")}));
    EXPECT_EQ(Received(spy), QStringList(QStringLiteral("/x.kvl")));
}

TEST(SingleInstance, ABurstOfConnectionsLeavesTheInstanceListening)
{
    const QString name = RuntimeName("burst");
    SingleInstance first(name);
    ASSERT_TRUE(first.Listen());
    QSignalSpy spy(&first, &SingleInstance::FilesReceived);
    // Few files left to open: far fewer than the connections that come.
    rlimit files;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    rlimit lowered = files;
    lowered.rlim_cur = rlim_t(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size() + 300);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::copy(path.begin(), path.end(), address.sun_path);
    std::vector<int> clients;
    // Non-blocking connects; refused ones are closed at once, and every tenth round lets the
    // listener accept.
    for (int i = 0; i < 3000; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            clients.push_back(fd);
        else if (fd >= 0)
            ::close(fd); // refused
        if (i % 10 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // Checked before the clients close: the socket file must have survived the flood; the limit is
    // restored before the hand-off.
    const bool stillThere = QFileInfo::exists(name);
    for (int fd : clients)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &files);

    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(HandOffWhileServing(name, {QStringLiteral("/after.kvl")}));
    EXPECT_EQ(Received(spy), QStringList(QStringLiteral("/after.kvl")));
}

// Without a runtime folder, socket and lock go to a folder of the user's own: one
// that someone else made first, or that others may enter, is never used.
TEST(SingleInstance, WithoutARuntimeFolderNoOneElseCanTakeTheNames)
{
    // Saved to restore after the cases, which change these variables.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const QString user = QString::number(::geteuid());
    enum Setup { Nothing, OpenToOthers, ALink, SomeoneElses };
    struct Case {
        const char* what;
        Setup setup;
        const char* folder;  // under the temporary folder, the cache folder, or "" for none
    } const cases[] = {
        {"nothing there", Nothing, "tmp/karvello-"},
        {"open to others", OpenToOthers, "cache/karvello"},
        {"a link", ALink, "cache/karvello"},
        {"someone else's", SomeoneElses, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setup == SomeoneElses && ::geteuid() != 0)
            continue;  // only the superuser can give a folder away
        QTemporaryDir root;
        QDir(root.path()).mkpath("tmp");
        QDir(root.path()).mkpath("cache");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(root.filePath("tmp")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath("cache")));
        const QString taken = root.filePath("tmp/karvello-" + user);
        switch (c.setup) {
        case Nothing: break;
        case OpenToOthers:
            QDir().mkpath(taken);
            // 0x7777 sets every read, write and execute flag for owner, user, group and others.
            QFile::setPermissions(taken, QFile::Permissions(0x7777));
            break;
        case ALink:
            QDir().mkpath(root.filePath("mine"));
            QFile::setPermissions(root.filePath("mine"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // The link points at an owner-only folder, yet the link itself is not taken, so the
            // cache folder is used.
            QFile::link(root.filePath("mine"), taken);
            break;
        case SomeoneElses:
            for (const QString& folder : {taken, root.filePath("cache/karvello")}) {
                QDir().mkpath(folder);
                // Folders given to uid 4242 belong to someone else, so both places are refused and
                // no folder is expected.
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 4242, 4242), 0);
            }
            break;
        }
        SingleInstance instance(QStringLiteral("karvello-test.socket"));
        // For "nothing there" the user's id is appended: with uid 1000, root/tmp/karvello-1000;
        // the other cases expect the folder as listed, or empty.
        const QString expected = *c.folder ? root.filePath(c.folder + (c.setup == Nothing ? user : QString())) : QString();
        EXPECT_EQ(instance.name().isEmpty() ? QString() : QFileInfo(instance.name()).absolutePath(), expected);
        EXPECT_EQ(SingleInstance::PrivateFolder(), expected);
        // With no folder of its own the start runs alone.
        EXPECT_FALSE(instance.HandOff({QStringLiteral("/a.kvl")}));
        // Listen works only where a folder was found.
        EXPECT_EQ(instance.Listen(), !expected.isEmpty());
        if (!expected.isEmpty()) {
            // 0x7077 leaves out the user flags; owner must have read, write and execute, group and
            // others nothing.
            EXPECT_EQ(QFileInfo(expected).permissions() & QFile::Permissions(0x7077),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
    tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
    qputenv("XDG_CACHE_HOME", cache);
}

TEST(SingleInstance, DefaultNameIsReachableByTheUserOnly)
{
    const QString name = SingleInstance::DefaultName();
    // The default name lies directly in the runtime folder.
    EXPECT_EQ(QFileInfo(name).absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());

    SingleInstance instance;
    ASSERT_TRUE(instance.Listen());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // After Listen, neither group nor others may do anything with the socket.
    EXPECT_EQ(QFileInfo(name).permissions() & others, QFile::Permissions());
}
#endif
