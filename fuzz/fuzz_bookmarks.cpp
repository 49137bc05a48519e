// Feeds arbitrary bytes to the bookmark file reader, checks what it gives, and
// checks that the library made from it survives being exported as a bookmark
// file and imported again: the same categories with the same links.
#include "Require.h"
#include "cli/BookmarkFile.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using namespace kvl;
using namespace kvl::cli;

using Link = std::tuple<Text, Text, Text, Text>;  // category, name, address, description

// Equal names stand in the order they were added, which a new import reverses.
std::vector<Link> Links(const Library& library)
{
    std::vector<Link> links;
    for (const Category* c = library.categories.head; c; c = c->next) {
        links.emplace_back(c->name, Text(), Text(), Text());  // empty categories count too
        for (const FileEntry* e = c->entries.head; e; e = e->next) {
            Require(e->isUrl && e->artist.empty() && !e->location.empty(), "a link is an addressed hyperlink");
            links.emplace_back(c->name, e->name, e->location, e->description);
        }
    }
    std::sort(links.begin(), links.end());
    return links;
}

// Reads the bytes in two pieces, cut where the first byte says, as the tool
// reads a file in pieces.
bool Import(std::string_view bytes, Library& library, std::size_t& tooDeep)
{
    BookmarkFile file;
    BookmarkReader reader(file);
    const std::size_t cut = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) * bytes.size() / 256;
    reader.Feed(bytes.substr(0, cut));
    reader.Feed(bytes.substr(cut));
    if (!reader.Finish().empty())
        return false;
    for (const Bookmark& bookmark : file.bookmarks) {
        Require(bookmark.folder == kNoFolder || bookmark.folder < file.folders.size(), "a link's folder is known");
        Require(bookmark.entry->isUrl && !bookmark.entry->location.empty(), "a link is an addressed hyperlink");
    }
    Require(!file.title.empty(), "a title");
    tooDeep = file.tooDeep;
    library.name = file.title;
    AddBookmarks(file, library);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Library library;
    std::size_t tooDeep = 0;
    if (!Import(std::string_view(reinterpret_cast<const char*>(data), size), library, tooDeep))
        return 0;
    std::ostringstream html;
    WriteBookmarks(html, library);

    Library again;
    Require(Import(" " + html.str(), again, tooDeep), "an exported file imports");  // cut at an eighth
    if (tooDeep != 0)  // folder names holding " / " can nest the export deeper than the import
        return 0;
    Require(again.name == library.name, "the same title");
    Require(Links(again) == Links(library), "the same links in the same categories");
    return 0;
}
