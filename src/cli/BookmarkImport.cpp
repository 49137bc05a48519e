#include "cli/BookmarkFile.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>
#include <unordered_set>

namespace kvl::cli {
namespace {

// Which links repeat an entry of their category or a link before them. Found
// by one sort, so that many links of one name (all "Home", or all without a
// name) cost no more than any others, which finding them in the lists would.
std::vector<bool> Repeated(const BookmarkFile& file, const std::vector<Category*>& categoryOf)
{
    // The entries already in the links' categories, then the links in the file's order.
    std::vector<std::pair<const Category*, const FileEntry*>> items;
    std::unordered_set<const Category*> listed;
    for (const Category* category : categoryOf)
        if (listed.insert(category).second)
            for (const FileEntry* entry = category->entries.head; entry; entry = entry->next)
                items.emplace_back(category, entry);
    const std::size_t firstLink = items.size();
    for (std::size_t i = 0; i < file.bookmarks.size(); ++i)
        items.emplace_back(categoryOf[i], file.bookmarks[i].entry.get());

    const auto key = [&items](std::size_t i) {
        return std::tie(items[i].first, items[i].second->name, items[i].second->location);
    };
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&key](std::size_t a, std::size_t b) {
        const int c = key(a) < key(b) ? -1 : key(b) < key(a) ? 1 : 0;
        return c != 0 ? c < 0 : a < b;  // equal ones in the order above
    });
    std::vector<bool> repeated(file.bookmarks.size());
    for (std::size_t k = 1; k < order.size(); ++k)
        if (order[k] >= firstLink && key(order[k]) == key(order[k - 1]))
            repeated[order[k] - firstLink] = true;
    return repeated;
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
    std::vector<Category*> folders;
    folders.reserve(file.folders.size());
    for (const Text& folder : file.folders)
        folders.push_back(categoryNamed(folder));
    Category* outside = nullptr;  // made only when a link needs it
    std::vector<Category*> categoryOf;
    categoryOf.reserve(file.bookmarks.size());
    for (const Bookmark& bookmark : file.bookmarks)
        categoryOf.push_back(bookmark.folder != kNoFolder ? folders[bookmark.folder]
                             : outside                   ? outside
                                                         : (outside = categoryNamed(file.title)));

    const std::vector<bool> repeated = Repeated(file, categoryOf);
    for (std::size_t i = 0; i < file.bookmarks.size(); ++i) {
        if (repeated[i]) {
            ++added.duplicates;
        } else {
            categoryOf[i]->entries.InsertSorted(file.bookmarks[i].entry.release());
            ++added.links;
        }
    }
    return added;
}

} // namespace kvl::cli
