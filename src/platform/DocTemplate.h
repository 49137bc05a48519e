#pragma once
// Creates a document together with its window, for New, Open and New Window, and
// keeps the list of open documents.
#include "platform/DocOutcome.h"
#include "platform/Seams.h"

#include <QList>
#include <QString>

#include <functional>

class ChildFrameBase;
class Document;
class MainFrameBase;
class QWidget;
class RecentFileList;

class DocTemplate {
public:
    struct Strings {
        QString docName;         // titles of new documents: docName1, docName2...
        QString filterName;      // "Name (*.ext)" in the file dialogs
        QString filterExt;       // ".ext"
    };
    using DocumentFactory = std::function<Document*()>;
    // A window for the document, made in `parent` (null when there is no main window).
    using FrameFactory = std::function<ChildFrameBase*(Document*, QWidget* parent)>;

    DocTemplate(Strings strings, DocumentFactory createDocument, FrameFactory createFrame);
    ~DocTemplate();
    DocTemplate(const DocTemplate&) = delete;
    DocTemplate& operator=(const DocTemplate&) = delete;

    void SetMainFrame(MainFrameBase* mainFrame) { m_pMainFrame = mainFrame; }
    void SetRecentFileList(RecentFileList* list) { m_pRecentFiles = list; }

    // A new document for an empty path, else the file read into a new document.
    // Null when the document could not be created or read (its window is gone).
    // `outcome` says what came of it, for the caller to tell.
    Document* OpenDocumentFile(const QString& path, DocOutcome& outcome, bool addToMru = true);
    // Another window on `document`, shown and active, with its views updated.
    DocOutcome OpenNewWindow(Document* document);

    const QList<Document*>& GetDocuments() const { return m_documents; }
    void RemoveDocument(Document* document);
    void AddToRecentFileList(const QString& path);

    // A file dialog for the template's documents: their filter, All Files, their suffix.
    FileDialogRequest FileRequest(FileDialogRequest::Mode mode) const;

private:
    ChildFrameBase* CreateNewFrame(Document* document);
    void InitialUpdateFrame(ChildFrameBase* frame);
    void Discard(ChildFrameBase* frame, Document* document);

    Strings m_strings;
    DocumentFactory m_createDocument;
    FrameFactory m_createFrame;
    MainFrameBase* m_pMainFrame = nullptr;
    RecentFileList* m_pRecentFiles = nullptr;
    QList<Document*> m_documents;
    int m_nUntitledCount = 0;
};
