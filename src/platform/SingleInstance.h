#pragma once
// One running Karvello per user: a second start hands its files to the first.
//
// The running instance listens on a local socket that only its user can reach
// (in the user's runtime folder on Linux, a pipe with the user's access on
// Windows). A lock file beside the name serialises the check for a running
// instance with taking over a server name left behind by a crashed one.
#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name = DefaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString DefaultName();             // per user

    // True when another instance runs and took `paths` (made absolute against this
    // process's working directory) — this process should exit. When it returns false
    // the check stays locked against other starters until Listen() or destruction,
    // so a start racing with this one hands off to us instead of also listening.
    bool HandOff(const QStringList& paths);
    // Become the running instance (takes over a stale server). False if that failed.
    bool Listen();

    QString name() const { return m_name; }

signals:
    // Absolute paths from another start; empty when it was started without files.
    void FilesReceived(const QStringList& paths);

private:
    bool LockCheck();
    void Accept();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
