#pragma once
// Files with the same bytes under different paths. Sizes are compared first; only
// files whose sizes collide are read, to a hash of their bytes, and files of equal
// hashes are compared byte for byte before they count as identical.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kvl {

struct IdenticalFileGroup {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
    std::vector<std::size_t> files;  // indexes into the paths given, two or more, ascending
};

// Where reading a file failed.
enum class UnreadStep { Open, Read };

// A file that was to be read and could not be.
struct UnreadFile {
    std::size_t file;         // index into the paths given
    UnreadStep step;
    std::string systemError;  // the system's words for why
};

struct IdenticalFiles {
    std::vector<IdenticalFileGroup> groups;
    std::vector<UnreadFile> unread;
};

// Groups the paths that are regular files with the same bytes. Paths that are not
// found, not regular files or empty are left out unread.
IdenticalFiles FindIdenticalFiles(const std::vector<std::filesystem::path>& paths);

} // namespace kvl
