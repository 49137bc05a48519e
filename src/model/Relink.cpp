/*
 * Searches a folder tree for files named like missing entries and proposes a folder for each
 * entry. An entry with exactly one candidate leads: its old and new folders, less the trailing
 * names they share, form a way. Entries with several candidates or none then try the ways recorded
 * for their own folder and its ancestors, and Choose carries one choice to every row below the
 * moved part. Every placement goes through TryPlace, which takes a folder from the search results
 * or, after a disk check, keeps it as the extra candidate beyond the search.
 */
#include "model/Relink.h"

#include "model/EntryLocation.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace kvl {
namespace {

namespace fs = std::filesystem;

fs::path ToPath(const Text& text)
{
#ifdef _WIN32
    return std::wstring(text.begin(), text.end());
#else
    return TextToUtf8(text);
#endif
}

Text FromPath(const fs::path& path)
{
#ifdef _WIN32
    const std::wstring wide = path.wstring();
    return Text(wide.begin(), wide.end());
#else
    return TextFromUtf8(path.string());
#endif
}

// The folder without separators at its end (the root keeps its own).
std::u16string_view Folder(const Text& location)
{
    // The view points into `location`, so it is valid only while that Text lives; "/a/b//" gives
    // "/a/b".
    std::u16string_view folder(location);
    while (folder.size() > 1 && IsPathSeparator(folder.back()))
        folder.remove_suffix(1);
    return folder;
}

std::size_t LastSeparator(const Text& folder)
{
    for (std::size_t i = folder.size(); i-- > 0;) {
        if (IsPathSeparator(folder[i]))
            return i;
    }
    return Text::npos;
}

// `from` and `to` less the trailing folder names they share: the part that moved.
void MovedPart(const Text& from, const Text& to, Text& oldRoot, Text& newRoot)
{
    oldRoot = Folder(from);
    newRoot = Folder(to);
    // Example: "/old/photos/2020" and "/new/photos/2020" share "2020", then "photos", leaving
    // "/old" and "/new"; a cut at 0 then stops the loop, so the first folder name is never
    // removed.
    for (;;) {
        const std::size_t oldCut = LastSeparator(oldRoot);
        const std::size_t newCut = LastSeparator(newRoot);
        if (oldCut == Text::npos || newCut == Text::npos || oldCut == 0 || newCut == 0
            || oldRoot.compare(oldCut + 1, Text::npos, newRoot, newCut + 1) != 0)
            return;
        oldRoot.resize(oldCut);
        newRoot.resize(newCut);
    }
}

} // namespace

FoundFiles FindFilesByName(const Text& folder, const std::set<Text>& names,
                           const FileSearchLimits& limits, const std::atomic<bool>* cancel)
{
    FoundFiles found;
    // The constructor and every increment report into found.error through this reference, and any
    // error ends the loop.
    std::error_code& error = found.error;
    fs::recursive_directory_iterator it(ToPath(folder), fs::directory_options::skip_permission_denied,
                                        error);
    std::size_t looked = 0;
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (++looked > limits.maxEntries || (cancel && cancel->load(std::memory_order_relaxed))) {
            found.complete = false;
            break;
        }
        // An entry whose type cannot be read is neither folder nor regular file, so it is skipped.
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            // depth() is 0 directly inside `folder`, so a folder at depth maxDepth is counted but
            // not entered, and the result is marked incomplete even when that folder is empty.
            if (it.depth() >= limits.maxDepth) {
                it.disable_recursion_pending();
                found.complete = false;
            }
            continue;
        }
        const fs::path& path = it->path();
        const auto name = names.find(FromPath(path.filename()));
        if (name != names.end() && it->is_regular_file(typeError))
            found.folders[*name].push_back(FromPath(path.parent_path()));
    }
    if (error)
        found.complete = false;
    return found;
}

int RelinkProposal::FoundIndex(const std::vector<Text>& folders, const Text& place)
{
    constexpr std::size_t kFewFolders = 16;  // looked through one by one
    if (folders.size() <= kFewFolders) {
        const auto folder = std::find(folders.begin(), folders.end(), place);
        return folder == folders.end() ? -1 : static_cast<int>(folder - folders.begin());
    }
    // Keyed by the shared list's address, so one sorted index serves every row of that name; the
    // lists stay put inside m_found, which the proposal keeps alive.
    std::vector<std::uint32_t>& sorted = m_sortedFound[&folders];
    if (sorted.empty()) {
        sorted.resize(folders.size());
        std::iota(sorted.begin(), sorted.end(), 0u);
        // The stable sort keeps equal folders in list order, so lower_bound lands on the lowest
        // index, as the linear find does.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&folders](std::uint32_t a, std::uint32_t b) { return folders[a] < folders[b]; });
    }
    const auto folder = std::lower_bound(sorted.begin(), sorted.end(), place,
                                         [&folders](std::uint32_t a, const Text& b) { return folders[a] < b; });
    return folder != sorted.end() && folders[*folder] == place ? static_cast<int>(*folder) : -1;
}

bool RelinkProposal::TryPlace(std::size_t row, const Text& place)
{
    RelinkChoice& choice = m_choices[row];
    const int found = choice.found ? FoundIndex(*choice.found, place) : -1;
    if (found >= 0) {
        choice.chosen = found;
        return true;
    }
    if (place.empty())
        return false;
    // A place already recorded as beyond is taken without a second disk check; a failed check
    // leaves beyond and chosen unchanged.
    if (choice.beyond != place) {
        // Beyond what the search reached, the file may still be there.
        std::error_code error;
        if (!fs::is_regular_file(ToPath(place) / ToPath(choice.name), error))
            return false;
        choice.beyond = place;
    }
    choice.chosen = static_cast<int>(choice.CandidateCount() - 1);
    return true;
}

std::vector<std::size_t> RelinkProposal::RowsBelow(const Text& root) const
{
    const auto folder = [this](std::size_t row) { return Folder(m_choices[row].oldLocation); };
    std::vector<std::size_t> rows;
    // The rows whose folder starts with `prefix` are next to each other.
    const auto collect = [&](std::u16string_view prefix, bool whole) {
        // m_byFolder is sorted by the same view, so the folders starting with `prefix` form one
        // run beginning at lower_bound.
        auto it = std::lower_bound(m_byFolder.begin(), m_byFolder.end(), prefix,
                                   [&folder](std::size_t row, std::u16string_view key) { return folder(row) < key; });
        for (; it != m_byFolder.end() && folder(*it).substr(0, prefix.size()) == prefix; ++it) {
            if (!whole || folder(*it).size() == prefix.size())
                rows.push_back(*it);
        }
    };
    if (!root.empty() && IsPathSeparator(root.back())) {
        collect(root, false);
        return rows;
    }
    // For root "/a/b" this takes "/a/b" itself and "/a/b/c", but not "/a/bc"; the prefixes do not
    // overlap, so no row comes twice.
    collect(root, true);
    collect(root + u'/', false);
#ifdef _WIN32
    collect(root + u'\\', false);
#endif
    return rows;
}

std::vector<std::size_t> RelinkProposal::Choose(std::size_t row, int candidate)
{
    if (row >= m_choices.size() || candidate < 0
        || candidate >= static_cast<int>(m_choices[row].CandidateCount()))
        return {};
    std::vector<std::size_t> changed{row};
    m_choices[row].chosen = candidate;
    Text oldRoot;
    Text newRoot;
    // Example: "/old/photos/2020" chosen at "/new/photos/2020" gives "/old" and "/new"; a row from
    // "/old/music" then tries "/new/music".
    MovedPart(m_choices[row].oldLocation, m_choices[row].Candidate(candidate), oldRoot, newRoot);
    for (std::size_t other : RowsBelow(oldRoot)) {
        // `before` refers into m_choices, which TryPlace changes, so chosen and beyond are copied
        // first to tell whether anything changed; a row whose file is not there keeps its choice.
        const RelinkChoice& before = m_choices[other];
        const int chosen = before.chosen;
        const Text beyond = before.beyond;
        if (other != row
            && TryPlace(other, newRoot + Text(Folder(before.oldLocation).substr(oldRoot.size())))
            && (m_choices[other].chosen != chosen || m_choices[other].beyond != beyond))
            changed.push_back(other);
    }
    return changed;
}

RelinkProposal ProposeRelinks(std::vector<RelinkChoice> missing, std::shared_ptr<const FoundFiles> found,
                              const std::function<void(std::size_t, std::size_t)>& progress,
                              const std::atomic<bool>* cancel)
{
    RelinkProposal proposal;
    // `found` must not be null, as it is dereferenced below; the choices point into its map, which
    // stays put when the proposal itself is moved.
    proposal.m_found = std::move(found);
    proposal.m_choices = std::move(missing);
    std::vector<RelinkChoice>& choices = proposal.m_choices;
    const std::size_t rows = choices.size();
    for (RelinkChoice& choice : choices) {
        const auto folders = proposal.m_found->folders.find(choice.name);
        choice.found = folders == proposal.m_found->folders.end() ? nullptr : &folders->second;
        choice.chosen = choice.CandidateCount() == 1 ? 0 : -1;
    }
    proposal.m_byFolder.resize(rows);
    std::iota(proposal.m_byFolder.begin(), proposal.m_byFolder.end(), std::size_t(0));
    std::sort(proposal.m_byFolder.begin(), proposal.m_byFolder.end(), [&choices](std::size_t a, std::size_t b) {
        return Folder(choices[a].oldLocation) < Folder(choices[b].oldLocation);
    });

    // Entries found once lead. Many lead the same way (a folder moved with all its
    // files): each way is kept once, by the last entry that leads it.
    std::map<std::pair<Text, Text>, std::size_t> ways;
    for (std::size_t row = 0; row < rows; ++row) {
        if (choices[row].CandidateCount() != 1)
            continue;
        std::pair<Text, Text> way;
        MovedPart(choices[row].oldLocation, choices[row].Candidate(0), way.first, way.second);
        ways[std::move(way)] = row;
    }
    // By old folder, the new folders it moved to, the latest leader first.
    std::unordered_map<Text, std::vector<std::pair<std::size_t, Text>>> movedTo;
    for (const auto& [way, leader] : ways)
        movedTo[way.first].emplace_back(leader, way.second);
    for (auto& [oldRoot, newRoots] : movedTo)
        std::sort(newRoots.rbegin(), newRoots.rend());

    // The others try the ways of the folders nearest to theirs, a few at most.
    constexpr int kMostTries = 16;
    for (std::size_t row = 0; row < rows; ++row) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            break;
        // Reported at rows 0, 1024, 2048 and so on, and once more with (rows, rows) after the
        // loop, even after a cancel.
        if (progress && row % 1024 == 0)
            progress(row, rows);
        if (choices[row].CandidateCount() == 1 || movedTo.empty())
            continue;
        const std::u16string_view folder = Folder(choices[row].oldLocation);
        Text ancestor(folder);
        int tries = 0;
        bool chose = false;
        while (!chose && tries < kMostTries) {
            const auto newRoots = movedTo.find(ancestor);
            for (std::size_t i = 0; newRoots != movedTo.end() && i < newRoots->second.size() && !chose
                                    && tries < kMostTries;
                 ++i, ++tries)
                chose = proposal.TryPlace(row, newRoots->second[i].second + Text(folder.substr(ancestor.size())));
            const std::size_t cut = LastSeparator(ancestor);
            if (cut == Text::npos || cut == 0)
                break;
            ancestor.resize(cut);
        }
    }
    if (progress)
        progress(rows, rows);
    return proposal;
}

} // namespace kvl
