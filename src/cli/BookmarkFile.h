#pragma once
// The bookmark file that browsers import and export ("NETSCAPE-Bookmark-file-1",
// an HTML page of nested <DL> lists): folders of links, each link with an
// optional description.
#include "model/Library.h"

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvl::cli {

// A link outside any folder.
constexpr std::size_t kNoFolder = static_cast<std::size_t>(-1);

struct Bookmark {
    std::size_t folder = kNoFolder;  // index into BookmarkFile::folders
    FileEntry* entry = nullptr;      // the hyperlink it becomes: the link's text as name,
                                     // its address, the <DD> text as description; made
                                     // in BookmarkFile::memory, null once given away
};

struct BookmarkFile {
    // The links' entries and their texts, as a library's own (declared first, so
    // that it outlives them): adding them to a library hands the memory over.
    LibraryMemory memory;
    Text title;                       // the page's title (else its heading, else "Bookmarks")
    std::vector<Text> folders;        // every folder by its path, "Bookmarks bar / News", once each
    std::deque<Bookmark> bookmarks;   // the links, in the file's order
    std::size_t withoutAddress = 0;   // links with no address, left out
    std::size_t queries = 0;          // Firefox's "place:" queries (not web addresses), left out
    std::size_t tooDeep = 0;          // folders below the deepest level kept, merged into the folder there

    BookmarkFile() = default;
    ~BookmarkFile();  // destroys the entries still here
};

// How far a file may go; beyond these the reading is refused.
constexpr std::size_t kMaxBookmarkFileBytes = std::size_t{256} << 20;
constexpr std::size_t kMaxFolderDepth = 100;
constexpr std::size_t kMaxFolderPathBytes = std::size_t{64} << 20;  // all folder paths together

// Reads a bookmark file as its bytes come, piece by piece. Tolerates what real
// exports hold (tags left open, tag and attribute names in any case, attributes
// in any order and quoted or not, references, comments, a byte-order mark, UTF-16,
// or 8-bit texts taken as Windows-1252 where they are not UTF-8). Touches nothing
// but the bytes it is given.
class BookmarkReader {
public:
    explicit BookmarkReader(BookmarkFile& file);
    ~BookmarkReader();
    BookmarkReader(const BookmarkReader&) = delete;
    BookmarkReader& operator=(const BookmarkReader&) = delete;

    // The next bytes of the file; false once the file is refused.
    bool Feed(std::string_view bytes);
    // The end of the file. Returns why the file is not read, or an empty text.
    std::string Finish();

private:
    class Parser;
    std::unique_ptr<Parser> m_parser;
};

// The same for bytes that are all at hand.
std::string ReadBookmarks(std::string_view bytes, BookmarkFile& file);

struct BookmarksAdded {
    std::size_t links = 0;
    std::size_t duplicates = 0;  // already in their category with the same address and name
    std::size_t newCategories = 0;
};

// Adds the folders as categories (links outside folders go to one named after the
// title) and the links as hyperlinks, each unless its category holds one with the
// same address and name already. The links' entries, and the memory they are in,
// go to the library.
BookmarksAdded AddBookmarks(BookmarkFile& file, Library& library);

// The library as a bookmark file: categories as folders (a category "A / B" inside
// the folder of category "A" when there is one), hyperlinks as links, files as
// file:// links, descriptions after their links. Authors are not part of the format.
void WriteBookmarks(std::ostream& out, const Library& library);

} // namespace kvl::cli
