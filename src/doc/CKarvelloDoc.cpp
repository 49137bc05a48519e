#include "doc/CKarvelloDoc.h"

#include "model/LibraryFile.h"
#include "platform/AppMessages.h"
#include "platform/CommandIds.h"
#include "platform/FsPath.h"
#include "platform/Seams.h"

#include <QDir>

namespace {

const QString kFilter = QStringLiteral("Karvello Files (*.kvl)");
const QString kSuffix = QStringLiteral("kvl");
constexpr int kMaxPathLength = 2000;

QString ChooseFile(FileDialogRequest::Mode mode)
{
    FileDialogRequest request;
    request.mode = mode;
    request.filter = kFilter;
    request.defaultSuffix = kSuffix;
    const QStringList chosen = CurrentSeams().ChooseFiles(nullptr, request);
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

bool CKarvelloDoc::OnOpenDocument(const QString& path)
{
    const kvl::ReadResult result = kvl::ReadLibraryFile(ToFsPath(path), m_library);
    if (result.taken) {
        // The library's records were replaced: no view may show the old ones, not
        // even while the message below is up.
        UpdateAllViews(nullptr, HINT_LIBRARY_REPLACED);
        m_strFilePath = path;
        SetModifiedFlag(false);
    }
    QString message = QString::fromStdString(
        kvl::ReadMessageText(result, QDir::toNativeSeparators(path).toStdString()));
    if (message.isEmpty() && result.ending == kvl::ReadEnding::CannotOpen)
        message = QStringLiteral("Cannot open %1.\n%2")
                      .arg(QDir::toNativeSeparators(path), QString::fromStdString(result.reason));
    if (!message.isEmpty())
        AppMessageBox(message, MsgKind::Warning);
    if (result.taken)
        PostAppMessage(m_pTreeView, WM_LIBRARY_LOADED);
    return result.taken;
}

bool CKarvelloDoc::OnSaveDocument(const QString& path)
{
    const kvl::WriteResult result = kvl::WriteLibraryFile(ToFsPath(path), m_library);
    if (!result.ok) {
        AppMessageBox(QStringLiteral("The library could not be saved to %1.\n%2")
                          .arg(QDir::toNativeSeparators(path),
                               QString::fromStdString(result.error)));
        return false;
    }
    m_strFilePath = path;
    SetModifiedFlag(false);
    return true;
}

void CKarvelloDoc::SetPathName(const QString& path, bool addToMru)
{
    Document::SetPathName(path, addToMru);
    m_strFilePath = GetPathName();
}

void CKarvelloDoc::ClearPathName()
{
    Document::ClearPathName();
    m_strFilePath.clear();
}

bool CKarvelloDoc::WriteCopy(const QString& path) const
{
    return kvl::WriteLibraryFile(ToFsPath(path), m_library).ok;
}

void CKarvelloDoc::OnFileOpen()
{
    const QString path = ChooseFile(FileDialogRequest::Mode::Open);
    if (path.isEmpty() || path.size() >= kMaxPathLength)
        return;
    // The window's library is about to be replaced: unsaved changes are asked
    // about first, as when the window closes.
    if (!SaveModified())
        return;
    if (OnOpenDocument(path))
        SetPathName(path);
}

void CKarvelloDoc::OnFileSave()
{
    if (!m_strFilePath.isEmpty() && m_strFilePath != QStringLiteral("Untitled")) {
        OnSaveDocument(m_strFilePath);
        return;
    }
    const QString path = ChooseFile(FileDialogRequest::Mode::Save);
    if (!path.isEmpty() && OnSaveDocument(path))
        SetPathName(path);
}

bool CKarvelloDoc::OnCmdMsg(int id, CmdUI* ui)
{
    switch (id) {
    case ID_FILE_OPEN:
        if (!ui)
            OnFileOpen();
        return true;
    case ID_FILE_SAVE:
        if (!ui)
            OnFileSave();
        return true;
    default:
        return Document::OnCmdMsg(id, ui);
    }
}
