#include "platform/RecoveryStore.h"

#include "platform/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {
const QString kCopySuffix = QStringLiteral(".kvl");
const QString kRecordSuffix = QStringLiteral(".json");
// A record holds a path and a title: anything larger is not ours.
constexpr qint64 kMaxRecordBytes = 256 * 1024;
// Sessions left behind whose locks are held while their copies are offered; the copies
// of any further ones are offered without: a lock costs an open file.
constexpr size_t kMostLocksHeld = 16;

QString LockPath(const QString& sessionFolder)
{
    return sessionFolder + QStringLiteral(".lock");
}

QString RecordPath(const QString& copyPath)
{
    return copyPath.chopped(kCopySuffix.size()) + kRecordSuffix;
}

constexpr QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kPrivateFolder = kPrivateFile | QFile::ExeOwner;

// The copies and records we name, by their names; links and other files are not ours.
QFileInfoList OwnFiles(const QString& folder, const QString& suffix)
{
    static const QRegularExpression own(QStringLiteral("^[0-9a-f]+\\.(kvl|json)$"));
    QFileInfoList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList({QLatin1Char('*') + suffix},
                                                           QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (own.match(file.fileName()).hasMatch())
            files.append(file);
    }
    return files;
}

bool HasCopies(const QString& folder)
{
    return !OwnFiles(folder, kCopySuffix).isEmpty();
}

// Removes our own files from a session's folder, then the folder if nothing else is
// in it. Never follows a link: a folder reached through one is not a session's.
void RemoveSession(const QString& folder)
{
    for (const QString& suffix : {kCopySuffix, kRecordSuffix}) {
        for (const QFileInfo& file : OwnFiles(folder, suffix))
            QFile::remove(file.filePath());
    }
    QDir().rmdir(folder);
}

// A recovery folder that is a link leads elsewhere: it is neither written nor cleared.
bool IsLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}
} // namespace

RecoveryStore::RecoveryStore(const QString& folder) : m_folder(QDir(folder).absolutePath())
{
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Karvello/recovery");
}

bool RecoveryStore::EnsureSession()
{
    if (m_lock)
        return true;
    if (IsLink(m_folder))
        return false;
    const QDir folder(m_folder);
    if (!folder.mkpath(QStringLiteral(".")) || !QFile::setPermissions(m_folder, kPrivateFolder))
        return false;
    // The lock comes first, so a folder without a held lock is never a live session.
    const QString session = folder.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    auto lock = std::make_unique<QLockFile>(LockPath(session));
    if (!lock->tryLock(0) || !QFile::setPermissions(LockPath(session), kPrivateFile)
        || !folder.mkdir(QFileInfo(session).fileName(), kPrivateFolder))
        return false;
    m_session = session;
    m_lock = std::move(lock);
    return true;
}

QList<RecoveredFile> RecoveryStore::BeginSession()
{
    // This session's own folder and lock wait for its first copy: a session that
    // never autosaves leaves nothing to find, and starting costs no disk writes.
    QList<RecoveredFile> found;
    if (IsLink(m_folder))
        return found;
    const QDir folder(m_folder);
    const auto sessions = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& session : sessions) {
        const QString path = session.filePath();
        if (path == m_session || m_adopted.count(path) || QUuid::fromString(session.fileName()).isNull())
            continue;
        auto lock = std::make_unique<QLockFile>(LockPath(path));
        if (!lock->tryLock(0))
            continue; // a session that still runs
        const qsizetype before = found.size();
        for (const QFileInfo& copy : OwnFiles(path, kCopySuffix)) {
            QByteArray record;
            if (!ReadSmallFile(RecordPath(copy.filePath()), kMaxRecordBytes, &record))
                continue;
            const QJsonObject fields = QJsonDocument::fromJson(record).object();
            found.append({copy.filePath(), fields.value(QStringLiteral("originalPath")).toString(),
                          fields.value(QStringLiteral("title")).toString()});
        }
        if (found.size() == before) {
            RemoveSession(path); // nothing to offer; the lock goes with `lock`
            continue;
        }
        if (m_heldLocks >= kMostLocksHeld)
            lock.reset();
        else
            ++m_heldLocks;
        m_adopted[path] = std::move(lock);
    }
    return found;
}

QString RecoveryStore::BasePath(quintptr key) const
{
    return QDir(m_session).filePath(QString::number(key, 16));
}

QString RecoveryStore::PathFor(quintptr key, const QString& originalPath, const QString& title)
{
    if (!EnsureSession())
        return QString();
    const QString base = BasePath(key);
    const QJsonObject fields{{QStringLiteral("originalPath"), originalPath}, {QStringLiteral("title"), title}};
    const QByteArray content = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    QSaveFile record(base + kRecordSuffix);
    if (!record.open(QIODevice::WriteOnly) || !record.setPermissions(kPrivateFile)
        || record.write(content) != content.size() || !record.commit())
        return QString();
    return base + kCopySuffix;
}

void RecoveryStore::Protect(const QString& copyPath)
{
    QFile::setPermissions(copyPath, kPrivateFile);
}

void RecoveryStore::Forget(quintptr key)
{
    if (m_session.isEmpty())
        return;
    const QString base = BasePath(key);
    QFile::remove(base + kCopySuffix);
    QFile::remove(base + kRecordSuffix);
}

void RecoveryStore::Discard(const RecoveredFile& file)
{
    // Only copies of sessions in our folder are ours to delete.
    const QString session = QFileInfo(file.recoveryPath).absolutePath();
    if (QFileInfo(session).absolutePath() != m_folder || !file.recoveryPath.endsWith(kCopySuffix))
        return;
    QFile::remove(file.recoveryPath);
    QFile::remove(RecordPath(file.recoveryPath));
    if (session != m_session && !HasCopies(session)) {
        RemoveSession(session);
        const auto adopted = m_adopted.find(session);
        if (adopted != m_adopted.end()) {
            m_heldLocks -= adopted->second ? 1 : 0;
            m_adopted.erase(adopted);
        }
    }
}

void RecoveryStore::EndSession()
{
    if (!m_session.isEmpty())
        RemoveSession(m_session);
    m_session.clear();
    m_lock.reset();
    // Copies of crashed sessions that were neither restored nor declined are
    // offered again next time.
    m_adopted.clear();
    m_heldLocks = 0;
}
