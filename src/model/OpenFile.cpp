#include "model/OpenFile.h"

#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace kvl {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode)
{
#ifdef _WIN32
    // msvcrt ignores "x" and would truncate an existing file: create exclusively
    // through the descriptor call, which knows _O_EXCL.
    if (std::strchr(mode, 'x')) {
        const int descriptor = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                                      _S_IREAD | _S_IWRITE);
        if (descriptor < 0)
            return nullptr;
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
