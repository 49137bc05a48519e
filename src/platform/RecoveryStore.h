#pragma once
// Autosave copies of modified documents, and what a crashed session left behind.
//
// Each session keeps its copies in a folder of its own, beside a lock file that
// it holds from its first copy until it ends. A session folder whose lock nobody holds was left by a
// session that ended without EndSession(), that is, by a crash. Only our own files
// are ever removed, by their names, and no link is followed. The copies
// themselves are written by the caller; the store hands out their paths and
// records, next to each copy, the document's original path and title. Copies of
// private libraries are private: the folders are the user's alone (0700), and
// every file in them is readable by the user only (0600).
#include <QList>
#include <QString>

#include <map>
#include <memory>

class QLockFile;

struct RecoveredFile { QString recoveryPath; QString originalPath; QString title; };

class RecoveryStore {
public:
    explicit RecoveryStore(const QString& folder = DefaultFolder());
    // Without EndSession() the copies stay behind for the next session, as after a crash.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    static QString DefaultFolder();
    const QString& Folder() const { return m_folder; }
    // Returns the copies a session that did not end cleanly left behind (empty after
    // a clean exit). This session is marked as running from its first copy on.
    QList<RecoveredFile> BeginSession();
    // Where to autosave the document known by `key`; records originalPath/title beside it.
    // Empty when the recovery folder cannot be written.
    QString PathFor(quintptr key, const QString& originalPath, const QString& title);
    // The copy at `copyPath` was written: makes it readable by the user only.
    static void Protect(const QString& copyPath);
    void Forget(quintptr key);          // the document was saved or closed
    void Discard(const RecoveredFile&); // the user declined or restored it
    void EndSession();                  // clean exit: nothing left behind

private:
    bool EnsureSession();
    QString BasePath(quintptr key) const;

    QString m_folder;
    QString m_session;                  // this session's folder once it began
    std::unique_ptr<QLockFile> m_lock;
    // Folders of crashed sessions whose copies were offered, the first few locked
    // while we hold them (the others with no lock).
    std::map<QString, std::unique_ptr<QLockFile>> m_adopted;
    size_t m_heldLocks = 0;
};
