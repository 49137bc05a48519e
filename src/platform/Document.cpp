/*
 * Keeps a document's path, title, modified flag and views, and emits signals only when the title
 * or the flag actually changes. Closing destroys the frames first, and the document is deleted
 * once no views are left, whether OnCloseDocument or RemoveView is the one to find the list empty.
 * Saving runs from SaveModified through DoFileSave and DoSave to the overridable OnSaveDocument.
 * The base open and save only clear the modified flag.
 */
#include "platform/Document.h"

#include "platform/ChildFrameBase.h"
#include "platform/DocTemplate.h"
#include "platform/Seams.h"
#include "platform/View.h"

#include <QFileInfo>

Document::Document() = default;

Document::~Document()
{
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void Document::SetPathName(const QString& path, bool addToMru)
{
    // The path is made absolute and the title becomes its file name, so "docs/a.txt" gives the
    // title "a.txt".
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(m_strPathName).fileName());
    if (addToMru && m_pDocTemplate)
        m_pDocTemplate->AddToRecentFileList(m_strPathName);
}

void Document::ClearPathName()
{
    m_strPathName.clear();
}

void Document::SetTitle(const QString& title)
{
    if (m_strTitle == title)
        return;
    m_strTitle = title;
    emit titleChanged();
}

void Document::SetModifiedFlag(bool modified)
{
    if (m_bModified == modified)
        return;
    m_bModified = modified;
    emit modifiedChanged(modified);
}

void Document::AddView(View* view)
{
    m_views.append(view);
}

void Document::RemoveView(View* view)
{
    m_views.removeAll(view);
    // deleteLater defers the deletion, so the caller that is removing the view returns before the
    // document goes.
    if (m_views.isEmpty() && m_bClosing)
        deleteLater();
}

QList<ChildFrameBase*> Document::GetFrames() const
{
    QList<ChildFrameBase*> frames;
    for (View* view : m_views) {
        ChildFrameBase* frame = view->GetParentFrame();
        if (frame && !frames.contains(frame))
            frames.append(frame);
    }
    return frames;
}

bool Document::OnNewDocument()
{
    ClearPathName();
    SetModifiedFlag(false);
    return true;
}

DocOutcome Document::OnOpenDocument(const QString&)
{
    SetModifiedFlag(false);
    return {};
}

DocOutcome Document::OnSaveDocument(const QString&)
{
    SetModifiedFlag(false);
    return {};
}

void Document::OnCloseDocument()
{
    // Guards against a second close while the frames are being destroyed.
    if (m_bClosing)
        return;
    m_bClosing = true;
    // The windows go first; the last view to go deletes the document.
    const QList<ChildFrameBase*> frames = GetFrames();
    for (ChildFrameBase* frame : frames)
        frame->DestroyFrame();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
    // Nulled so that the destructor does not call RemoveDocument a second time.
    m_pDocTemplate = nullptr;
    if (m_views.isEmpty())
        deleteLater();
}

DocOutcome Document::SaveModified()
{
    if (!IsModified())
        return {};
    switch (AppMessageBox(tr("Save changes to %1?").arg(m_strTitle), MsgKind::YesNoCancel)) {
    case MsgAnswer::Yes: return DoFileSave();
    // No lets the caller go on without saving, and any other answer declines.
    case MsgAnswer::No:
        return {};
    default:
        return DocOutcome::Declining();
    }
}

DocOutcome Document::DoSave(const QString& path, bool replace)
{
    QString target = path;
    if (target.isEmpty()) {
        FileDialogRequest request;
        request.mode = FileDialogRequest::Mode::Save;
        if (m_pDocTemplate)
            request = m_pDocTemplate->FileRequest(FileDialogRequest::Mode::Save);
        // A document that was never saved proposes its title as the file name.
        request.initialPath = m_strPathName.isEmpty() ? m_strTitle : m_strPathName;
        const QStringList chosen = CurrentSeams().ChooseFiles(nullptr, request);
        if (chosen.isEmpty())
            return DocOutcome::Declining();
        target = chosen.first();
    }
    const DocOutcome saved = OnSaveDocument(target);
    // With replace false the file is written, but the document keeps its own path.
    if (saved && replace)
        SetPathName(target);
    return saved;
}

DocOutcome Document::DoFileSave()
{
    const QFileInfo file(m_strPathName);
    // A missing or read-only file sends the save to the Save As dialog instead.
    if (m_strPathName.isEmpty() || !file.exists() || !file.isWritable())
        return DoSave(QString());
    return DoSave(m_strPathName);
}
