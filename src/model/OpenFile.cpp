#include "model/OpenFile.h"

#include <cstring>
#include <string>

#ifdef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#endif

namespace kvl {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode)
{
#ifdef _WIN32
    // msvcrt ignores "x" and would truncate an existing file: create exclusively
    // through the descriptor call, which knows _O_EXCL.
    if (std::strchr(mode, 'x')) {
        const int flags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
        int descriptor = -1;
        const errno_t error =
            _wsopen_s(&descriptor, path.c_str(), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
        if (error != 0) {
            errno = error;
            return nullptr;
        }
        std::FILE* file = _fdopen(descriptor, "wb");
        if (!file)
            _close(descriptor);
        return file;
    }
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

} // namespace kvl
