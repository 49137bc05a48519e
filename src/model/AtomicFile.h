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

class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Each returns false once anything has failed; Error() then says why.
    bool Open();
    bool Write(std::string_view bytes);
    bool Commit();

    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& what, const std::string& why);
    void SendOnToDisk();
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    std::FILE* m_file = nullptr;
    std::size_t m_written = 0;   // bytes handed over so far
    std::size_t m_sent = 0;      // of them, already sent on their way to the disk
    std::string m_error;
};

} // namespace kvl
