#include "model/AtomicFile.h"

#include "model/OpenFile.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kvl {

namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

#ifdef _WIN32
// The Windows file calls get absolute paths with backslashes: some refuse a
// relative or slash-separated one ("directory name invalid").
std::wstring SystemPath(const fs::path& path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec)
        absolute = path;
    return absolute.make_preferred().wstring();
}
#endif

// The steps that differ between the systems report an error text, empty on success.

// Whether the target may be replaced at all, before anything is written.
std::string RefusalOfTarget(const fs::path& target)
{
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (ec || !fs::exists(status))
        return {};  // a new file, or creating the temporary file says why not
    // Only a file is replaced: rename() would put it in the place of a device or a
    // pipe (/dev/null), ReplaceFileW would move a folder away.
    if (fs::is_directory(status))
        return ErrnoText(EISDIR);
    if (!fs::is_regular_file(status))
        return "not a regular file";
#ifdef _WIN32
    // The read-only attribute protects a file as missing write permission does.
    const DWORD attributes = GetFileAttributesW(SystemPath(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ErrnoText(EACCES);
#endif
    return {};
}

std::string FlushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return ErrnoText(errno);
#ifdef _WIN32
    if (_commit(_fileno(file)) != 0)
        return ErrnoText(errno);
#else
    if (fsync(fileno(file)) != 0)
        return ErrnoText(errno);
#endif
    return {};
}

std::string ReplaceTarget(const fs::path& temp, const fs::path& target)
{
#ifdef _WIN32
    std::error_code ec;
    const std::wstring from = SystemPath(temp);
    const std::wstring to = SystemPath(target);
    const BOOL done = fs::exists(target, ec)
        ? ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr)
        : MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!done)
        return std::system_category().message(static_cast<int>(GetLastError()));
#else
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        return ErrnoText(errno);
    // Make the new name itself durable; a failure here loses nothing written.
    const int dir = open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                         O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
#endif
    return {};
}

void RemoveTemp(const fs::path& temp)
{
    std::error_code ec;
#ifdef _WIN32
    // A read-only attribute taken over from the target would keep it.
    SetFileAttributesW(SystemPath(temp).c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
    fs::remove(temp, ec);
}

std::string Quoted(const fs::path& path) { return "\"" + path.u8string() + "\""; }

} // namespace

AtomicFile::AtomicFile(const fs::path& target) : m_target(target)
{
    // Saving through a symbolic link replaces the file it points to.
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec)
            m_target = real;
    }
}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open()
{
    if (const std::string why = RefusalOfTarget(m_target); !why.empty())
        return Fail("cannot replace " + Quoted(m_target), why);
    const auto seed = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        fs::path name(".");
        name += m_target.filename().native();
        name += "." + std::to_string((seed + attempt) % 1000000) + ".tmp";
        const fs::path temp = m_target.parent_path() / name;
        errno = 0;
        m_file = OpenFile(temp, "wbx");
        if (m_file) {
            m_temp = temp;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    return Fail("cannot create a temporary file beside " + Quoted(m_target), ErrnoText(error));
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (!m_file)
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        const int error = errno;
        return Fail("cannot write " + Quoted(m_target), ErrnoText(error));
    }
    return true;
}

bool AtomicFile::Commit()
{
    if (!m_file)
        return false;
    std::string why = FlushToDisk(m_file);
    if (!why.empty())
        return Fail("cannot write " + Quoted(m_target), why);
    const int closed = std::fclose(m_file);
    const int error = errno;
    m_file = nullptr;
    if (closed != 0)
        return Fail("cannot write " + Quoted(m_target), ErrnoText(error));

    std::error_code ec;
    const fs::file_status old = fs::status(m_target, ec);
    if (!ec && fs::exists(old)) {
        fs::permissions(m_temp, old.permissions(), ec);
        if (ec)
            return Fail("cannot keep the permissions of " + Quoted(m_target), ec.message());
    }
    why = ReplaceTarget(m_temp, m_target);
    if (!why.empty())
        return Fail("cannot replace " + Quoted(m_target), why);
    m_temp.clear();
    return true;
}

bool AtomicFile::Fail(const std::string& what, const std::string& why)
{
    if (m_error.empty())
        m_error = what + ": " + why;
    Discard();
    return false;
}

void AtomicFile::Discard()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temp.empty()) {
        RemoveTemp(m_temp);
        m_temp.clear();
    }
}

} // namespace kvl
