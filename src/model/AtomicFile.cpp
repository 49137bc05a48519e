#include "model/AtomicFile.h"

#include "model/OpenFile.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// Why an existing file must not be replaced, None when it may be: a file that
// cannot be opened for writing is not replaced by a rename either. `systemError`
// gets the system's words where it gave the reason.
SaveFailure WriteProtection(const fs::path& target, std::string& systemError)
{
#ifdef _WIN32
    (void)systemError;
    const DWORD attributes = GetFileAttributesW(SystemPath(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return SaveFailure::ReadOnly;
#else
    struct stat info;
    if (stat(target.c_str(), &info) != 0)
        return SaveFailure::None;  // gone meanwhile: writing creates it
    // No write permission for anyone is a write-protected file, even to the superuser.
    if ((info.st_mode & 0222) == 0)
        return SaveFailure::WriteProtected;
    if (access(target.c_str(), W_OK) != 0) {
        systemError = ErrnoText(errno);
        return SaveFailure::CannotWrite;
    }
#endif
    return SaveFailure::None;
}

long ProcessId()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

#ifndef _WIN32
// Temporary files are named ".<target's name>.<writer's process id>.<number>.tmp".
// The process id of a temporary file of ours for `target`, or 0.
long WriterOf(const std::string& name, const std::string& targetName)
{
    const std::string prefix = "." + targetName + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == middle.size() || dot > 9
        || middle.find_first_not_of("0123456789.") != std::string::npos
        || middle.find('.', dot + 1) != std::string::npos)
        return 0;
    return std::stol(middle.substr(0, dot));
}
#endif

// Removes the temporary files that killed saves of `target` left beside it: only
// ours (named so, owned by this user) and only once their writer is gone.
void RemoveStaleTemporaries(const fs::path& target)
{
#ifndef _WIN32
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string targetName = target.filename().native();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long writer = WriterOf(it->path().filename().native(), targetName);
        if (writer <= 0 || writer == ProcessId() || kill(static_cast<pid_t>(writer), 0) == 0
            || errno != ESRCH)
            continue;
        const int fd = open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        // A writer holds a lock on its file for as long as it writes.
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid()
            && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(it->path().c_str());
        close(fd);
    }
#else
    (void)target;
#endif
}

// Creates `temp` for writing only if it does not exist yet, with no more
// permission than `mode`; null with errno set on failure.
std::FILE* CreateTemporary(const fs::path& temp, unsigned mode)
{
#ifdef _WIN32
    (void)mode;
    return OpenFile(temp, "wbx");
#else
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        static_cast<mode_t>(mode));
    if (fd < 0)
        return nullptr;
    flock(fd, LOCK_EX | LOCK_NB);  // tells later saves that this writer still writes
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        close(fd);
        unlink(temp.c_str());
        errno = error;
    }
    return file;
#endif
}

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
    // The temporary file goes beside the target: a path without a file name would
    // put it wherever the program happens to run.
    if (m_target.empty())
        return Fail(SaveFailure::NoFileName);
    if (!m_target.has_filename())
        return Fail(SaveFailure::NamesFolder);
    std::error_code ec;
    const fs::file_status old = fs::status(m_target, ec);
    if (fs::is_directory(old))
        return Fail(SaveFailure::IsFolder);
    // Read and write for the owner at most; an existing target's own mode limits it further.
    unsigned mode = 0666;
    if (fs::exists(old)) {
        // Only a file is replaced: rename() would put one in the place of a device or a
        // pipe (/dev/null).
        if (!fs::is_regular_file(old))
            return Fail(SaveFailure::NotRegularFile);
        std::string why;
        if (const SaveFailure protection = WriteProtection(m_target, why); protection != SaveFailure::None)
            return Fail(protection, why);
        mode = static_cast<unsigned>(old.permissions()) & 0600;
    }
    RemoveStaleTemporaries(m_target);

    const auto seed = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        fs::path name(".");
        name += m_target.filename().native();
        name += "." + std::to_string(ProcessId()) + "." + std::to_string((seed + attempt) % 1000000)
            + ".tmp";
        const fs::path temp = m_target.parent_path() / name;
        errno = 0;
        m_file = CreateTemporary(temp, mode);
        if (m_file) {
            m_temp = temp;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    return Fail(SaveFailure::CannotCreateTemporary, ErrnoText(error));
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (!m_file)
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        const int error = errno;
        return Fail(SaveFailure::CannotWrite, ErrnoText(error));
    }
    m_written += bytes.size();
    SendOnToDisk();
    return true;
}

void AtomicFile::SendOnToDisk()
{
#ifdef __linux__
    // A large file starts on its way to the disk while the rest is being
    // written, so that the flush at the end waits for little.
    constexpr std::size_t kStretch = std::size_t{2} << 20;
    if (m_written - m_sent < kStretch || std::fflush(m_file) != 0)
        return;
    // Only a start: a failure shows in the flush at the end.
    sync_file_range(fileno(m_file), static_cast<off_t>(m_sent), static_cast<off_t>(m_written - m_sent),
                    SYNC_FILE_RANGE_WRITE);
    m_sent = m_written;
#endif
}

bool AtomicFile::Commit()
{
    if (!m_file)
        return false;
    std::string why = FlushToDisk(m_file);
    if (!why.empty())
        return Fail(SaveFailure::CannotWrite, why);
    const int closed = std::fclose(m_file);
    const int error = errno;
    m_file = nullptr;
    if (closed != 0)
        return Fail(SaveFailure::CannotWrite, ErrnoText(error));

    std::error_code ec;
    const fs::file_status old = fs::status(m_target, ec);
    if (!ec && fs::exists(old)) {
        fs::permissions(m_temp, old.permissions(), ec);
        if (ec)
            return Fail(SaveFailure::CannotKeepPermissions, ec.message());
    }
    why = ReplaceTarget(m_temp, m_target);
    if (!why.empty())
        return Fail(SaveFailure::CannotReplace, why);
    m_temp.clear();
    return true;
}

bool AtomicFile::Fail(SaveFailure failure, const std::string& systemError)
{
    if (m_error.failure == SaveFailure::None)
        m_error = {failure, m_target, systemError};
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
