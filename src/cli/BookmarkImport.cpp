#include "cli/BookmarkFile.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace kvl::cli {
namespace {

// The links that go into one category, in the file's order.
struct Batch {
    Category* category;
    std::vector<FileEntry*> links;
};

// Sorts the links out of `batch` that repeat an entry of its category or a link
// before them (same address and name), and gives back how many. Found with a
// table of hashes, one category at a time so that the table stays small, and
// without an allocation per link; many links of one name (all "Home", or all
// without a name) cost no more than any others.
std::size_t DropRepeated(Batch& batch, std::vector<const FileEntry*>& table)
{
    const std::hash<std::u16string_view> hashText;
    std::size_t slots = 16;
    while (slots < 2 * (batch.category->entries.Count() + batch.links.size()))
        slots *= 2;
    table.assign(slots, nullptr);
    // Whether an entry like `entry` is in the table already; puts it there if not.
    const auto seen = [&](const FileEntry* entry) {
        for (std::size_t slot = (hashText(entry->name) * 31 + hashText(entry->location)) & (slots - 1);;
             slot = (slot + 1) & (slots - 1)) {
            if (!table[slot]) {
                table[slot] = entry;
                return false;
            }
            if (table[slot]->name == entry->name && table[slot]->location == entry->location)
                return true;
        }
    };
    for (const FileEntry* entry = batch.category->entries.head; entry; entry = entry->next)
        seen(entry);
    std::size_t kept = 0;
    for (FileEntry* link : batch.links) {
        if (seen(link))
            link->~FileEntry();
        else
            batch.links[kept++] = link;
    }
    const std::size_t dropped = batch.links.size() - kept;
    batch.links.resize(kept);
    return dropped;
}

} // namespace

BookmarksAdded AddBookmarks(BookmarkFile& file, Library& library)
{
    BookmarksAdded added;
    const auto categoryNamed = [&](const Text& name) {
        if (Category* category = library.categories.FindByName(name))
            return category;
        auto category = std::make_unique<Category>();
        category->name = name;
        library.categories.InsertSorted(category.get());
        ++added.newCategories;
        return category.release();
    };
    // A batch for each category that links go to: for each folder, then for
    // the links outside folders (the title may name a folder's category too).
    std::vector<Batch> batches;
    std::unordered_map<Category*, std::size_t> batchOf;
    std::vector<std::size_t> batchOfFolder(file.folders.size() + 1, kNoFolder);
    const auto batchFor = [&](std::size_t folder) {
        const std::size_t slot = folder == kNoFolder ? file.folders.size() : folder;
        if (batchOfFolder[slot] == kNoFolder) {
            Category* category = categoryNamed(folder == kNoFolder ? file.title : file.folders[folder]);
            const auto [known, isNew] = batchOf.emplace(category, batches.size());
            if (isNew)
                batches.push_back({category, {}});
            batchOfFolder[slot] = known->second;
        }
        return batchOfFolder[slot];
    };
    for (std::size_t folder = 0; folder < file.folders.size(); ++folder)
        batchFor(folder);  // every folder is a category, with links or without

    // From here on the entries are the library's.
    library.memory.TakeOver(file.memory);
    for (Bookmark& bookmark : file.bookmarks)
        batches[batchFor(bookmark.folder)].links.push_back(std::exchange(bookmark.entry, nullptr));
    std::vector<const FileEntry*> table;
    for (Batch& batch : batches) {
        added.duplicates += DropRepeated(batch, table);
        added.links += batch.links.size();
        // In the file's order, as if one after the other, at the cost of one sort.
        batch.category->entries.InsertAllSorted(batch.links);
    }
    return added;
}

} // namespace kvl::cli
