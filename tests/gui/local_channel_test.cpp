// The local socket that carries a second start's files to the running program.
#include "platform/LocalChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <future>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QString RuntimeName(const char* name)
{
    // The socket name is placed under XDG_RUNTIME_DIR, the folder ConnectRaw's path is built
    // against as well.
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QString::fromLatin1(name));
}

// A peer that speaks the socket directly, as no Karvello would.
int ConnectRaw(const QString& name)
{
    // Returns the connected descriptor, or -1 if connect fails.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The address is zeroed, so a path shorter than sun_path stays terminated after the copy.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::copy(path.begin(), path.end(), address.sun_path);
    return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 ? fd : -1;
}

// What the server answers, once it has answered or closed: the byte, or -1 when it
// closed without one.
int AnswerWhileServing(int fd)
{
    // Polls for up to 2 s, 10 ms of event processing at a time, so the server living on this
    // thread can read and answer. Returns -2 if neither a byte nor a close arrives in time.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        char byte = 0;
        // MSG_DONTWAIT keeps recv from blocking the loop that lets the server run.
        const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        if (got == 1)
            return byte;
        if (got == 0)
            return -1;
    }
    return -2;
}

bool SendWhileServing(const QString& name, const QByteArray& body)
{
    // Send runs on another thread while this thread processes events, so the server here can
    // accept the connection and answer it.
    auto sent = std::async(std::launch::async, [&] { return LocalChannel::Send(name, body); });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return sent.get();
}
} // namespace

// A peer that writes a whole message and then shuts its write side still has the message delivered
// once and gets an answer byte back.
TEST(LocalChannel, AMessageWhosePeerStopsWritingStillArrives)
{
    const QString name = RuntimeName("half-closed");
    LocalChannelServer server;
    ASSERT_TRUE(server.Listen(name));
    QSignalSpy spy(&server, &LocalChannelServer::Received);

    const int fd = ConnectRaw(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "\0\0\0\3abc", 7), 7);
    ::shutdown(fd, SHUT_WR);
    EXPECT_EQ(AnswerWhileServing(fd), 0x06);
    ::close(fd);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toByteArray(), QByteArray("abc"));
}

// A peer whose opening bytes announce too much is closed without an answer, and a normal Send
// afterwards is still received.
TEST(LocalChannel, APeerAnnouncingTooMuchIsDroppedAndOthersAreStillServed)
{
    const QString name = RuntimeName("too-much");
    LocalChannelServer server;
    ASSERT_TRUE(server.Listen(name));
    QSignalSpy spy(&server, &LocalChannelServer::Received);

    const int fd = ConnectRaw(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "\x7f\0\0\0", 4), 4);
    EXPECT_EQ(AnswerWhileServing(fd), -1) << "closed without an answer";
    ::close(fd);

    // The spy counts only this Send, so the dropped peer delivered nothing.
    EXPECT_TRUE(SendWhileServing(name, "after"));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toByteArray(), QByteArray("after"));
}
#endif
