#include "model/Duplicates.h"

#include "model/EntryIdentity.h"
#include "model/EntryLocation.h"
#include "model/IdenticalFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace kvl {
namespace {

// Entries with one key, as their places in the library's order.
struct Found {
    std::string key;
    std::vector<std::size_t> members;
};

// Every entry in the library's order, and for each that has a key, the key's hash
// (high half) with the entry's place (low half): sorted, entries whose keys may be
// equal lie side by side. The keys themselves are made again only for those, so
// that a large library needs no key held for each entry.
struct Keyed {
    std::vector<DuplicateEntry> entries;
    std::vector<std::uint64_t> hashed;
};

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// Eight bytes at a time; equal bytes, equal hashes.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t hash = seed ^ (size * kMultiplier);
    for (; size >= 8; bytes += 8, size -= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    }
    std::uint64_t last = 0;
    std::memcpy(&last, bytes, size);
    hash = (hash ^ last) * kMultiplier;
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 32);
}

std::string KeyOf(const FileEntry& entry)
{
    if (entry.isUrl)
        return "link:" + SameLinkKey(entry.location);
    Text key;
    SameFileKey(entry, key);
    return "file:" + TextToUtf8(key);
}

Keyed KeyEntries(const Library& library)
{
    std::size_t count = 0;
    for (const Category* category = library.categories.head; category; category = category->next)
        count += category->entries.Count();
    Keyed keyed;
    keyed.entries.reserve(count);
    keyed.hashed.reserve(count);
    Text fileKey;
    for (Category* category = library.categories.head; category; category = category->next) {
        for (FileEntry* entry = category->entries.head; entry; entry = entry->next) {
            const std::uint64_t order = keyed.entries.size();
            keyed.entries.push_back({category, entry});
            std::uint64_t hash;
            if (!entry->isUrl) {
                SameFileKey(*entry, fileKey);
                hash = Hash(fileKey.data(), fileKey.size() * sizeof(char16_t), 0);
            } else if (const std::string link = SameLinkKey(entry->location); !link.empty()) {
                hash = Hash(link.data(), link.size(), ~std::uint64_t{0});
            } else {
                continue;
            }
            keyed.hashed.push_back((hash & ~std::uint64_t{0xFFFFFFFF}) | order);
        }
    }
    return keyed;
}

// Sorts by the hashes, a byte at a time from the lowest; stable, so that entries of
// equal hashes stay in the library's order.
void SortByHash(std::vector<std::uint64_t>& hashed)
{
    std::vector<std::uint64_t> sorted(hashed.size());
    for (int shift = 32; shift < 64; shift += 8) {
        std::size_t starts[257] = {};
        for (const std::uint64_t h : hashed)
            ++starts[((h >> shift) & 0xFF) + 1];
        for (int b = 0; b < 256; ++b)
            starts[b + 1] += starts[b];
        for (const std::uint64_t h : hashed)
            sorted[starts[(h >> shift) & 0xFF]++] = h;
        hashed.swap(sorted);
    }
}

std::size_t OrderOf(std::uint64_t hashed) { return static_cast<std::size_t>(hashed & 0xFFFFFFFF); }

// Splits the entries of equal hashes hashed[start, end) by their keys: groups of two
// or more go to `groups`; with `singles`, files alone with their keys go there.
void SplitByKey(const Keyed& keyed, std::size_t start, std::size_t end, std::vector<Found>& groups,
                std::vector<std::size_t>* singles)
{
    std::vector<Found> byKey;
    for (std::size_t i = start; i < end; ++i) {
        const std::size_t order = OrderOf(keyed.hashed[i]);
        std::string key = KeyOf(*keyed.entries[order].entry);
        const auto same = std::find_if(byKey.begin(), byKey.end(), [&](const Found& f) { return f.key == key; });
        if (same != byKey.end())
            same->members.push_back(order);
        else
            byKey.push_back({std::move(key), {order}});
    }
    for (Found& found : byKey) {
        if (found.members.size() > 1)
            groups.push_back(std::move(found));
        else if (singles && !keyed.entries[found.members[0]].entry->isUrl)
            singles->push_back(found.members[0]);
    }
}

bool IsNotDuplicate(const DuplicateOptions& options, const std::string& key)
{
    return options.notDuplicates && options.notDuplicates->count(key) != 0;
}

std::string ContentsKey(const IdenticalFileGroup& group)
{
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(group.hash));
    return "contents:" + std::to_string(group.size) + ':' + hash;
}

// Joins the files of different keys whose bytes are the same: each of `groups` that
// is of files, and each of `singles`, is one file to compare.
void JoinSameContents(const Keyed& keyed, std::vector<Found>& groups,
                      const std::vector<std::size_t>& singles, const DuplicateOptions& options,
                      DuplicateReport& report)
{
    // Per file to compare: the members of its key.
    std::vector<std::filesystem::path> paths;
    std::vector<const std::vector<std::size_t>*> membersOf;
    std::vector<std::size_t> groupOf;  // its index in `groups`, or groups.size() for a single
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!keyed.entries[groups[g].members[0]].entry->isUrl) {
            paths.push_back(EntryFilePath(*keyed.entries[groups[g].members[0]].entry));
            membersOf.push_back(&groups[g].members);
            groupOf.push_back(g);
        }
    }
    std::vector<std::vector<std::size_t>> alone;
    alone.reserve(singles.size());
    for (const std::size_t single : singles) {
        paths.push_back(EntryFilePath(*keyed.entries[single].entry));
        alone.push_back({single});
        membersOf.push_back(&alone.back());
        groupOf.push_back(groups.size());
    }
    const IdenticalFiles identical = FindIdenticalFiles(paths);
    for (const UnreadFile& unread : identical.unread)
        report.uncompared.push_back({paths[unread.file], unread.step, unread.systemError});

    std::vector<bool> joined(groups.size() + 1, false);
    std::vector<Found> same;
    for (const IdenticalFileGroup& files : identical.groups) {
        Found found{ContentsKey(files), {}};
        if (IsNotDuplicate(options, found.key))
            continue;
        for (const std::size_t file : files.files) {
            found.members.insert(found.members.end(), membersOf[file]->begin(), membersOf[file]->end());
            joined[groupOf[file]] = true;
        }
        same.push_back(std::move(found));
    }
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (!joined[g])
            same.push_back(std::move(groups[g]));
    groups = std::move(same);
}

} // namespace

DuplicateReport FindDuplicates(const Library& library, const DuplicateOptions& options)
{
    Keyed keyed = KeyEntries(library);
    std::vector<std::uint64_t>& hashed = keyed.hashed;
    SortByHash(hashed);

    std::vector<Found> groups;
    std::vector<std::size_t> singles;
    std::vector<std::size_t>* withSingles = options.compareContents ? &singles : nullptr;
    const auto hashOf = [&](std::size_t i) { return hashed[i] >> 32; };
    for (std::size_t start = 0; start < hashed.size();) {
        std::size_t end = start + 1;
        while (end < hashed.size() && hashOf(end) == hashOf(start))
            ++end;
        if (end - start > 1)
            SplitByKey(keyed, start, end, groups, withSingles);
        else if (withSingles && !keyed.entries[OrderOf(hashed[start])].entry->isUrl)
            singles.push_back(OrderOf(hashed[start]));
        start = end;
    }
    DuplicateReport report;
    if (options.compareContents)
        JoinSameContents(keyed, groups, singles, options, report);

    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [&](const Found& found) { return IsNotDuplicate(options, found.key); }),
                 groups.end());
    for (Found& found : groups)
        std::sort(found.members.begin(), found.members.end());
    std::sort(groups.begin(), groups.end(), [](const Found& a, const Found& b) { return a.members[0] < b.members[0]; });
    report.groups.reserve(groups.size());
    for (Found& found : groups) {
        DuplicateGroup group{std::move(found.key), {}, 0};
        for (const std::size_t member : found.members)
            group.entries.push_back(keyed.entries[member]);
        report.groups.push_back(std::move(group));
    }
    return report;
}

std::vector<std::vector<const Category*>> OtherCategoriesHolding(const Library& library, const Category* category,
                                                                 const std::vector<const FileEntry*>& entries)
{
    // A hyperlink without an address is the same as nothing.
    const std::string noAddress = "link:";
    std::unordered_map<std::string, std::vector<std::size_t>> wanted;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (std::string key = KeyOf(*entries[i]); key != noAddress)
            wanted[std::move(key)].push_back(i);
    std::vector<std::vector<const Category*>> holding(entries.size());
    for (const Category* other = library.categories.head; other; other = other->next) {
        if (other == category)
            continue;
        for (const FileEntry* entry = other->entries.head; entry; entry = entry->next) {
            const auto found = wanted.find(KeyOf(*entry));
            if (found == wanted.end())
                continue;
            for (const std::size_t i : found->second)
                if (holding[i].empty() || holding[i].back() != other)
                    holding[i].push_back(other);
        }
    }
    return holding;
}

} // namespace kvl
