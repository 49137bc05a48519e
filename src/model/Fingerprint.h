#pragma once
// What a library held, in a few bytes a record: 64-bit hashes of each
// category's name and of each entry's key (name, location, kind) and fields.
// It stands in for the library as it was read or saved, as the common base of
// a merge, so that no second copy of the library needs to be kept.
#include "model/Library.h"
#include "model/PageMemory.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kvl {

using TextHash = std::uint64_t;

TextHash HashText(std::u16string_view text) noexcept;
// An entry's identity within its category.
TextHash HashEntryKey(std::u16string_view name, std::u16string_view location, bool isUrl) noexcept;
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

bool operator==(const LibraryFingerprint& a, const LibraryFingerprint& b) noexcept;

// Makes a library's fingerprint from its name, categories and entries as a
// reader meets them, without records: Finish gives what LibraryFingerprint::Of
// gives for the library that reading them in this order builds.
class FingerprintBuilder {
public:
    void Name(std::u16string_view name);
    // The entries that follow belong to this category. Throws std::bad_alloc.
    void AddCategory(std::u16string_view name);
    // Throws std::bad_alloc, leaving the entry out.
    void AddEntry(std::u16string_view name, std::u16string_view location, bool isUrl, std::u16string_view artist,
                  std::u16string_view description);
    LibraryFingerprint Finish();

private:
    struct Pending {
        Text name;
        std::uint32_t first; // in m_entries, in the order they came
        std::uint32_t count;
    };
    TextHash m_name = HashText({});
    std::vector<Pending> m_categories;
    PageVector<EntryPrint> m_entries; // grows without faulting in small pages
};

} // namespace kvl
