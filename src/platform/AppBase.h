#pragma once
// The application's share of the framework: its settings key, the document
// template, the recent-file list, the printer, and the standard New, Open, recent
// file, Print Setup and Exit commands.

#include "platform/DocOutcome.h"

#include <QObject>
#include <QString>

#include <memory>

class DocTemplate;
class Document;
class MainFrameBase;
class QPagedPaintDevice;
class RecentFileList;

class AppBase : public QObject {
    Q_OBJECT
public:
    AppBase();
    ~AppBase() override;

    // The one application object of the process, or null.
    static AppBase* Current();

    MainFrameBase* m_pMainWnd = nullptr;

    // Settings go under `organization`, then the application's name: in the registry
    // on Windows; elsewhere in the application's own folder of the user's
    // configuration, where a file left under `organization` is moved once.
    void SetRegistryKey(const QString& organization);
    // Reads the recent-file list, which holds `mruSize` files.
    void LoadStdProfileSettings(int mruSize);
    void AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    DocTemplate* GetDocTemplate() const { return m_docTemplate.get(); }
    RecentFileList* GetRecentFileList() const { return m_pRecentFiles; }
    // The printer that Print Setup sets up and printing uses.
    QPagedPaintDevice* GetPrinter();

    // Opens the file in a new document window; a file already open is activated.
    // What came of it is told.
    Document* OpenDocumentFile(const QString& path);
    // The same, leaving `outcome` for the caller to tell.
    Document* OpenDocumentFile(const QString& path, DocOutcome& outcome);
    // The one place where what came of a document's read or save reaches the user.
    static void Tell(const DocOutcome& outcome);
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnFilePrintSetup();

    // Asks to save each modified document; false when the user cancelled.
    bool SaveAllModified();
    void CloseAllDocuments();

private:
    AppBase* m_pPrevious;  // the one that was current before this one
    std::unique_ptr<DocTemplate> m_docTemplate;
    RecentFileList* m_pRecentFiles = nullptr;
    std::unique_ptr<QPagedPaintDevice> m_printer;
};
