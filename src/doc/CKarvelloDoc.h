#pragma once
// The library document: owns one library and carries it to and from its file.
#include "doc/LibraryReading.h"
#include "model/Library.h"
#include "platform/DiskState.h"
#include "platform/Document.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class CKarvelloDoc : public Document {
    Q_OBJECT
public:
    // UpdateAllViews hint: the library was emptied and refilled by a read; views
    // must let go of every pointer into it at once.
    enum Hint { HINT_LIBRARY_REPLACED = 1 };

    CKarvelloDoc();
    ~CKarvelloDoc() override;

    kvl::Library m_library;
    // The file last read (once its header was accepted) or written. Kept equal to the
    // path name, so every save goes to the file the window shows.
    QString m_strFilePath;
    // The tree view of this document's window (the one created last); it is told
    // WM_LIBRARY_LOADED after every read.
    QPointer<QObject> m_pTreeView;

    // A file read ahead: opening the same file takes the library read there.
    void SetReadAhead(std::unique_ptr<LibraryReadAhead> readAhead) { m_readAhead = std::move(readAhead); }
    bool OnOpenDocument(const QString& path) override;
    bool OnSaveDocument(const QString& path) override;
    void SetPathName(const QString& path, bool addToMru = true) override;
    void ClearPathName() override;

    // Writes a copy of the library to `path`; the document's file and modified
    // flag stay as they are (automatic saving).
    bool WriteCopy(const QString& path) const;

    void OnFileOpen();
    void OnFileSave();
    bool OnCmdMsg(int id, CmdUI* ui) override;

private:
    // Asks before a save would lose what is on disk: the rest of a file read only
    // in part, or what another program wrote since. False: do not save.
    bool MaySaveOver(const QString& file);
    void RememberDisk(const QString& file, const DiskState& state);
    void OnFileChanged(const QString& file);
    // Offers to read the file again when another program changed it and this
    // window has no unsaved changes.
    void CheckDisk();

    // The file last read or saved, as it was on disk then.
    QString m_diskFile;
    DiskState m_diskState;
    DiskState m_declinedState;  // a change on disk the user chose not to read
    QTimer m_diskCheck;         // lets a writer finish before the file is looked at
    bool m_bAskingAboutDisk = false;
    std::unique_ptr<LibraryReadAhead> m_readAhead;
    // A file of which reading kept only a part, and where and why it stopped.
    QString m_partlyReadFile;
    QString m_partlyReadStop;
};
