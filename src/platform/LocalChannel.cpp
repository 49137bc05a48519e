/*
 * Implements both ends of the local message channel: Qt's local sockets on Windows, and Unix
 * domain sockets used directly on POSIX. A sender adds a four-byte length in front of the body,
 * writes it, and then blocks until one acknowledge byte comes back or a timeout passes. The server
 * takes connections as the event loop reports them. Each connection buffers data until Unframe
 * finds a whole message, then acknowledges it, closes, and only after that emits Received. Close
 * runs from the destructor and at the start of each Listen, and on POSIX it removes the socket
 * file.
 */
#include "platform/LocalChannel.h"

#include <QDir>
#include <QTimer>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <QLocalServer>
#include <QLocalSocket>
#else
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {
constexpr int kHeaderSize = 4;
// The largest body either side accepts: Send refuses larger bodies before it connects, and a
// receiver drops a peer whose header announces more.
constexpr quint32 kMaxBody = 1024 * 1024;
// The single byte a receiver writes back once it holds a whole message; Send succeeds only when
// exactly this byte comes back.
constexpr char kAck = '\x06';
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
constexpr int kAckTimeoutMs = 5000;
// How long the server keeps a connection from the moment it accepts it, whether or not a whole
// message has come.
constexpr int kReceiveTimeoutMs = 5000;

QByteArray Framed(const QByteArray& body)
{
    QByteArray message(kHeaderSize, '\0');
    // For example, a 300-byte body gets the header bytes 00 00 01 2C, followed by the 300 bytes.
    qToBigEndian<quint32>(quint32(body.size()), message.data());
    return message + body;
}

enum class Arrival { Partial, Whole, Refused };

// Whether `buffer` holds a whole message (then in `body`), or announces one too large.
Arrival Unframe(const QByteArray& buffer, QByteArray* body)
{
    if (buffer.size() < kHeaderSize)
        return Arrival::Partial;
    const quint32 size = qFromBigEndian<quint32>(buffer.constData());
    // The announced size is checked before the rest is awaited, so a receiver never buffers toward
    // a body larger than kMaxBody.
    if (size > kMaxBody)
        return Arrival::Refused;
    // If the header announces 10 bytes, a 13-byte buffer is still Partial; at 14 bytes the body is
    // bytes 4 to 13, and any bytes after those are ignored.
    if (buffer.size() < kHeaderSize + qsizetype(size))
        return Arrival::Partial;
    *body = buffer.mid(kHeaderSize, size);
    return Arrival::Whole;
}
} // namespace

LocalChannelServer::LocalChannelServer(QObject* parent) : QObject(parent)
{
}

LocalChannelServer::~LocalChannelServer()
{
    Close();
}

#ifdef Q_OS_WIN

bool LocalChannel::IsServed(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(kConnectTimeoutMs);
}

bool LocalChannel::Send(const QString& name, const QByteArray& body)
{
    if (quint64(body.size()) > kMaxBody)
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(Framed(body));
    // The result of the write is not checked here; a failed write shows up as a missing
    // acknowledgement.
    socket.waitForBytesWritten(kWriteTimeoutMs);
    // Each wait may last up to kAckTimeoutMs; a timeout or a closed connection gives false.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAckTimeoutMs))
            return false;
    }
    return socket.read(1).at(0) == kAck;
}

bool LocalChannelServer::Listen(const QString& name)
{
    Close();
    // Clears any endpoint left under the same name, so that listen can take the name.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    // Makes the endpoint reachable by the current user only.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &LocalChannelServer::Accept);
    return m_server->listen(name);
}

bool LocalChannelServer::IsListening() const
{
    return m_server && m_server->isListening();
}

void LocalChannelServer::Close()
{
    delete m_server;
    m_server = nullptr;
}

void LocalChannelServer::Accept()
{
    // Takes every pending connection. Each socket deletes itself on disconnect, on the receive
    // timeout, or when its header is refused.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that stalls or sends too much is dropped, never waited on.
        QTimer::singleShot(kReceiveTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        const auto receive = [this, socket] {
            QByteArray body;
            // Peeks rather than reads, so the bytes stay buffered until the whole message is
            // there; each readyRead examines the buffer again from its start.
            switch (Unframe(socket->peek(socket->bytesAvailable()), &body)) {
            case Arrival::Partial:
                return;
            case Arrival::Refused:
                socket->abort();
                socket->deleteLater();
                return;
            case Arrival::Whole:
                break;
            }
            // Cuts this server's connections to the socket so that a later readyRead cannot emit
            // the same message twice.
            socket->disconnect(this);
            // Acknowledge before acting: acting may show windows, and the sender
            // should not wait for those.
            socket->write(&kAck, 1);
            socket->disconnectFromServer();
            emit Received(body);
        };
        connect(socket, &QLocalSocket::readyRead, this, receive);
        receive(); // the message may have arrived with the connection
    }
}

#else

namespace {
QByteArray SocketPath(const QString& name)
{
    // A bare name becomes a file in the temporary folder and an absolute name is used as it is;
    // either way the result is encoded for the file system.
    return QFile::encodeName(QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name));
}

bool ToAddress(const QByteArray& path, sockaddr_un* address)
{
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    // Fails on an empty path and on one that does not fit sun_path together with its terminating
    // zero, which the zeroed struct supplies.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

void SetTimeout(int socket, int option, int ms)
{
    // For example, 1500 ms becomes 1 second and 500000 microseconds.
    const timeval limit{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, option, &limit, sizeof(limit));
}

// A socket connected to the server at `name`, or -1.
int Connect(const QString& name)
{
    sockaddr_un address;
    if (!ToAddress(SocketPath(name), &address))
        return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    // A server with a full queue makes the connection wait, up to this.
    SetTimeout(socket, SO_SNDTIMEO, kConnectTimeoutMs);
    int result;
    // Retries when a signal interrupts connect; any other failure closes the socket and yields -1.
    do
        result = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    while (result < 0 && errno == EINTR);
    if (result < 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// One connection to the server: reads its message, acknowledges it, closes.
class Arriving : public QObject {
public:
    // Parented to the server, so destroying the server also destroys any connection still
    // arriving; the notifier reports when the non-blocking socket is readable.
    Arriving(int socket, LocalChannelServer* server)
        : QObject(server), m_socket(socket), m_notifier(socket, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this, server] { Read(server); });
        // A peer that stalls or sends too much is dropped, never waited on.
        QTimer::singleShot(kReceiveTimeoutMs, this, &Arriving::Drop);
    }
    // Owns the descriptor and closes it however the object goes, through Drop or together with the
    // server.
    ~Arriving() override { ::close(m_socket); }

private:
    void Read(LocalChannelServer* server)
    {
        char chunk[4096];
        // Drains the non-blocking socket until it would block, and keeps the buffer between
        // notifications.
        for (;;) {
            const ssize_t got = ::recv(m_socket, chunk, sizeof(chunk), 0);
            if (got > 0) {
                m_buffer.append(chunk, got);
                // Stops reading past one header plus the largest body; Unframe then either refuses
                // the header or finds a whole message in the bytes already read.
                if (m_buffer.size() > kHeaderSize + qsizetype(kMaxBody))
                    break;
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            // A zero return means the peer closed, and any other error also ends the connection.
            Drop(); // closed before the message was whole
            return;
        }
        QByteArray body;
        switch (Unframe(m_buffer, &body)) {
        case Arrival::Partial:
            return;
        case Arrival::Refused:
            Drop();
            return;
        case Arrival::Whole:
            break;
        }
        // Acknowledge before acting: acting may show windows, and the sender should
        // not wait for those. One byte always fits an empty socket's buffer.
        ::send(m_socket, &kAck, 1, MSG_NOSIGNAL);
        // Drop disables the notifier and only schedules deletion, so nothing more is read on this
        // connection while the receiver acts on the body.
        Drop();
        emit server->Received(body);
    }

    void Drop()
    {
        // Disabled first so that a socket still readable cannot call Read again before deleteLater
        // takes effect.
        m_notifier.setEnabled(false);
        deleteLater();
    }

    int m_socket;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
};
} // namespace

bool LocalChannel::IsServed(const QString& name)
{
    // Opens a connection and closes it at once; a server that accepted it reads zero bytes and
    // drops the connection.
    const int socket = Connect(name);
    if (socket < 0)
        return false;
    ::close(socket);
    return true;
}

bool LocalChannel::Send(const QString& name, const QByteArray& body)
{
    if (quint64(body.size()) > kMaxBody)
        return false;
    const int socket = Connect(name);
    if (socket < 0)
        return false;
    // Replaces the connect timeout with separate limits for writing and for waiting on the
    // acknowledgement.
    SetTimeout(socket, SO_SNDTIMEO, kWriteTimeoutMs);
    SetTimeout(socket, SO_RCVTIMEO, kAckTimeoutMs);
    const QByteArray message = Framed(body);
    bool sent = true;
    // Writes until the whole frame is out. A signal interruption retries; a timeout, a zero-byte
    // write or any other error sets sent to false.
    for (qsizetype done = 0; sent && done < message.size();) {
        const ssize_t wrote = ::send(socket, message.constData() + done, size_t(message.size() - done), MSG_NOSIGNAL);
        if (wrote > 0)
            done += wrote;
        else
            sent = wrote < 0 && errno == EINTR;
    }
    char answer = 0;
    ssize_t got = 0;
    // Reads the answer byte only after a complete write; a timeout leaves got negative, so the
    // result is false.
    if (sent) {
        do
            got = ::recv(socket, &answer, 1, 0);
        while (got < 0 && errno == EINTR);
    }
    ::close(socket);
    return got == 1 && answer == kAck;
}

bool LocalChannelServer::Listen(const QString& name)
{
    Close();
    const QByteArray path = SocketPath(name);
    sockaddr_un address;
    if (!ToAddress(path, &address))
        return false;
    ::unlink(path.constData()); // what a server that crashed left behind

    // Bound in a private folder, made the user's only, then moved into place: it is
    // never reachable by others, whatever the umask.
    QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath()) + "/.kvlXXXXXX";
    // mkdtemp fills in the XXXXXX in place and creates the folder for the owner only.
    if (!::mkdtemp(folder.data()))
        return false;
    const QByteArray bound = folder + "/s";
    sockaddr_un boundAddress;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Each step runs only if the one before it succeeded; rename then moves the finished socket
    // over the final path in one step.
    const bool listening = socket >= 0 && ToAddress(bound, &boundAddress)
        && ::bind(socket, reinterpret_cast<const sockaddr*>(&boundAddress), sizeof(boundAddress)) == 0
        && ::chmod(bound.constData(), S_IRWXU) == 0 && ::listen(socket, SOMAXCONN) == 0
        && ::rename(bound.constData(), path.constData()) == 0;
    ::unlink(bound.constData());
    ::rmdir(folder.constData());
    if (!listening) {
        if (socket >= 0)
            ::close(socket);
        return false;
    }
    m_socket = socket;
    m_path = QFile::decodeName(path);
    // The listening socket is non-blocking, so each notification lets Accept drain every pending
    // connection.
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalChannelServer::Accept);
    return true;
}

bool LocalChannelServer::IsListening() const
{
    return m_socket >= 0;
}

void LocalChannelServer::Close()
{
    // Does nothing when not listening, so the destructor and Listen can both call it.
    if (m_socket < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_socket);
    m_socket = -1;
    // Removes the socket file, so a later IsServed or Send at this name finds nothing to connect
    // to.
    QFile::remove(m_path);
}

void LocalChannelServer::Accept()
{
    for (;;) {
        // Each accepted connection gets its own Arriving, which owns its descriptor. The loop ends
        // when accept4 fails with any error except an interruption, for example when no connection
        // is left waiting.
        const int socket = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0)
            new Arriving(socket, this);
        else if (errno != EINTR)
            return;
    }
}

#endif
