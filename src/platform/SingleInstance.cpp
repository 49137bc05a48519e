#include "platform/SingleInstance.h"

#include "platform/InstanceChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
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

#ifdef Q_OS_UNIX
// `path` is a folder only this user can enter, made here if it was not there. Not
// a link, not anyone else's, not open to others: such a folder is left alone.
bool IsPrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}
#endif

// Where a socket of `name` goes: a relative name into the user's own folder.
QString Placed(const QString& name)
{
#ifdef Q_OS_UNIX
    if (!QDir::isAbsolutePath(name)) {
        const QString folder = SingleInstance::PrivateFolder();
        return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
    }
#endif
    return name;
}
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(Placed(name))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultName()
{
    const QString name = QStringLiteral("karvello-") + UserName();
#ifdef Q_OS_UNIX
    return Placed(name + QStringLiteral(".socket"));
#else
    return name;
#endif
}

#ifdef Q_OS_UNIX
QString SingleInstance::PrivateFolder()
{
    // The runtime folder, when there is one: Qt checks its owner and mode.
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    const QString user = QString::number(::geteuid());
    const QString temporary = QDir::temp().filePath(QStringLiteral("karvello-") + user);
    if (IsPrivateFolder(temporary))
        return temporary;
    // Someone else took that name: a folder under the user's own home instead.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        const QString own = QDir(cache).filePath(QStringLiteral("karvello"));
        if (IsPrivateFolder(own))
            return own;
    }
    return QString();
}
#endif

bool SingleInstance::Lock()
{
    if (m_name.isEmpty())
        return false;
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
    if (m_name.isEmpty() || Lock() || m_lock->error() != QLockFile::LockFailedError || !LoadChannel())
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
