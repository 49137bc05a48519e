#include "GeneratedLibrary.h"

#include "model/LibraryFile.h"

#include <string>
#include <vector>

void GenerateLibrary(kvl::Library& library, int entries, int categories)
{
    library.name = u"Benchmark Library";
    std::vector<kvl::Category*> shelves;
    for (int c = 0; c < categories; ++c) {
        auto* category = new kvl::Category;
        category->name = kvl::TextFromUtf8("Subject " + std::to_string(100 + c).substr(1));
        library.categories.InsertSorted(category);
        shelves.push_back(category);
    }
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(1000000 + i).substr(1);
        auto* entry = new kvl::FileEntry;
        entry->artist = kvl::TextFromUtf8("A. Author, B. Writer");
        entry->description = kvl::TextFromUtf8("Notes for entry " + n + ": keep for the archive");
        if (i % 10 == 9) {
            entry->isUrl = true;
            entry->name = kvl::TextFromUtf8("Article on subject " + n);
            entry->location = kvl::TextFromUtf8("https://www.example.org/archive/" + n + ".html");
        } else {
            entry->name = kvl::TextFromUtf8("Report on subject " + n + ".pdf");
            entry->location = kvl::TextFromUtf8("/home/reader/Documents/Archive/" + n.substr(0, 3) + "/");
        }
        shelves[std::size_t(i % categories)]->entries.InsertSorted(entry);
    }
}

bool WriteGeneratedLibrary(const std::filesystem::path& path, int entries, int categories)
{
    kvl::Library library;
    GenerateLibrary(library, entries, categories);
    return kvl::WriteLibraryFile(path, library).ok;
}
