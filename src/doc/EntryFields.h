#pragma once
// Entries and categories as values: what a copy takes along and a paste gives a
// library, whichever library the records came from.
#include "model/Text.h"

#include <memory>
#include <vector>

namespace kvl {
struct Category;
struct FileEntry;
}

// The five fields of an entry, exactly.
struct EntryFields {
    kvl::Text name;
    kvl::Text location;
    kvl::Text artist;
    kvl::Text description;
    bool isUrl = false;

    static EntryFields Of(const kvl::FileEntry& entry);
    // A new record holding these fields, in no list yet.
    std::unique_ptr<kvl::FileEntry> Made() const;
};

// A category with every entry it holds, in list order.
struct CategoryFields {
    kvl::Text name;
    std::vector<EntryFields> entries;

    static CategoryFields Of(const kvl::Category& category);
};

// What a paste, a copy or a move came to, for the status bar: entries (or
// categories) added, entries left out because the category holds them already,
// and lines of text that named neither a file nor a web address.
struct TransferCounts {
    int added = 0;
    int skipped = 0;
    int unrecognised = 0;
};
