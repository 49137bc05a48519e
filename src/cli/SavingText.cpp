/*
 * Maps each SaveFailure to one English sentence naming the target path in double quotes; the
 * failures the system reported also append its own wording from systemError.
 */
#include "cli/SavingText.h"

namespace kvl::cli {

std::string SaveErrorText(const SaveError& error)
{
    const std::string path = "\"" + error.path.u8string() + "\"";
    switch (error.failure) {
    // SaveFailure::None breaks out to the empty string at the end, as any unlisted value does.
    case SaveFailure::None: break;
    case SaveFailure::NoFileName: return "cannot save: no file name was given";
    case SaveFailure::NamesFolder: return "cannot save to " + path + ": the path names a folder, not a file";
    case SaveFailure::IsFolder: return "cannot save to " + path + ": it is a folder";
    case SaveFailure::NotRegularFile: return "cannot replace " + path + ": not a regular file";
    case SaveFailure::ReadOnly: return "cannot write " + path + ": the file is read-only";
    case SaveFailure::WriteProtected: return "cannot write " + path + ": the file is write-protected";
    case SaveFailure::CannotWrite: return "cannot write " + path + ": " + error.systemError;
    case SaveFailure::CannotCreateTemporary:
        return "cannot create a temporary file beside " + path + ": " + error.systemError;
    case SaveFailure::CannotKeepPermissions:
        return "cannot keep the permissions of " + path + ": " + error.systemError;
    case SaveFailure::CannotReplace: return "cannot replace " + path + ": " + error.systemError;
    case SaveFailure::OutOfMemory: return "cannot write " + path + ": out of memory";
    }
    return {};
}

} // namespace kvl::cli
