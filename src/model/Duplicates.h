#pragma once
// Duplicates across a library: entries of any categories that are the same
// reference (see EntryIdentity), and with contents compared, file entries whose
// different files hold the same bytes.
#include "model/IdenticalFiles.h"
#include "model/Library.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace kvl {

struct DuplicateEntry {
    Category* category;
    FileEntry* entry;
};

struct DuplicateGroup {
    // What the entries share, the same from one reading of the library to the next:
    // "link:" and the normalised address, "file:" and the file's key (UTF-8), or
    // "contents:<size>:<hash>" for different files with the same bytes.
    std::string key;
    std::vector<DuplicateEntry> entries;  // two or more, in the library's order
    std::size_t kept = 0;                 // the one the others fold into: the oldest
};

struct DuplicateOptions {
    bool compareContents = false;
    // Keys of groups that are not duplicates (the user said so): left out.
    const std::unordered_set<std::string>* notDuplicates = nullptr;
};

// A file whose contents were to be compared and could not be read.
struct UncomparedFile {
    std::filesystem::path path;
    UnreadStep step;
    std::string systemError;  // the system's words for why
};

struct DuplicateReport {
    std::vector<DuplicateGroup> groups;  // in the order of their first entries
    std::vector<UncomparedFile> uncompared;
};

// The library's order is the order of a walk: categories from the head, and each
// one's entries from the head, as the library is written to its file.
DuplicateReport FindDuplicates(const Library& library, const DuplicateOptions& options = {});

// For each of `entries`, which are in `category`, the other categories that hold
// the same reference (hyperlink or file, contents not compared), in the library's
// order, each once: to tell the user what was just added is there already.
std::vector<std::vector<const Category*>> OtherCategoriesHolding(const Library& library, const Category* category,
                                                                 const std::vector<const FileEntry*>& entries);

} // namespace kvl
