#pragma once
// One watcher for the files of all open documents: each watcher of its own would
// cost the system a watch instance, of which a user has only a few.
#include <QHash>
#include <QObject>
#include <QString>

class QFileSystemWatcher;

class FileWatcher : public QObject {
    Q_OBJECT
public:
    static FileWatcher& Instance();

    // Counted: a file watched twice is watched until it is unwatched twice. A
    // folder is watched for files coming and going in it.
    void Watch(const QString& path);
    void Unwatch(const QString& path);
    // Watches a watched file again if it was dropped from the watch when it went
    // away and is back now.
    void Rewatch(const QString& path);

signals:
    // The file was written, replaced or removed. Watching goes on for a file that
    // was replaced, as saving programs do, once it is there again.
    void fileChanged(const QString& path);
    void folderChanged(const QString& path);

private:
    FileWatcher();
    void OnChanged(const QString& path);

    QFileSystemWatcher* m_watcher;
    QHash<QString, int> m_counts;
};
