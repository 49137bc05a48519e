#include "platform/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {
const QString kCopySuffix = QStringLiteral(".kvl");
const QString kRecordSuffix = QStringLiteral(".json");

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

bool HasCopies(const QString& folder)
{
    return !QDir(folder).entryList({QLatin1Char('*') + kCopySuffix}, QDir::Files).isEmpty();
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
    const QDir folder(m_folder);
    for (const QFileInfo& session : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = session.filePath();
        if (path == m_session || m_adopted.count(path))
            continue;
        auto lock = std::make_unique<QLockFile>(LockPath(path));
        if (!lock->tryLock(0))
            continue; // a session that still runs
        const qsizetype before = found.size();
        const QDir dir(path);
        for (const QFileInfo& copy : dir.entryInfoList({QLatin1Char('*') + kCopySuffix}, QDir::Files, QDir::Name)) {
            QFile record(RecordPath(copy.filePath()));
            if (!record.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject fields = QJsonDocument::fromJson(record.readAll()).object();
            found.append({copy.filePath(), fields.value(QStringLiteral("originalPath")).toString(),
                          fields.value(QStringLiteral("title")).toString()});
        }
        if (found.size() > before)
            m_adopted[path] = std::move(lock);
        else
            QDir(path).removeRecursively(); // nothing to offer; the lock goes with `lock`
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
        QDir(session).removeRecursively();
        m_adopted.erase(session);
    }
}

void RecoveryStore::EndSession()
{
    if (!m_session.isEmpty())
        QDir(m_session).removeRecursively();
    m_session.clear();
    m_lock.reset();
    // Copies of crashed sessions that were neither restored nor declined are
    // offered again next time.
    m_adopted.clear();
}
