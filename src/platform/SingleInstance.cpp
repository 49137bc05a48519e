#include "platform/SingleInstance.h"

#include "platform/LocalChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

// A message holds the paths in UTF-8, each ended by a NUL (the one character no
// path contains).
namespace {
constexpr int kLockTimeoutMs = 3000;

QByteArray Encode(const QStringList& paths)
{
    QByteArray body;
    for (const QString& path : paths) {
        body += QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toUtf8();
        body += '\0';
    }
    return body;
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
    if (!LocalChannel::Send(m_name, Encode(paths)))
        return false;
    m_lock.reset();
    return true;
}

bool SingleInstance::Listen()
{
    if (m_server && m_server->IsListening())
        return true;
    if (!LockCheck())
        return false;
    // A server that answers belongs to a live instance; anything else left at the
    // name is from one that crashed, and is ours to take over.
    if (LocalChannel::IsServed(m_name)) {
        m_lock.reset();
        return false;
    }
    if (!m_server) {
        m_server = new LocalChannelServer(this);
        connect(m_server, &LocalChannelServer::Received, this,
                [this](const QByteArray& body) { emit FilesReceived(Decode(body)); });
    }
    const bool listening = m_server->Listen(m_name);
    m_lock.reset();
    return listening;
}
