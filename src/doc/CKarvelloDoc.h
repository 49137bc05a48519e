#pragma once
// The library document: owns one library and carries it to and from its file.
#include "model/Library.h"
#include "platform/Document.h"

#include <QPointer>

class CKarvelloDoc : public Document {
    Q_OBJECT
public:
    // UpdateAllViews hint: the library was emptied and refilled by a read; views
    // must let go of every pointer into it at once.
    enum Hint { HINT_LIBRARY_REPLACED = 1 };

    kvl::Library m_library;
    // The file last read (once its header was accepted) or written. Kept equal to the
    // path name, so every save goes to the file the window shows.
    QString m_strFilePath;
    // The tree view of this document's window (the one created last); it is told
    // WM_LIBRARY_LOADED after every read.
    QPointer<QObject> m_pTreeView;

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
};
