#pragma once
// What a library held, in a few bytes a record: 64-bit hashes of each
// category's name and of each entry's key (name, location, kind) and fields.
// It stands in for the library as it was read or saved, as the common base of
// a merge, so that no second copy of the library needs to be kept.
#include "model/Library.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kvl {

using TextHash = std::uint64_t;

TextHash HashText(std::u16string_view text) noexcept;
// An entry's identity within its category.
TextHash HashEntryKey(const FileEntry& entry) noexcept;

struct EntryPrint {
    TextHash key;
    TextHash artist;
    TextHash description;
};

struct CategoryPrint {
    TextHash name;
    TextHash keys;       // the entries' keys, in any order
    TextHash content;    // the entries' keys and fields, in any order
    std::uint32_t first; // the category's entries in LibraryFingerprint::entries
    std::uint32_t count;
};

// A category's `keys` and `content` hashes, from its records.
CategoryPrint PrintOfCategory(const Category& category);

struct LibraryFingerprint {
    TextHash name = 0;
    // By name hash; categories of the same name in list order.
    std::vector<CategoryPrint> categories;
    // Each category's entries by key hash; equal keys in list order.
    std::vector<EntryPrint> entries;

    static LibraryFingerprint Of(const Library& library);
    // The memory it holds.
    std::size_t Bytes() const noexcept;
};

} // namespace kvl
