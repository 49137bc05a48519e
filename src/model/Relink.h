#pragma once
// Finding moved files again: a folder is searched for files with the names of
// missing file entries, and each entry is offered the folders that hold its name.
// Entries that shared a folder moved together more often than not: a choice for
// one of them carries over to the others found in the corresponding place.
#include "model/Text.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <utility>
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
    RelinkChoice(Text name, Text oldLocation) : name(std::move(name)), oldLocation(std::move(oldLocation)) {}

    Text name;
    Text oldLocation;
    // The folders the search found holding a file of the entry's name: one list for
    // all entries of that name, kept by the proposal.
    const std::vector<Text>* found = nullptr;
    Text beyond;      // a folder the search did not reach that holds the file, or empty
    int chosen = -1;  // index into the candidates; -1 when none is chosen

    // The candidates: the folders found, then the one beyond the search.
    std::size_t CandidateCount() const { return (found ? found->size() : 0) + !beyond.empty(); }
    const Text& Candidate(std::size_t index) const
    {
        return found && index < found->size() ? (*found)[index] : beyond;
    }
};

// What is offered for the missing entries, and what a choice carries over to.
class RelinkProposal {
public:
    std::size_t size() const { return m_choices.size(); }
    const RelinkChoice& operator[](std::size_t row) const { return m_choices[row]; }

    // Chooses candidate `candidate` for `row`: every other entry whose old folder lies
    // in the part of the tree that moved (the row's old folder, less the trailing
    // folders that the new place shares with it) chooses the folder in the
    // corresponding place below the new one, where its file is there. Returns the
    // rows whose choice changed, `row` first.
    std::vector<std::size_t> Choose(std::size_t row, int candidate);

private:
    friend RelinkProposal ProposeRelinks(std::vector<RelinkChoice> missing,
                                         std::shared_ptr<const FoundFiles> found,
                                         const std::function<void(std::size_t, std::size_t)>& progress,
                                         const std::atomic<bool>* cancel);

    // Chooses `place` for `row` where its file is there; false where it is not.
    bool TryPlace(std::size_t row, const Text& place);
    // Index of `place` among the folders found, or -1.
    int FoundIndex(const std::vector<Text>& folders, const Text& place);
    // The rows whose old folder is `root` or lies below it.
    std::vector<std::size_t> RowsBelow(const Text& root) const;

    std::shared_ptr<const FoundFiles> m_found;
    std::vector<RelinkChoice> m_choices;
    std::vector<std::size_t> m_byFolder;  // rows ordered by old folder
    // Long lists of folders found, their indexes ordered by folder: made when first looked in.
    std::map<const std::vector<Text>*, std::vector<std::uint32_t>> m_sortedFound;
};

// Offers each entry what was found: an entry found in one place chooses it, and
// entries found in several places or none follow those choices where they can (the
// choices made nearest to their old folder first). Each entry of a name shares the
// one list of folders found for it. Reports progress (rows done, rows) now and then;
// setting `*cancel` stops it soon, with an incomplete proposal.
RelinkProposal ProposeRelinks(std::vector<RelinkChoice> missing, std::shared_ptr<const FoundFiles> found,
                              const std::function<void(std::size_t, std::size_t)>& progress = {},
                              const std::atomic<bool>* cancel = nullptr);

} // namespace kvl
