#pragma once
// Finding entries across a library: an entry is found when its name, authors,
// description or location contains every word typed, case and accents aside
// (see TextFolding). The texts are searched where they are stored.
#include "model/Library.h"
#include "model/Text.h"

#include <string_view>
#include <vector>

namespace kvl {

class FindQuery {
public:
    FindQuery() = default;
    // The words of `typed`, split at white space and folded.
    explicit FindQuery(std::u16string_view typed);

    bool empty() const noexcept { return m_words.empty(); }
    bool operator==(const FindQuery& other) const;

    bool Matches(const FileEntry& entry) const noexcept;
    // Whether every entry this query matches is matched by `wider` too (each of
    // its words lies within one of these), so that its results can be taken from
    // the wider query's instead of from the whole library.
    bool Narrows(const FindQuery& wider) const;

private:
    struct Word {
        Text units;
        std::size_t anchor;  // the unit looked for first (see ContainsFolded)
    };
    std::vector<Word> m_words;  // longest first: the likeliest to rule an entry out
};

struct FoundEntry {
    Category* category;
    FileEntry* entry;
};

// The entries of `library` that `query` matches, category by category and entry by
// entry in list order; none for an empty query.
std::vector<FoundEntry> FindEntries(const Library& library, const FindQuery& query);
// Those of `found` that `query` matches, in their order.
std::vector<FoundEntry> FindAmong(const std::vector<FoundEntry>& found, const FindQuery& query);

} // namespace kvl
