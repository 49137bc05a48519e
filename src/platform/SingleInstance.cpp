#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

// A message is a 32-bit big-endian byte count, then the paths in UTF-8, each
// ended by a NUL (the one character no path contains). The receiver answers
// with a single acknowledge byte once it has the whole message.
namespace {
constexpr int kHeaderSize = 4;
constexpr quint32 kMaxBody = 1024 * 1024;
constexpr char kAck = '\x06';
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
constexpr int kAckTimeoutMs = 5000;
constexpr int kReceiveTimeoutMs = 5000;
constexpr int kLockTimeoutMs = 3000;

QByteArray Encode(const QStringList& paths)
{
    QByteArray body;
    for (const QString& path : paths) {
        body += QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toUtf8();
        body += '\0';
    }
    QByteArray message(kHeaderSize, '\0');
    qToBigEndian<quint32>(quint32(body.size()), message.data());
    return message + body;
}

QStringList Decode(const QByteArray& body)
{
    QStringList paths;
    for (const QByteArray& part : body.split('\0')) {
        const QString path = QString::fromUtf8(part);
        if (!path.isEmpty() && QDir::isAbsolutePath(path))
            paths << path;
    }
    return paths;
}

QString UserName()
{
    QString user;
#ifdef Q_OS_UNIX
    if (const passwd* entry = getpwuid(getuid()))
        user = QString::fromLocal8Bit(entry->pw_name);
    if (user.isEmpty())
        user = QString::number(getuid());
#else
    user = qEnvironmentVariable("USERNAME");
#endif
    for (QChar& c : user) {
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-'))
            c = u'_';
    }
    return user;
}
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultName()
{
    const QString name = QStringLiteral("karvello-") + UserName();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The runtime folder is private to the user; Qt checks its owner and mode.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(name + QStringLiteral(".socket"));
#endif
    return name;
}

bool SingleInstance::LockCheck()
{
    if (!m_lock) {
        const QString path = QDir::isAbsolutePath(m_name)
            ? m_name + QStringLiteral(".lock")
            : QDir::temp().filePath(m_name + QStringLiteral(".lock"));
        m_lock = std::make_unique<QLockFile>(path);
    }
    return m_lock->isLocked() || m_lock->tryLock(kLockTimeoutMs);
}

bool SingleInstance::HandOff(const QStringList& paths)
{
    // Handing off needs no lock; holding it keeps a racing start from listening
    // between our failed attempt and our own Listen().
    LockCheck();
    const QByteArray message = Encode(paths);
    if (message.size() - kHeaderSize > qsizetype(kMaxBody))
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(message);
    socket.waitForBytesWritten(kWriteTimeoutMs);
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAckTimeoutMs))
            return false;
    }
    if (socket.read(1).at(0) != kAck)
        return false;
    m_lock.reset();
    return true;
}

bool SingleInstance::Listen()
{
    if (m_server && m_server->isListening())
        return true;
    if (!LockCheck())
        return false;
    {
        // A server that answers belongs to a live instance; anything else left
        // at the name is from one that crashed, and is ours to take over.
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(kConnectTimeoutMs)) {
            m_lock.reset();
            return false;
        }
    }
    QLocalServer::removeServer(m_name);
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    }
    const bool listening = m_server->listen(m_name);
    m_lock.reset();
    return listening;
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that stalls or sends too much is dropped, never waited on.
        QTimer::singleShot(kReceiveTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        const auto receive = [this, socket] {
            if (socket->bytesAvailable() < kHeaderSize)
                return;
            const quint32 size = qFromBigEndian<quint32>(socket->peek(kHeaderSize).constData());
            if (size > kMaxBody) {
                socket->abort();
                socket->deleteLater();
                return;
            }
            if (socket->bytesAvailable() < kHeaderSize + qint64(size))
                return;
            socket->disconnect(this); // one message per connection
            socket->skip(kHeaderSize);
            const QStringList paths = Decode(socket->read(size));
            // Acknowledge before acting: opening the files may show windows, and
            // the other start should not wait for those.
            socket->write(&kAck, 1);
            socket->disconnectFromServer();
            emit FilesReceived(paths);
        };
        connect(socket, &QLocalSocket::readyRead, this, receive);
        receive(); // the message may have arrived with the connection
    }
}
