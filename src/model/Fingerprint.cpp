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
    // Eight code units at a time in two independent lanes, which the processor
    // works on side by side; the length goes in last, so that texts that differ
    // only in trailing zero units differ.
    std::uint64_t a = 0x243F6A8885A308D3ull;
    std::uint64_t b = 0x13198A2E03707344ull;
    const char16_t* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t words[2];
        std::memcpy(words, p, sizeof words);
        a = (a ^ words[0]) * kMultiplier;
        b = (b ^ words[1]) * kMultiplier;
        a ^= a >> 29;
        b ^= b >> 29;
    }
    std::uint64_t rest[2] = {0, 0};
    std::memcpy(rest, p, n * sizeof(char16_t));
    return Combine(Combine(a ^ rest[0], b ^ rest[1]), text.size());
}

TextHash HashEntryKey(std::u16string_view name, std::u16string_view location, bool isUrl) noexcept
{
    return Combine(Combine(HashText(name), HashText(location)), isUrl ? 1 : 0);
}

TextHash HashEntryKey(const FileEntry& entry) noexcept
{
    return HashEntryKey(entry.name, entry.location, entry.isUrl);
}

namespace {

void AddToCategory(CategoryPrint& print, const EntryPrint& entry) noexcept
{
    print.keys += Mix(entry.key); // sums: the order does not count
    print.content += EntryContent(entry);
    ++print.count;
}

// A category's print; its entries' prints go to `entries` when given.
CategoryPrint PrintCategory(const Category& category, std::vector<EntryPrint>* entries)
{
    CategoryPrint print{HashText(category.name), 0, 0,
                        entries ? static_cast<std::uint32_t>(entries->size()) : 0, 0};
    for (const FileEntry* e = category.entries.head; e; e = e->next) {
        const EntryPrint entry = PrintOf(*e);
        AddToCategory(print, entry);
        if (entries)
            entries->push_back(entry);
    }
    return print;
}

bool KeyBefore(const EntryPrint& a, const EntryPrint& b) noexcept { return a.key < b.key; }

// A category's entries by key, equal keys in the order they had. Keys are
// hashes, spread evenly: their top bits put the entries into about as many
// buckets as there are entries, in order (which keeps equal keys in theirs), and
// a few insertions then order the buckets. Keys made to share their top bits
// would make that slow: then a merge sort takes over.
void SortEntries(std::vector<EntryPrint>& entries, const CategoryPrint& category)
{
    const auto first = entries.begin() + category.first;
    const std::size_t n = category.count;
    if (n < 64) {
        std::stable_sort(first, first + n, KeyBefore);
        return;
    }
    int bits = 1;
    while ((std::size_t{1} << bits) < n)
        ++bits;
    const int shift = 64 - bits;
    std::vector<std::uint32_t> starts((std::size_t{1} << bits) + 1, 0);
    for (auto e = first; e != first + n; ++e)
        ++starts[(e->key >> shift) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<EntryPrint> sorted(n);
    for (auto e = first; e != first + n; ++e)
        sorted[starts[e->key >> shift]++] = *e;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < n && moves <= 8 * n; ++i) {
        const EntryPrint e = sorted[i];
        std::size_t j = i;
        for (; j > 0 && KeyBefore(e, sorted[j - 1]); --j)
            sorted[j] = sorted[j - 1];
        sorted[j] = e;
        moves += i - j;
    }
    if (moves > 8 * n)
        std::stable_sort(sorted.begin(), sorted.end(), KeyBefore);
    std::copy(sorted.begin(), sorted.end(), first);
}

void SortCategories(std::vector<CategoryPrint>& categories)
{
    std::stable_sort(categories.begin(), categories.end(),
                     [](const CategoryPrint& a, const CategoryPrint& b) { return a.name < b.name; });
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
        SortEntries(print.entries, category);
        print.categories.push_back(category);
    }
    SortCategories(print.categories);
    return print;
}

bool operator==(const LibraryFingerprint& a, const LibraryFingerprint& b) noexcept
{
    const auto sameCategory = [](const CategoryPrint& x, const CategoryPrint& y) {
        return x.name == y.name && x.keys == y.keys && x.content == y.content && x.first == y.first
            && x.count == y.count;
    };
    const auto sameEntry = [](const EntryPrint& x, const EntryPrint& y) {
        return x.key == y.key && x.artist == y.artist && x.description == y.description;
    };
    return a.name == b.name
        && std::equal(a.categories.begin(), a.categories.end(), b.categories.begin(), b.categories.end(), sameCategory)
        && std::equal(a.entries.begin(), a.entries.end(), b.entries.begin(), b.entries.end(), sameEntry);
}

void FingerprintBuilder::Name(std::u16string_view name) { m_name = HashText(name); }

void FingerprintBuilder::AddCategory(std::u16string_view name)
{
    m_categories.push_back({Text(name), static_cast<std::uint32_t>(m_entries.size()), 0});
}

void FingerprintBuilder::AddEntry(std::u16string_view name, std::u16string_view location, bool isUrl,
                                  std::u16string_view artist, std::u16string_view description)
{
    m_entries.push_back({HashEntryKey(name, location, isUrl), HashText(artist), HashText(description)});
    ++m_categories.back().count;
}

LibraryFingerprint FingerprintBuilder::Finish()
{
    // The lists put a record in front of those of its name already there: a
    // library holds records of one name last read first.
    std::reverse(m_categories.begin(), m_categories.end());
    std::stable_sort(m_categories.begin(), m_categories.end(),
                     [](const Pending& a, const Pending& b) { return a.name < b.name; });
    LibraryFingerprint print;
    print.name = m_name;
    print.categories.reserve(m_categories.size());
    print.entries.reserve(m_entries.size());
    AdviseHugePages(print.entries.data(), print.entries.capacity() * sizeof(EntryPrint));
    for (const Pending& pending : m_categories) {
        CategoryPrint category{HashText(pending.name), 0, 0, static_cast<std::uint32_t>(print.entries.size()), 0};
        const auto from = m_entries.rbegin() + (m_entries.size() - pending.first - pending.count);
        for (auto e = from; e != from + pending.count; ++e) {
            AddToCategory(category, *e);
            print.entries.push_back(*e);
        }
        SortEntries(print.entries, category);
        print.categories.push_back(category);
    }
    SortCategories(print.categories);
    *this = FingerprintBuilder();
    return print;
}

std::size_t LibraryFingerprint::Bytes() const noexcept
{
    return sizeof *this + categories.capacity() * sizeof(CategoryPrint)
        + entries.capacity() * sizeof(EntryPrint);
}

} // namespace kvl
