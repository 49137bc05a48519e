#include "cli/BookmarkFile.h"

#include <memory>

namespace kvl::cli {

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
    std::vector<Category*> categories;
    categories.reserve(file.folders.size());
    for (const Text& folder : file.folders)
        categories.push_back(categoryNamed(folder));
    Category* outside = nullptr;  // made only when a link needs it

    for (Bookmark& bookmark : file.bookmarks) {
        Category* category = bookmark.folder != kNoFolder ? categories[bookmark.folder]
                             : outside                   ? outside
                                                         : (outside = categoryNamed(file.title));
        if (category->entries.FindByLocationAndName(bookmark.address, bookmark.name)) {
            ++added.duplicates;
            continue;
        }
        auto entry = std::make_unique<FileEntry>();
        entry->name = std::move(bookmark.name);
        entry->location = std::move(bookmark.address);
        entry->description = std::move(bookmark.description);
        entry->isUrl = true;
        category->entries.InsertSorted(entry.get());
        entry.release();
        ++added.links;
    }
    return added;
}

} // namespace kvl::cli
