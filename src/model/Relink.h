#pragma once
// Finding moved files again: a folder is searched for files with the names of
// missing file entries, and each entry is offered the folders that hold its name.
// Entries that shared a folder moved together more often than not: a choice for
// one of them carries over to the others found in the corresponding place.
#include "model/Text.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <set>
#include <system_error>
#include <vector>

namespace kvl {

struct FileSearchLimits {
    int maxDepth = 24;               // folders below the one searched
    std::size_t maxEntries = 500000; // files and folders looked at
};

struct FoundFiles {
    // By file name, the folders holding a file of that name, in the order found.
    std::map<Text, std::vector<Text>> folders;
    bool complete = true;  // false when a limit, a cancel or an error stopped the search
    // Why the folder could not be searched (it is gone, or not a folder), or why
    // the search broke off; empty when it ran to its end.
    std::error_code error;
};

// Searches `folder` and the folders below it for files named as in `names`.
// Symbolic links to folders are not followed (no loops); folders below it that
// cannot be read are passed over. Setting `*cancel` stops the search soon.
FoundFiles FindFilesByName(const Text& folder, const std::set<Text>& names,
                           const FileSearchLimits& limits, const std::atomic<bool>* cancel = nullptr);

// One missing entry and where it may have gone.
struct RelinkChoice {
    Text name;
    Text oldLocation;
    std::vector<Text> candidates;  // folders holding a file of the entry's name
    int chosen = -1;               // index into candidates; -1 when none is chosen
};

// Offers each entry what was found: an entry found in one place chooses it, and
// entries found in several places follow those choices where they can.
std::vector<RelinkChoice> ProposeRelinks(const std::vector<RelinkChoice>& missing,
                                         const FoundFiles& found);

// After choices[index] chose: every other entry whose old folder lies in the part
// of the tree that moved (the chosen entry's old folder, less the trailing folders
// that the new place shares with it) chooses the folder in the corresponding place
// below the new one, where its file is there.
void FollowChoice(std::vector<RelinkChoice>& choices, std::size_t index);

} // namespace kvl
