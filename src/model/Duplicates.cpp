#include "model/Duplicates.h"

#include "model/EntryIdentity.h"
#include "model/EntryLocation.h"
#include "model/IdenticalFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <tuple>

namespace kvl {
namespace {

// An entry with a hash of its key: the keys themselves are made again only for
// entries whose hashes collide, so that a large library needs no key held for each.
struct Keyed {
    std::uint64_t hash;
    std::size_t order;  // in the library's order
    Category* category;
    FileEntry* entry;
    bool operator<(const Keyed& other) const { return std::tie(hash, order) < std::tie(other.hash, other.order); }
};

// Entries with one key, as indexes into the keyed entries.
struct Found {
    std::string key;
    std::vector<std::size_t> members;
};

constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Hash(std::string_view bytes, std::uint64_t hash)
{
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    return hash;
}

std::uint64_t Hash(std::u16string_view units, std::uint64_t hash)
{
    for (const char16_t c : units)
        hash = (hash ^ c) * kFnvPrime;
    return hash;
}

std::string KeyOf(const FileEntry& entry)
{
    return entry.isUrl ? "link:" + SameLinkKey(entry.location) : "file:" + TextToUtf8(SameFileKey(entry));
}

// Every entry that has a key, in the library's order. Links and files hash apart.
std::vector<Keyed> KeyEntries(const Library& library)
{
    std::size_t count = 0;
    for (const Category* category = library.categories.head; category; category = category->next)
        count += category->entries.Count();
    std::vector<Keyed> keyed;
    keyed.reserve(count);
    std::size_t order = 0;
    for (Category* category = library.categories.head; category; category = category->next) {
        for (FileEntry* entry = category->entries.head; entry; entry = entry->next, ++order) {
            if (!entry->isUrl) {
                keyed.push_back({Hash(SameFileKey(*entry), kFnvBasis), order, category, entry});
            } else if (const std::string link = SameLinkKey(entry->location); !link.empty()) {
                keyed.push_back({Hash(link, ~kFnvBasis), order, category, entry});
            }
        }
    }
    return keyed;
}

// Splits the entries of equal hashes [start, end) by their keys: groups of two or
// more go to `groups`; with `singles`, files alone with their keys go there.
void SplitByKey(const std::vector<Keyed>& keyed, std::size_t start, std::size_t end, std::vector<Found>& groups,
                std::vector<std::size_t>* singles)
{
    std::vector<Found> byKey;
    for (std::size_t i = start; i < end; ++i) {
        std::string key = KeyOf(*keyed[i].entry);
        const auto same = std::find_if(byKey.begin(), byKey.end(), [&](const Found& f) { return f.key == key; });
        if (same != byKey.end())
            same->members.push_back(i);
        else
            byKey.push_back({std::move(key), {i}});
    }
    for (Found& found : byKey) {
        if (found.members.size() > 1)
            groups.push_back(std::move(found));
        else if (singles && !keyed[found.members[0]].entry->isUrl)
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
void JoinSameContents(const std::vector<Keyed>& keyed, std::vector<Found>& groups,
                      const std::vector<std::size_t>& singles, const DuplicateOptions& options,
                      DuplicateReport& report)
{
    // Per file to compare: the members of its key.
    std::vector<std::filesystem::path> paths;
    std::vector<const std::vector<std::size_t>*> membersOf;
    std::vector<std::size_t> groupOf;  // its index in `groups`, or groups.size() for a single
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!keyed[groups[g].members[0]].entry->isUrl) {
            paths.push_back(EntryFilePath(*keyed[groups[g].members[0]].entry));
            membersOf.push_back(&groups[g].members);
            groupOf.push_back(g);
        }
    }
    std::vector<std::vector<std::size_t>> alone;
    alone.reserve(singles.size());
    for (const std::size_t single : singles) {
        paths.push_back(EntryFilePath(*keyed[single].entry));
        alone.push_back({single});
        membersOf.push_back(&alone.back());
        groupOf.push_back(groups.size());
    }
    const IdenticalFiles identical = FindIdenticalFiles(paths);
    for (const UnreadFile& unread : identical.unread)
        report.uncompared.push_back({paths[unread.file], unread.message});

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
    std::vector<Keyed> keyed = KeyEntries(library);
    std::sort(keyed.begin(), keyed.end());

    std::vector<Found> groups;
    std::vector<std::size_t> singles;
    std::vector<std::size_t>* withSingles = options.compareContents ? &singles : nullptr;
    for (std::size_t start = 0; start < keyed.size();) {
        std::size_t end = start + 1;
        while (end < keyed.size() && keyed[end].hash == keyed[start].hash)
            ++end;
        if (end - start > 1)
            SplitByKey(keyed, start, end, groups, withSingles);
        else if (withSingles && !keyed[start].entry->isUrl)
            singles.push_back(start);
        start = end;
    }
    DuplicateReport report;
    if (options.compareContents)
        JoinSameContents(keyed, groups, singles, options, report);

    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [&](const Found& found) { return IsNotDuplicate(options, found.key); }),
                 groups.end());
    const auto orderOf = [&](std::size_t member) { return keyed[member].order; };
    for (Found& found : groups)
        std::sort(found.members.begin(), found.members.end(),
                  [&](std::size_t a, std::size_t b) { return orderOf(a) < orderOf(b); });
    std::sort(groups.begin(), groups.end(),
              [&](const Found& a, const Found& b) { return orderOf(a.members[0]) < orderOf(b.members[0]); });
    report.groups.reserve(groups.size());
    for (Found& found : groups) {
        DuplicateGroup group{std::move(found.key), {}, 0};
        for (const std::size_t member : found.members)
            group.entries.push_back({keyed[member].category, keyed[member].entry});
        report.groups.push_back(std::move(group));
    }
    return report;
}

} // namespace kvl
