#pragma once
// The recent-file list of the File menu, kept in the settings as File1, File2...
// under "Recent File List", newest first.
#include <QObject>
#include <QStringList>

class RecentFileList : public QObject {
    Q_OBJECT
public:
    explicit RecentFileList(int size, QObject* parent = nullptr);

    void ReadList();
    // Puts `path` first (once) and drops what no longer fits.
    void Add(const QString& path);
    void Remove(int index);

    const QStringList& GetFiles() const { return m_files; }
    // The menu text for entry `index`: "&1 path", the path shortened when long.
    QString GetDisplayName(int index) const;

signals:
    void changed();

private:
    void WriteList() const;

    int m_size;
    QStringList m_files;
};
