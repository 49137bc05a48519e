// The instance channel on Qt's local sockets, built as the loadable module that
// InstanceChannel::Load() finds.
//
// A message is a 32-bit big-endian byte count, then the body. The receiver answers
// with a single acknowledge byte once it has the whole message; one message per
// connection.
#include "platform/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

namespace {
constexpr int kHeaderSize = 4;
constexpr quint32 kMaxBody = 1024 * 1024;
constexpr char kAck = '\x06';
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
constexpr int kAckTimeoutMs = 5000;
constexpr int kReceiveTimeoutMs = 5000;
// Connections served at once. Qt stops listening for good when accepting one fails
// (no file descriptor left), so a burst is not taken all at once: the rest wait in the
// queue, and beyond it the system refuses them.
constexpr int kMostConnections = 16;

class LocalSocketChannel : public InstanceChannel {
public:
    ~LocalSocketChannel() override { delete m_server; }

    SendResult Send(const QString& name, const QByteArray& body) override
    {
        if (body.size() > qsizetype(kMaxBody))
            return SendResult::Failed;
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(kConnectTimeoutMs))
            return SendResult::NoListener;
        QByteArray message(kHeaderSize, '\0');
        qToBigEndian<quint32>(quint32(body.size()), message.data());
        socket.write(message + body);
        socket.waitForBytesWritten(kWriteTimeoutMs);
        while (socket.bytesAvailable() < 1) {
            if (!socket.waitForReadyRead(kAckTimeoutMs))
                return SendResult::Failed;
        }
        return socket.read(1).at(0) == kAck ? SendResult::Delivered : SendResult::Failed;
    }

    bool Listen(const QString& name, std::function<void(const QByteArray&)> received) override
    {
        if (m_server)
            return m_server->isListening();
        m_received = std::move(received);
        QLocalServer::removeServer(name);
        m_server = new QLocalServer;
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(m_server, &QLocalServer::newConnection, m_server, [this] { Accept(); });
        return m_server->listen(name);
    }

private:
    void Accept()
    {
        while (m_connections < kMostConnections) {
            QLocalSocket* socket = m_server->nextPendingConnection();
            if (!socket)
                break;
            ++m_connections;
            QObject::connect(socket, &QObject::destroyed, m_server, [this] {
                --m_connections;
                Accept();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // A peer that left before it was taken never disconnects: it goes now.
            if (socket->state() != QLocalSocket::ConnectedState) {
                socket->deleteLater();
                continue;
            }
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
                QObject::disconnect(socket, &QLocalSocket::readyRead, m_server, nullptr); // one message per connection
                socket->skip(kHeaderSize);
                const QByteArray body = socket->read(size);
                // Acknowledge before acting: acting may show windows, and the other
                // start should not wait for those.
                socket->write(&kAck, 1);
                socket->disconnectFromServer();
                // Handed on from the event loop, not from inside the socket's own
                // signal: what the receiver does may run event loops of its own, in
                // which this connection closes and goes away.
                QMetaObject::invokeMethod(m_server, [this, body] { m_received(body); },
                                          Qt::QueuedConnection);
            };
            QObject::connect(socket, &QLocalSocket::readyRead, m_server, receive);
            receive(); // the message may have arrived with the connection
        }
    }

    QLocalServer* m_server = nullptr;
    int m_connections = 0;
    std::function<void(const QByteArray&)> m_received;
};
} // namespace

extern "C" Q_DECL_EXPORT InstanceChannel* CreateInstanceChannel()
{
    return new LocalSocketChannel;
}
