#pragma once
// A document: its file (path name), its title, its modified flag and its views, with
// the standard Close, Save and Save As commands and the question to save changes.

#include "platform/DocOutcome.h"

#include <QList>
#include <QObject>
#include <QString>

class ChildFrameBase;
class DocTemplate;
class View;

class Document : public QObject {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    DocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(DocTemplate* docTemplate) { m_pDocTemplate = docTemplate; }

    // The file of the document (absolute), empty for one never saved or read.
    const QString& GetPathName() const { return m_strPathName; }
    // Also sets the title to the file's name and, with `addToMru`, puts the file on
    // the recent-file list.
    virtual void SetPathName(const QString& path, bool addToMru = true);
    virtual void ClearPathName();

    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true);

    void AddView(View* view);
    void RemoveView(View* view);
    QList<ChildFrameBase*> GetFrames() const;

    virtual bool OnNewDocument();
    virtual DocOutcome OnOpenDocument(const QString& path);
    virtual DocOutcome OnSaveDocument(const QString& path);
    // Destroys the document's windows, then the document.
    virtual void OnCloseDocument();

    // Asks "Save changes to %1?" for a modified document and saves on Yes.
    // Not done when the user cancelled or the save failed: keep the document open.
    virtual DocOutcome SaveModified();
    // Saves to `path`, or to a file chosen in the Save As dialog when `path` is
    // empty. With `replace` the document takes the new file as its own.
    DocOutcome DoSave(const QString& path, bool replace = true);
    // Saves to the document's file, asking for one when it has none, it is missing
    // or it cannot be written.
    DocOutcome DoFileSave();

signals:
    void titleChanged();
    void modifiedChanged(bool modified);

private:
    DocTemplate* m_pDocTemplate = nullptr;
    QString m_strPathName;
    QString m_strTitle;
    bool m_bModified = false;
    bool m_bClosing = false;
    QList<View*> m_views;
};
