#include "model/Relink.h"

#include "model/EntryLocation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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
Text WithoutTrailingSeparators(Text folder)
{
    while (folder.size() > 1 && IsPathSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

// Whether `folder` is `root` or lies below it; `rest` is what follows `root`.
bool Below(const Text& folder, const Text& root, Text& rest)
{
    if (folder.compare(0, root.size(), root) != 0)
        return false;
    if (folder.size() == root.size()) {
        rest.clear();
        return true;
    }
    if (!IsPathSeparator(folder[root.size()]) && !(root.size() > 0 && IsPathSeparator(root.back())))
        return false;
    rest = folder.substr(root.size());
    return true;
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
    oldRoot = WithoutTrailingSeparators(from);
    newRoot = WithoutTrailingSeparators(to);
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
    std::error_code& error = found.error;
    fs::recursive_directory_iterator it(ToPath(folder), fs::directory_options::skip_permission_denied,
                                        error);
    std::size_t looked = 0;
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (++looked > limits.maxEntries || (cancel && cancel->load(std::memory_order_relaxed))) {
            found.complete = false;
            break;
        }
        std::error_code typeError;
        if (it->is_directory(typeError)) {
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

std::vector<RelinkChoice> ProposeRelinks(const std::vector<RelinkChoice>& missing,
                                         const FoundFiles& found)
{
    std::vector<RelinkChoice> choices = missing;
    for (RelinkChoice& choice : choices) {
        const auto folders = found.folders.find(choice.name);
        if (folders != found.folders.end())
            choice.candidates = folders->second;
        choice.chosen = choice.candidates.size() == 1 ? 0 : -1;
    }
    // Entries found once lead: those found in several places follow them.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].candidates.size() == 1)
            FollowChoice(choices, i);
    }
    return choices;
}

void FollowChoice(std::vector<RelinkChoice>& choices, std::size_t index)
{
    const RelinkChoice& leader = choices[index];
    if (leader.chosen < 0)
        return;
    Text oldRoot;
    Text newRoot;
    MovedPart(leader.oldLocation, leader.candidates[leader.chosen], oldRoot, newRoot);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        RelinkChoice& other = choices[i];
        Text rest;
        if (i == index || !Below(WithoutTrailingSeparators(other.oldLocation), oldRoot, rest))
            continue;
        const Text place = newRoot + rest;
        const auto candidate = std::find(other.candidates.begin(), other.candidates.end(), place);
        if (candidate != other.candidates.end()) {
            other.chosen = static_cast<int>(candidate - other.candidates.begin());
            continue;
        }
        // Beyond what the search reached, the file may still be there.
        std::error_code error;
        if (fs::is_regular_file(ToPath(place) / ToPath(other.name), error)) {
            other.candidates.push_back(place);
            other.chosen = static_cast<int>(other.candidates.size() - 1);
        }
    }
}

} // namespace kvl
