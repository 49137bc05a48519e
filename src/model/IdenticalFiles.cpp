/*
 * Finds which of a list of paths hold the same bytes. Files are sorted by size, and only a size
 * shared by two or more files gets hashed. Only files of equal size and hash are then compared
 * byte for byte, so a file of unique size is never opened. Groups and unreadable files are
 * reported by their index in the list.
 */
#include "model/IdenticalFiles.h"

#include "model/OpenFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <tuple>

namespace kvl {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr std::size_t kBlock = std::size_t{1} << 16;

// The unique_ptr closes the file with fclose; a failed open leaves it null, and nothing is closed.
File Open(const fs::path& path) { return File(OpenFile(path, "rb"), std::fclose); }

// FNV-1a over the file's bytes; false (with where and why) when it cannot be read.
bool HashFile(const fs::path& path, std::uint64_t& hash, UnreadFile& unread)
{
    const File file = Open(path);
    if (!file) {
        unread.step = UnreadStep::Open;
        unread.systemError = std::generic_category().message(errno);
        return false;
    }
    std::vector<unsigned char> block(kBlock);
    // These are the 64-bit FNV-1a offset basis and, below, its prime.
    hash = 14695981039346656037ull;
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), file.get()))
        for (std::size_t i = 0; i < got; ++i)
            hash = (hash ^ block[i]) * 1099511628211ull;
    // fread returns 0 both at the end and on an error, and ferror tells the two apart.
    if (std::ferror(file.get())) {
        unread.step = UnreadStep::Read;
        unread.systemError = std::generic_category().message(errno);
        return false;
    }
    return true;
}

// Whether the two files hold the same bytes (a hash alone could collide).
bool SameBytes(const fs::path& a, const fs::path& b)
{
    const File first = Open(a), second = Open(b);
    if (!first || !second)
        return false;
    std::vector<char> one(kBlock), other(kBlock);
    for (;;) {
        const std::size_t got = std::fread(one.data(), 1, one.size(), first.get());
        // The two files come from one size group, so a short read on one side only, or differing
        // bytes, means they differ. A file that cannot be opened counts as different.
        if (std::fread(other.data(), 1, other.size(), second.get()) != got
            || std::memcmp(one.data(), other.data(), got) != 0)
            return false;
        // A short read on both sides marks their end, and they match only if neither read failed.
        if (got < one.size())
            return !std::ferror(first.get()) && !std::ferror(second.get());
    }
}

struct Sized {
    std::uintmax_t size;
    std::uint64_t hash;
    std::size_t file;
    bool operator<(const Sized& other) const
    {
        // The index breaks ties, so the same list always sorts the same way.
        return std::tie(size, hash, file) < std::tie(other.size, other.hash, other.file);
    }
};

// The files of one size, by hash: each run of equal hashes whose bytes match its first file.
void GroupBySameBytes(std::vector<Sized>& files, const std::vector<fs::path>& paths, IdenticalFiles& found)
{
    std::sort(files.begin(), files.end());
    for (std::size_t start = 0; start < files.size();) {
        std::size_t end = start + 1;
        while (end < files.size() && files[end].hash == files[start].hash)
            ++end;
        IdenticalFileGroup group{files[start].size, files[start].hash, {files[start].file}};
        // Files in the run that differ from its first file are dropped, not compared with each
        // other.
        for (std::size_t i = start + 1; i < end; ++i)
            if (SameBytes(paths[files[start].file], paths[files[i].file]))
                group.files.push_back(files[i].file);
        if (group.files.size() > 1)
            found.groups.push_back(std::move(group));
        start = end;
    }
}

} // namespace

IdenticalFiles FindIdenticalFiles(const std::vector<fs::path>& paths)
{
    std::vector<Sized> sized;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::error_code error;
        if (!fs::is_regular_file(paths[i], error))
            continue;
        const std::uintmax_t size = fs::file_size(paths[i], error);
        // Empty files, non-regular files and files whose size cannot be read are left out without
        // being reported as unread.
        if (!error && size > 0)
            sized.push_back({size, 0, i});
    }
    std::sort(sized.begin(), sized.end());

    IdenticalFiles found;
    std::vector<Sized> sameSize;
    for (std::size_t start = 0; start < sized.size();) {
        std::size_t end = start + 1;
        while (end < sized.size() && sized[end].size == sized[start].size)
            ++end;
        sameSize.clear();
        // A size held by one file alone skips hashing, so sameSize stays empty and nothing is
        // grouped.
        for (std::size_t i = start; end - start > 1 && i < end; ++i) {
            UnreadFile unread{sized[i].file, UnreadStep::Open, {}};
            if (HashFile(paths[sized[i].file], sized[i].hash, unread))
                sameSize.push_back(sized[i]);
            else
                found.unread.push_back(std::move(unread));
        }
        GroupBySameBytes(sameSize, paths, found);
        start = end;
    }
    // Unread files are collected size by size, and sorting puts them back in list order.
    std::sort(found.unread.begin(), found.unread.end(),
              [](const UnreadFile& a, const UnreadFile& b) { return a.file < b.file; });
    return found;
}

} // namespace kvl
