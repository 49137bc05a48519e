#pragma once
// A file that replaces its target in one step, and only once it is complete:
// the bytes go to a temporary file beside the target, which is flushed to disk
// and then put in the target's place, keeping the target's permissions. Until
// then the target is untouched; a temporary file is never left behind (one that a
// killed save left is removed by the next save of the same file). The temporary
// file is never readable by more people than the target is. A target that cannot
// be opened for writing (write-protected) is not replaced, nor is a folder.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvl {

// Why a save failed, as a value: the program and the tool each put it into words.
enum class SaveFailure {
    None,
    NoFileName,             // no file name was given
    NamesFolder,            // the path names a folder, not a file
    IsFolder,               // the target is a folder
    NotRegularFile,         // the target is a device, a pipe or the like: not replaced
    ReadOnly,               // the target has the read-only attribute
    WriteProtected,         // the target has no write permission for anyone
    CannotWrite,            // the target or its temporary file cannot be written: systemError says why
    CannotCreateTemporary,  // no temporary file beside the target: systemError says why
    CannotKeepPermissions,  // the target's permissions cannot be given to the new file
    CannotReplace,          // the new file cannot be put in the target's place
    OutOfMemory,            // no memory to write the file
};

struct SaveError {
    SaveFailure failure = SaveFailure::None;
    std::filesystem::path path;  // the file that was to be saved
    std::string systemError;     // the system's words where it gave some, else empty
};

class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Each returns false once anything has failed; Error() then tells why.
    bool Open();
    bool Write(std::string_view bytes);
    bool Commit();

    const SaveError& Error() const { return m_error; }

private:
    bool Fail(SaveFailure failure, const std::string& systemError = {});
    void SendOnToDisk();
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    std::FILE* m_file = nullptr;
    std::size_t m_written = 0;   // bytes handed over so far
    std::size_t m_sent = 0;      // of them, already sent on their way to the disk
    SaveError m_error;
};

} // namespace kvl
