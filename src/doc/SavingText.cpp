/*
 * Turns a failed save into one sentence in the user's language, choosing by the SaveFailure it
 * carries. The sentence names the path with the platform's separators. Where the system gave a
 * reason, the sentence includes the system's words.
 */
#include "doc/SavingText.h"

#include "platform/FsPath.h"

#include <QCoreApplication>
#include <QDir>

QString SaveErrorText(const kvl::SaveError& error)
{
    // Converted from the filesystem path, so on Windows the user sees backslashes.
    const QString path = QDir::toNativeSeparators(FromFsPath(error.path));
    // Only the CannotWrite, CannotCreateTemporary, CannotKeepPermissions and CannotReplace texts
    // use the system's words.
    const QString why = QString::fromStdString(error.systemError);
    switch (error.failure) {
    // A save that did not fail has no text; it falls through to the empty return.
    case kvl::SaveFailure::None: break;
    case kvl::SaveFailure::NoFileName:
        return QCoreApplication::translate("SavingText", "cannot save: no file name was given");
    case kvl::SaveFailure::NamesFolder:
        return QCoreApplication::translate("SavingText", "cannot save to \"%1\": the path names a folder, not a file")
            .arg(path);
    case kvl::SaveFailure::IsFolder:
        return QCoreApplication::translate("SavingText", "cannot save to \"%1\": it is a folder").arg(path);
    case kvl::SaveFailure::NotRegularFile:
        return QCoreApplication::translate("SavingText", "cannot replace \"%1\": not a regular file").arg(path);
    case kvl::SaveFailure::ReadOnly:
        return QCoreApplication::translate("SavingText", "cannot write \"%1\": the file is read-only").arg(path);
    case kvl::SaveFailure::WriteProtected:
        return QCoreApplication::translate("SavingText", "cannot write \"%1\": the file is write-protected").arg(path);
    case kvl::SaveFailure::CannotWrite:
        //: %2 is the system's reason.
        return QCoreApplication::translate("SavingText", "cannot write \"%1\": %2").arg(path, why);
    case kvl::SaveFailure::CannotCreateTemporary:
        //: %2 is the system's reason.
        return QCoreApplication::translate("SavingText", "cannot create a temporary file beside \"%1\": %2")
            .arg(path, why);
    case kvl::SaveFailure::CannotKeepPermissions:
        //: %2 is the system's reason.
        return QCoreApplication::translate("SavingText", "cannot keep the permissions of \"%1\": %2").arg(path, why);
    case kvl::SaveFailure::CannotReplace:
        //: %2 is the system's reason.
        return QCoreApplication::translate("SavingText", "cannot replace \"%1\": %2").arg(path, why);
    case kvl::SaveFailure::OutOfMemory:
        return QCoreApplication::translate("SavingText", "cannot write \"%1\": out of memory").arg(path);
    }
    // Empty for None, and for any value that none of the cases names.
    return {};
}
