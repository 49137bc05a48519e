#include "model/Fingerprint.h"

#include <algorithm>
#include <cstring>

namespace kvl {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t h) noexcept
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

std::uint64_t Combine(std::uint64_t a, std::uint64_t b) noexcept
{
    return Mix(a * kMultiplier ^ b);
}

// One entry's key and fields as one hash, for a category's content.
TextHash EntryContent(const EntryPrint& e) noexcept
{
    return Combine(Combine(e.key, e.artist), e.description);
}

EntryPrint PrintOf(const FileEntry& entry) noexcept
{
    return {HashEntryKey(entry), HashText(entry.artist), HashText(entry.description)};
}

} // namespace

TextHash HashText(std::u16string_view text) noexcept
{
    // Four code units at a time; the length goes in last, so that texts that
    // differ only in trailing zero units differ.
    std::uint64_t h = 0x243F6A8885A308D3ull;
    const char16_t* p = text.data();
    std::size_t n = text.size();
    for (; n >= 4; n -= 4, p += 4) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 29;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, p, n * sizeof(char16_t));
    return Combine(h ^ rest, text.size());
}

TextHash HashEntryKey(const FileEntry& entry) noexcept
{
    return Combine(Combine(HashText(entry.name), HashText(entry.location)), entry.isUrl ? 1 : 0);
}

namespace {

// A category's print; its entries' prints go to `entries` when given.
CategoryPrint PrintCategory(const Category& category, std::vector<EntryPrint>* entries)
{
    CategoryPrint print{HashText(category.name), 0, 0,
                        entries ? static_cast<std::uint32_t>(entries->size()) : 0, 0};
    for (const FileEntry* e = category.entries.head; e; e = e->next) {
        const EntryPrint entry = PrintOf(*e);
        print.keys += Mix(entry.key); // sums: the order does not count
        print.content += EntryContent(entry);
        ++print.count;
        if (entries)
            entries->push_back(entry);
    }
    return print;
}

} // namespace

CategoryPrint PrintOfCategory(const Category& category)
{
    return PrintCategory(category, nullptr);
}

LibraryFingerprint LibraryFingerprint::Of(const Library& library)
{
    LibraryFingerprint print;
    print.name = HashText(library.name);
    print.categories.reserve(library.categories.Count());
    std::size_t entries = 0;
    for (const Category* c = library.categories.head; c; c = c->next)
        entries += c->entries.Count();
    print.entries.reserve(entries);
    for (const Category* c = library.categories.head; c; c = c->next) {
        const CategoryPrint category = PrintCategory(*c, &print.entries);
        std::stable_sort(print.entries.begin() + category.first, print.entries.end(),
                         [](const EntryPrint& a, const EntryPrint& b) { return a.key < b.key; });
        print.categories.push_back(category);
    }
    std::stable_sort(print.categories.begin(), print.categories.end(),
                     [](const CategoryPrint& a, const CategoryPrint& b) { return a.name < b.name; });
    return print;
}

std::size_t LibraryFingerprint::Bytes() const noexcept
{
    return sizeof *this + categories.capacity() * sizeof(CategoryPrint)
        + entries.capacity() * sizeof(EntryPrint);
}

} // namespace kvl
