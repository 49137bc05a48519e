/*
 * Builds a fixed, numbered benchmark library in two ways: as an in-memory kvl::Library for the
 * real writer, or as file bytes written here directly. Both ways take each entry's texts from
 * Entry, so entry i reads the same in both. GenerateLibrary creates every category first and then
 * deals the entries out to them. InsertSorted orders each list, and the zero-padded numbers make
 * that order match the numbers. GeneratedLibraryBytes skips sorting and keeps the caller's order.
 */
#include "GeneratedLibrary.h"

#include "model/Encoding.h"
#include "model/Escaping.h"
#include "model/LibraryFile.h"

namespace {

const kvl::Text kLibraryName = u"Benchmark";

struct EntryTexts {
    kvl::Text name, artist, description, location;
    bool isUrl;
};

// Numbers of a fixed width, so that names sort as their numbers do.
std::string Number(int n, int digits)
{
    std::string text = std::to_string(n);
    // Pads with leading zeros up to `digits`: Number(42, 6) gives "000042". A number already as
    // wide or wider is returned unchanged.
    return std::string(std::size_t(digits) > text.size() ? std::size_t(digits) - text.size() : 0, '0') + text;
}

kvl::Text CategoryName(int c) { return kvl::TextFromUtf8("Category " + Number(c, 7)); }

EntryTexts Entry(int i)
{
    const std::string n = Number(i, 6);
    // Starts at 0, so entries 0, 5, 10 and so on get a web location and the rest a folder path.
    const bool isUrl = i % 5 == 0;
    // The number early in the name, within what sorting compares first.
    return {kvl::TextFromUtf8("Report " + n + " on the figures"), kvl::TextFromUtf8("Anna Lindqvist"),
            kvl::TextFromUtf8("Notes and figures collected for the yearly review"),
            kvl::TextFromUtf8(isUrl ? "https://example.org/r/" + n : "/home/anna/Documents/2023"), isUrl};
}

} // namespace

void GenerateLibrary(kvl::Library& library, int entries, int categories)
{
    library.name = kLibraryName;
    // Keeps the categories in creation order, so an entry can be dealt by number wherever
    // InsertSorted placed its category.
    std::vector<kvl::Category*> shelves;
    for (int c = 0; c < categories; ++c) {
        auto* category = new kvl::Category;
        category->name = CategoryName(c);
        library.categories.InsertSorted(category);
        shelves.push_back(category);
    }
    for (int i = 0; i < entries; ++i) {
        const EntryTexts texts = Entry(i);
        auto* entry = new kvl::FileEntry;
        entry->name = texts.name;
        entry->artist = texts.artist;
        entry->description = texts.description;
        entry->location = texts.location;
        entry->isUrl = texts.isUrl;
        // Round-robin: with 3 categories, entry 7 goes to category 1. `categories` must be at
        // least 1.
        shelves[std::size_t(i % categories)]->entries.InsertSorted(entry);
    }
}

bool WriteGeneratedLibrary(const std::filesystem::path& path, int entries, int categories)
{
    kvl::Library library;
    GenerateLibrary(library, entries, categories);
    // Only the ok flag of the write result is kept.
    return kvl::WriteLibraryFile(path, library).ok;
}

std::string GeneratedLibraryBytes(const std::vector<GeneratedCategory>& categories)
{
    // A byte order mark, then the XML declaration, with CRLF line ends throughout.
    kvl::Text text = u"\uFEFF<?xml version=\"1.0\" standalone=\"yes\" ?>\r\n<library name=\"";
    // In an attribute the quote is passed as the delimiter; element text below passes '<'.
    kvl::AppendEscaped(kLibraryName, u'"', text);
    text += u"\">\r\n";
    for (const GeneratedCategory& category : categories) {
        text += u"<category name=\"";
        kvl::AppendEscaped(CategoryName(category.number), u'"', text);
        text += u"\">\r\n";
        for (const int i : category.entries) {
            const EntryTexts e = Entry(i);
            // The bare url attribute marks the entries that Entry flagged as web addresses.
            text += e.isUrl ? u"<file url>\r\n<name>" : u"<file>\r\n<name>";
            kvl::AppendEscaped(e.name, u'<', text);
            text += u"</name>\r\n<artist>";
            kvl::AppendEscaped(e.artist, u'<', text);
            text += u"</artist>\r\n<discreption>";
            kvl::AppendEscaped(e.description, u'<', text);
            text += u"</discreption>\r\n<location>";
            kvl::AppendEscaped(e.location, u'<', text);
            text += u"</location>\r\n</file>\r\n";
        }
        text += u"</category>\r\n";
    }
    text += u"</library>";
    std::string bytes;
    // Converted to UTF-16LE only once the whole text is built.
    kvl::AppendAsUtf16Le(text, bytes);
    return bytes;
}
