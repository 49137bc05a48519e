#pragma once
// One running Karvello per user: a second start hands its files to the first.
//
// The running instance holds a lock file for its whole life and listens on a local
// socket that only its user can reach (a pipe with the user's access on Windows). A
// start that gets the lock is the running instance; one that does not hands its files
// over. A lock left by an instance that crashed is taken over, and with it the
// socket's name.
//
// Socket and lock never have a name in a shared folder, where another user could
// take it first and so learn the files opened or stop the program from starting:
// they live in a folder of the user's own (the runtime folder, else one made for
// them, mode 0700, checked to be the user's). Without such a folder a start runs
// on its own, with no hand-over.
#include <QObject>
#include <QStringList>

#include <memory>

class InstanceChannel;
class QLockFile;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A relative `name` is placed in the user's own folder.
    explicit SingleInstance(const QString& name = DefaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString DefaultName();             // per user
#ifdef Q_OS_UNIX
    // A folder only this user can enter, for the socket and the lock; empty when none
    // can be had.
    static QString PrivateFolder();
#endif

    // True when another instance runs and took `paths` (made absolute against this
    // process's working directory): this process should exit. False when this
    // process got the lock and so is the running instance, or when the running one
    // did not take the files within a few seconds.
    bool HandOff(const QStringList& paths);
    // Starts to take files from later starts, if this process is the running
    // instance (got the lock, here or in HandOff). False otherwise, or if that failed.
    bool Listen();

    // Where the socket is; empty when there is no place of the user's own for it.
    QString name() const { return m_name; }

signals:
    // Absolute paths from another start; empty when it was started without files.
    void FilesReceived(const QStringList& paths);

private:
    bool Lock();
    bool LoadChannel();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<InstanceChannel> m_channel;
};
