#include "platform/SingleInstance.h"

#include "platform/InstanceChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

// A message's body is the paths in UTF-8, each ended by a NUL (the one character no
// path contains).
namespace {
// How long a second start waits for a running instance that has not begun to
// listen yet (it does so once its window is up), and how often it asks.
constexpr int kListenerWaitMs = 5000;
constexpr int kListenerPollMs = 20;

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

bool SingleInstance::Lock()
{
    if (!m_lock) {
        const QString path = QDir::isAbsolutePath(m_name)
            ? m_name + QStringLiteral(".lock")
            : QDir::temp().filePath(m_name + QStringLiteral(".lock"));
        m_lock = std::make_unique<QLockFile>(path);
        // Held for a whole session: only a lock whose process is gone is stale.
        m_lock->setStaleLockTime(0);
    }
    return m_lock->isLocked() || m_lock->tryLock(0);
}

bool SingleInstance::LoadChannel()
{
    if (!m_channel)
        m_channel = InstanceChannel::Load();
    return m_channel != nullptr;
}

bool SingleInstance::HandOff(const QStringList& paths)
{
    if (Lock() || m_lock->error() != QLockFile::LockFailedError || !LoadChannel())
        return false;
    const QByteArray body = Encode(paths);
    const QDeadlineTimer deadline(kListenerWaitMs);
    for (;;) {
        switch (m_channel->Send(m_name, body)) {
        case InstanceChannel::SendResult::Delivered:
            return true;
        case InstanceChannel::SendResult::Failed:
            return false;
        case InstanceChannel::SendResult::NoListener:
            // The running instance may be just starting; it listens once its window is up.
            if (deadline.hasExpired() || Lock())
                return false;
            QThread::msleep(kListenerPollMs);
            break;
        }
    }
}

bool SingleInstance::Listen()
{
    if (!Lock() || !LoadChannel())
        return false;
    return m_channel->Listen(m_name, [this](const QByteArray& body) { emit FilesReceived(Decode(body)); });
}
