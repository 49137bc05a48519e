#include "platform/FileWatcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>

FileWatcher& FileWatcher::Instance()
{
    // Owned by the application, so it goes before the event machinery does.
    static FileWatcher* instance = nullptr;
    if (!instance) {
        instance = new FileWatcher;
        connect(instance, &QObject::destroyed, [] { instance = nullptr; });
    }
    return *instance;
}

FileWatcher::FileWatcher()
    : QObject(QCoreApplication::instance()), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatcher::OnChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::folderChanged);
}

void FileWatcher::Watch(const QString& path)
{
    if (m_counts[path]++ == 0 && QFileInfo::exists(path))
        m_watcher->addPath(path);
}

void FileWatcher::Unwatch(const QString& path)
{
    const auto it = m_counts.find(path);
    if (it == m_counts.end())
        return;
    if (--*it == 0) {
        m_counts.erase(it);
        m_watcher->removePath(path);
    }
}

void FileWatcher::Rewatch(const QString& path)
{
    if (m_counts.contains(path) && !m_watcher->files().contains(path) && QFileInfo::exists(path))
        m_watcher->addPath(path);
}

void FileWatcher::OnChanged(const QString& path)
{
    // A file replaced by a rename is dropped from the watch with its old self.
    Rewatch(path);
    emit fileChanged(path);
}
