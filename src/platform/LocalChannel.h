#pragma once
// Messages between processes of one user over a named local endpoint that only that
// user can reach: a Unix domain socket on POSIX systems, a named pipe (through Qt
// Network) on Windows. On POSIX the sockets are used directly: Qt Network and the
// libraries it loads would cost every start of the program.
//
// A message is a 32-bit big-endian byte count, then the bytes. The receiver answers
// with a single acknowledge byte once it has the whole message; one message per
// connection. A bare name (not a path) lives in the temporary folder.
#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QSocketNotifier;

namespace LocalChannel {
// Whether a server answers at `name`.
bool IsServed(const QString& name);
// Delivers `body` to the server at `name`; true once it acknowledged the message.
bool Send(const QString& name, const QByteArray& body);
} // namespace LocalChannel

class LocalChannelServer : public QObject {
    Q_OBJECT
public:
    explicit LocalChannelServer(QObject* parent = nullptr);
    ~LocalChannelServer() override;

    // Serves `name`, replacing whatever is left there (check IsServed first).
    bool Listen(const QString& name);
    bool IsListening() const;

signals:
    // A whole message, already acknowledged.
    void Received(const QByteArray& body);

private:
    void Close();
    void Accept();
#ifdef Q_OS_WIN
    QLocalServer* m_server = nullptr;
#else
    int m_socket = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
#endif
};
