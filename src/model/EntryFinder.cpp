#include "EntryFinder.h"

#include "TextFolding.h"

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
        Text word = Folded(typed.substr(begin, i - begin));
        if (!word.empty())
            m_words.push_back(std::move(word));
    }
    std::stable_sort(m_words.begin(), m_words.end(),
                     [](const Text& a, const Text& b) { return a.size() > b.size(); });
}

bool FindQuery::Matches(const FileEntry& entry) const noexcept
{
    if (m_words.empty())
        return false;
    for (const Text& word : m_words) {
        if (!ContainsFolded(entry.name, word) && !ContainsFolded(entry.artist, word)
            && !ContainsFolded(entry.description, word) && !ContainsFolded(entry.location, word))
            return false;
    }
    return true;
}

bool FindQuery::Narrows(const FindQuery& wider) const
{
    if (empty() || wider.empty())
        return false;
    for (const Text& word : wider.m_words) {
        const bool within = std::any_of(m_words.begin(), m_words.end(), [&word](const Text& mine) {
            return mine.find(word) != Text::npos;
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
    for (const FoundEntry& one : found) {
        if (query.Matches(*one.entry))
            kept.push_back(one);
    }
    return kept;
}

} // namespace kvl
