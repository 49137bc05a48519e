/*
 * Holds the application-wide parts of the document framework and routes the standard file commands
 * through them. A process-wide pointer tracks the current AppBase; each new one stacks over the
 * previous one and restores it when destroyed. Opening goes through the single document template
 * after checking whether the file is already open. Results come back as a DocOutcome, which Tell
 * shows in a message box. The recent-file list reaches the template whichever of
 * LoadStdProfileSettings and AddDocTemplate runs last.
 */
#include "platform/AppBase.h"

#include "platform/ChildFrameBase.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/MainFrameBase.h"
#include "platform/Printing.h"
#include "platform/RecentFileList.h"
#include "platform/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPagedPaintDevice>
#include <QSettings>

namespace {
AppBase* g_app = nullptr;
}

AppBase::AppBase() : m_pPrevious(g_app)
{
    g_app = this;
}

AppBase::~AppBase()
{
    // The previous one is restored only if this one is still current, so destroying an older one
    // leaves a newer one in place.
    if (g_app == this)
        g_app = m_pPrevious;
}

AppBase* AppBase::Current()
{
    return g_app;
}

void AppBase::SetRegistryKey(const QString& organization)
{
#ifdef Q_OS_WIN
    QCoreApplication::setOrganizationName(organization);
#else
    // Without a registry, the settings go to a folder named after the application,
    // where users look for them; the file earlier versions kept under the key moves
    // there once.
    const QString application = QCoreApplication::applicationName();
    // The old file name is taken before the organization changes, since QSettings' default path
    // follows the organization name.
    const QString old = QSettings(organization, application).fileName();
    QCoreApplication::setOrganizationName(application);
    const QString current = QSettings().fileName();
    // The file moves only while no new one exists, so later runs never overwrite current settings;
    // rmdir removes the old folder only if it is empty.
    if (QFileInfo::exists(old) && !QFileInfo::exists(current)) {
        QDir().mkpath(QFileInfo(current).path());
        if (QFile::rename(old, current))
            QDir().rmdir(QFileInfo(old).path());
    }
#endif
}

void AppBase::LoadStdProfileSettings(int mruSize)
{
    m_pRecentFiles = new RecentFileList(mruSize, this);
    m_pRecentFiles->ReadList();
    if (m_docTemplate)
        m_docTemplate->SetRecentFileList(m_pRecentFiles);
}

void AppBase::AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate)
{
    m_docTemplate = std::move(docTemplate);
    // m_pRecentFiles may still be null here; LoadStdProfileSettings passes it on later.
    m_docTemplate->SetRecentFileList(m_pRecentFiles);
}

QPagedPaintDevice* AppBase::GetPrinter()
{
    // Made on first use; while no Printing is available it stays null and is tried again on each
    // call.
    if (!m_printer) {
        if (Printing* printing = Printing::Get())
            m_printer = printing->CreatePrinter();
    }
    return m_printer.get();
}

Document* AppBase::OpenDocumentFile(const QString& path)
{
    DocOutcome outcome;
    Document* document = OpenDocumentFile(path, outcome);
    Tell(outcome);
    return document;
}

Document* AppBase::OpenDocumentFile(const QString& path, DocOutcome& outcome)
{
    outcome = {};
    if (!m_docTemplate)
        return nullptr;
    // Comparing absolute paths lets a relative path find a document already showing the same file.
    // That document's first frame is activated and the outcome stays empty, so nothing is told.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (Document* document : m_docTemplate->GetDocuments()) {
        if (document->GetPathName() == absolute) {
            const QList<ChildFrameBase*> frames = document->GetFrames();
            if (!frames.isEmpty() && frames.first()->mdiArea())
                frames.first()->mdiArea()->setActiveSubWindow(frames.first());
            if (m_pRecentFiles)
                m_pRecentFiles->Add(absolute);
            return document;
        }
    }
    return m_docTemplate->OpenDocumentFile(absolute, outcome);
}

void AppBase::Tell(const DocOutcome& outcome)
{
    if (!outcome.message.isEmpty())
        AppMessageBox(outcome.message, outcome.shownAs);
}

void AppBase::OnFileNew()
{
    if (!m_docTemplate)
        return;
    DocOutcome outcome;
    m_docTemplate->OpenDocumentFile(QString(), outcome);
    Tell(outcome);
}

void AppBase::OnFileOpen()
{
    if (!m_docTemplate)
        return;
    const QStringList chosen = CurrentSeams().ChooseFiles(
        nullptr, m_docTemplate->FileRequest(FileDialogRequest::Mode::Open));
    // Only the first chosen file is opened.
    if (!chosen.isEmpty())
        OpenDocumentFile(chosen.first());
}

void AppBase::OnOpenRecentFile(int index)
{
    if (!m_pRecentFiles || index < 0 || index >= m_pRecentFiles->GetFiles().size())
        return;
    // A file that can no longer be opened leaves the list.
    if (!OpenDocumentFile(m_pRecentFiles->GetFiles().at(index)))
        m_pRecentFiles->Remove(index);
}

void AppBase::OnFilePrintSetup()
{
    CurrentSeams().ChoosePrinter(nullptr, GetPrinter(), true);
}

bool AppBase::SaveAllModified()
{
    if (!m_docTemplate)
        return true;
    const QList<Document*> documents = m_docTemplate->GetDocuments();
    for (Document* document : documents) {
        // Stops at the first document whose save check fails, telling why; later documents are not
        // asked.
        const DocOutcome saved = document->SaveModified();
        if (!saved) {
            Tell(saved);
            return false;
        }
    }
    return true;
}

void AppBase::CloseAllDocuments()
{
    if (!m_docTemplate)
        return;
    // A local copy of the list, so documents leaving the template while closing do not disturb the
    // loop.
    const QList<Document*> documents = m_docTemplate->GetDocuments();
    for (Document* document : documents)
        document->OnCloseDocument();
}
