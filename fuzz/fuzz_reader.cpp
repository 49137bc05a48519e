// Feeds arbitrary bytes to the library file reader and checks what it leaves:
// consistent, ordered lists, a result that fits the library, and a library
// that survives being written and read again.
#include "Require.h"
#include "cli/ReadingText.h"
#include "model/LibraryFile.h"

#include <cstdint>

namespace {

using namespace kvl;

// Links, order, and lookups that answer as a walk from the head does.
template <class Record, class Find>
void CheckList(const Record* head, const Record* tail, Find find)
{
    Require(!head == !tail, "head and tail null together");
    Require(!head || (!head->prev && !tail->next), "ends linked outwards");
    for (const Record* r = head; r; r = r->next) {
        Require(r->next || r == tail, "the walk ends at the tail");
        Require(!r->next || r->next->prev == r, "next points back");
        Require(!r->next || !(r->next->name < r->name), "ascending names");
        const Record* first = head;
        while (first->name != r->name || !find.Matches(*first, *r))
            first = first->next;
        Require(find(*r) == first, "lookup finds the first match from the head");
    }
}

struct ByName {
    const CategoryList& list;
    bool Matches(const Category&, const Category&) const { return true; }
    const Category* operator()(const Category& c) const { return list.FindByName(c.name); }
};

struct ByLocationAndName {
    const FileEntryList& list;
    bool Matches(const FileEntry& a, const FileEntry& b) const { return a.location == b.location; }
    const FileEntry* operator()(const FileEntry& e) const { return list.FindByLocationAndName(e.location, e.name); }
};

void CheckLibrary(const Library& library)
{
    CheckList(library.categories.head, library.categories.tail, ByName{library.categories});
    for (const Category* c = library.categories.head; c; c = c->next)
        CheckList(c->entries.head, c->entries.tail, ByLocationAndName{c->entries});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Library library;
    const ReadResult result = ReadLibraryBytes(std::string_view(reinterpret_cast<const char*>(data), size), library);
    CheckLibrary(library);
    Require(result.taken == !library.isNew, "taken exactly when the library was filled");
    Require((result.message == ReadMessage::ParsingFailed)
                == (result.ending == ReadEnding::HeaderFailed || result.ending == ReadEnding::BodyFailed),
            "the parsing message goes with the parsing failures");
    Require(!cli::ReadStopText(result, "x.kvl").empty(), "where reading stopped can be told");
    if (!result.taken)
        return 0;
    Require(!cli::KeptText(library, "name").empty(), "what was kept can be told");

    // Equal names come back in reverse order, so two rounds restore the bytes.
    const std::string written = LibraryToBytes(library);
    std::string again = written;
    for (int round = 0; round < 2; ++round) {
        Library read;
        const ReadResult r = ReadLibraryBytes(again, read);
        Require(r.taken && ReadCompletely(r), "a written library reads whole");
        CheckLibrary(read);
        again = LibraryToBytes(read);
    }
    Require(again == written, "writing and reading twice gives the same bytes");
    return 0;
}
