#pragma once
// A bar above a library's panes offering, one at a time, the conflicting copies
// a sync client left beside its file: merge one into the library, then, on the
// user's word, move it to the desktop's trash. It never asks in a modal box.
#include <QFrame>
#include <QStringList>

class CKarvelloDoc;
class QLabel;
class QPushButton;

class ConflictCopyBar : public QFrame {
    Q_OBJECT
public:
    ConflictCopyBar(CKarvelloDoc* document, QWidget* parent = nullptr);
    ~ConflictCopyBar() override;

    // Looks beside the document's file for copies not offered yet.
    void Look();

private:
    void Offer();
    void Merge();
    void Trash();
    void Next();
    // Watches the folder of the document's file, where copies appear.
    void WatchFolder(const QString& folder);

    CKarvelloDoc* m_document;
    QString m_copy;         // the copy offered now
    QStringList m_offered;  // copies offered before (merged, kept or dismissed)
    QString m_folder;       // watched
    QLabel* m_text;
    QPushButton* m_merge;
    QPushButton* m_trash;
    QPushButton* m_close;
};
