/*
 * Builds documents and their frames with the two factories and keeps the list of open documents.
 * OpenDocumentFile registers the new document, makes and adds its frame, and then either starts
 * the document new or reads the file. If that fails, Discard removes the frame and the document
 * again; if it succeeds, InitialUpdateFrame updates the views. Documents take themselves off the
 * list through RemoveDocument.
 */
#include "platform/DocTemplate.h"

#include "platform/ChildFrameBase.h"
#include "platform/Document.h"
#include "platform/MainFrameBase.h"
#include "platform/RecentFileList.h"
#include "platform/Seams.h"
#include "platform/View.h"

#include <QCoreApplication>
#include <QWidget>

DocTemplate::DocTemplate(Strings strings, DocumentFactory createDocument,
                         FrameFactory createFrame)
    : m_strings(std::move(strings)),
      m_createDocument(std::move(createDocument)),
      m_createFrame(std::move(createFrame))
{
}

DocTemplate::~DocTemplate()
{
    // Cleared so that documents outliving the template no longer call back into it.
    for (Document* document : m_documents)
        document->SetDocTemplate(nullptr);
}

namespace {

DocOutcome CannotCreate()
{
    return DocOutcome::Refusal(
        QCoreApplication::translate("DocTemplate", "Failed to create empty document."));
}

} // namespace

Document* DocTemplate::OpenDocumentFile(const QString& path, DocOutcome& outcome, bool addToMru)
{
    outcome = {};
    Document* document = m_createDocument();
    document->SetDocTemplate(this);
    m_documents.append(document);

    ChildFrameBase* frame = CreateNewFrame(document);
    if (!frame) {
        outcome = CannotCreate();
        // The document's destructor calls RemoveDocument, which takes it back off m_documents.
        delete document;
        return nullptr;
    }
    if (path.isEmpty()) {
        // With m_nUntitledCount at 0, the title is docName followed by 1; the count rises only
        // after OnNewDocument succeeds, so a failed New does not use up a number.
        document->SetTitle(m_strings.docName + QString::number(m_nUntitledCount + 1));
        if (!document->OnNewDocument()) {
            Discard(frame, document);
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        outcome = document->OnOpenDocument(path);
        if (!outcome) {
            Discard(frame, document);
            return nullptr;
        }
        // Set only after a successful read, so the title and the recent-file entry name a file
        // that was actually read.
        document->SetPathName(path, addToMru);
    }
    InitialUpdateFrame(frame);
    return document;
}

DocOutcome DocTemplate::OpenNewWindow(Document* document)
{
    ChildFrameBase* frame = CreateNewFrame(document);
    if (!frame)
        return CannotCreate();
    InitialUpdateFrame(frame);
    return {};
}

ChildFrameBase* DocTemplate::CreateNewFrame(Document* document)
{
    ChildFrameBase* frame = m_createFrame(document);
    // A frame whose client cannot be created is deleted, and the null result is reported by
    // callers as CannotCreate.
    if (!frame->OnCreateClient()) {
        delete frame;
        return nullptr;
    }
    // The window is shown and active before the document is read or its views
    // updated: the tree view takes it as its own during its initial update.
    if (m_pMainFrame)
        m_pMainFrame->AddFrame(frame);
    return frame;
}

void DocTemplate::InitialUpdateFrame(ChildFrameBase* frame)
{
    const QList<View*> views = frame->GetViews();
    for (View* view : views)
        view->OnInitialUpdate();
    // The first view becomes active and takes focus; a frame without views is left as it is.
    if (!views.isEmpty()) {
        frame->SetActiveView(views.first());
        views.first()->GetWidget()->setFocus(Qt::OtherFocusReason);
    }
}

void DocTemplate::Discard(ChildFrameBase* frame, Document* document)
{
    frame->RemoveFromArea();
    delete frame;
    delete document;
}

void DocTemplate::RemoveDocument(Document* document)
{
    m_documents.removeAll(document);
}

void DocTemplate::AddToRecentFileList(const QString& path)
{
    if (m_pRecentFiles)
        m_pRecentFiles->Add(path);
}

FileDialogRequest DocTemplate::FileRequest(FileDialogRequest::Mode mode) const
{
    FileDialogRequest request;
    request.mode = mode;
    // ";;" separates the filters of a file dialog.
    request.filter = m_strings.filterName + QLatin1String(";;")
        + QCoreApplication::translate("DocTemplate", "All Files (*)");
    request.defaultSuffix = m_strings.filterExt;
    if (request.defaultSuffix.startsWith(QLatin1Char('.')))
        request.defaultSuffix.remove(0, 1);
    return request;
}
