// The tool's words for a failed save: the model gives codes, karvello-cli says
// them in English.
#include "cli/SavingText.h"

#include <gtest/gtest.h>

namespace kvl::cli {
namespace {

// Each failure has its own sentence around the quoted path, except NoFileName, which has no path.
// Only the cases given a system error end with its text.
TEST(SavingText, ErrorTexts)
{
    struct Case {
        SaveFailure failure;
        const char* systemError;
        const char* text;
    } const cases[] = {
        {SaveFailure::NoFileName, "", "cannot save: no file name was given"},
        {SaveFailure::NamesFolder, "", "cannot save to \"dir/a b.kvl\": the path names a folder, not a file"},
        {SaveFailure::IsFolder, "", "cannot save to \"dir/a b.kvl\": it is a folder"},
        {SaveFailure::NotRegularFile, "", "cannot replace \"dir/a b.kvl\": not a regular file"},
        {SaveFailure::ReadOnly, "", "cannot write \"dir/a b.kvl\": the file is read-only"},
        {SaveFailure::WriteProtected, "", "cannot write \"dir/a b.kvl\": the file is write-protected"},
        {SaveFailure::CannotWrite, "No space left on device",
         "cannot write \"dir/a b.kvl\": No space left on device"},
        {SaveFailure::CannotCreateTemporary, "Permission denied",
         "cannot create a temporary file beside \"dir/a b.kvl\": Permission denied"},
        {SaveFailure::CannotKeepPermissions, "Operation not permitted",
         "cannot keep the permissions of \"dir/a b.kvl\": Operation not permitted"},
        {SaveFailure::CannotReplace, "Device or resource busy",
         "cannot replace \"dir/a b.kvl\": Device or resource busy"},
        {SaveFailure::OutOfMemory, "", "cannot write \"dir/a b.kvl\": out of memory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveErrorText({c.failure, "dir/a b.kvl", c.systemError}), c.text);
}

} // namespace
} // namespace kvl::cli
