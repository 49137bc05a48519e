/*
 * Finds library entries by typed words. A FindQuery splits the typed text at white space, folds
 * each word and keeps it with the anchor from AnchorOf. An entry matches when every word is found
 * in at least one of its name, artist, description or location. FindEntries walks every category
 * and entry in the library's order, and FindAmong filters an earlier result. Narrows reports
 * whether every word of a wider query lies inside some word of this one.
 */
#include "model/EntryFinder.h"

#include "model/TextFolding.h"

#include <algorithm>

namespace kvl {

FindQuery::FindQuery(std::u16string_view typed)
{
    std::size_t i = 0;
    while (i < typed.size()) {
        while (i < typed.size() && IsWhiteSpace(typed[i]))
            ++i;
        const std::size_t begin = i;
        while (i < typed.size() && !IsWhiteSpace(typed[i]))
            ++i;
        // Each word is folded on its own. A word that folds to nothing is dropped, so text of only
        // white space makes an empty query.
        Text word = Folded(typed.substr(begin, i - begin));
        if (!word.empty()) {
            const std::size_t anchor = AnchorOf(word);
            m_words.push_back({std::move(word), anchor});
        }
    }
    // Longest words first; the sort is stable, so words of equal length keep their typed order.
    // Matches stops at the first word that is not found.
    std::stable_sort(m_words.begin(), m_words.end(),
                     [](const Word& a, const Word& b) { return a.units.size() > b.units.size(); });
}

bool FindQuery::operator==(const FindQuery& other) const
{
    // Compares only the folded words in sorted order, so "a bb" equals "bb a".
    return std::equal(m_words.begin(), m_words.end(), other.m_words.begin(), other.m_words.end(),
                      [](const Word& a, const Word& b) { return a.units == b.units; });
}

bool FindQuery::Matches(const FileEntry& entry) const noexcept
{
    // An empty query matches nothing.
    if (m_words.empty())
        return false;
    for (const Word& word : m_words) {
        const auto in = [&word](const StoredText& text) {
            return ContainsFolded(text, word.units, word.anchor);
        };
        if (!in(entry.name) && !in(entry.artist) && !in(entry.description) && !in(entry.location))
            return false;
    }
    return true;
}

bool FindQuery::Narrows(const FindQuery& wider) const
{
    // An empty query on either side never narrows.
    if (empty() || wider.empty())
        return false;
    for (const Word& word : wider.m_words) {
        const bool within = std::any_of(m_words.begin(), m_words.end(), [&word](const Word& mine) {
            // A plain search within the folded words: "anna" narrows "ann", and "ann" does not
            // narrow "anna".
            return mine.units.find(word.units) != Text::npos;
        });
        if (!within)
            return false;
    }
    return true;
}

std::vector<FoundEntry> FindEntries(const Library& library, const FindQuery& query)
{
    std::vector<FoundEntry> found;
    if (query.empty())
        return found;
    for (Category* category = library.categories.head; category; category = category->next) {
        for (FileEntry* entry = category->entries.head; entry; entry = entry->next) {
            if (query.Matches(*entry))
                found.push_back({category, entry});
        }
    }
    return found;
}

std::vector<FoundEntry> FindAmong(const std::vector<FoundEntry>& found, const FindQuery& query)
{
    std::vector<FoundEntry> kept;
    // Keeps the order of `found`.
    for (const FoundEntry& one : found) {
        if (query.Matches(*one.entry))
            kept.push_back(one);
    }
    return kept;
}

} // namespace kvl
