// Times karvello-cli merge of two versions of a library of 200,000 entries that
// differ from their base in 1,000 places (500 on each side: fields changed,
// entries added and removed), as whole processes, against karvello-cli check of
// the base: the limit is three times the check. Also gives what the base's
// fingerprint costs, the window's stand-in for the base, in time and memory.
//
//   bench_merge [--runs N] [--keep DIR]   medians of N runs (default 5)
#include "GeneratedLibrary.h"
#include "Timing.h"

#include "model/Encoding.h"
#include "model/Fingerprint.h"
#include "model/LibraryFile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 200000;
constexpr int kCategories = 20;

// One side's 500 edits, every 400th entry from `offset` on: 300 fields changed,
// 100 entries removed, 100 added.
void Edit(kvl::Library& library, int offset, bool authors)
{
    int seen = 0;
    int edits = 0;
    std::vector<std::pair<kvl::Category*, kvl::FileEntry*>> removed;
    for (kvl::Category* c = library.categories.head; c; c = c->next)
        for (kvl::FileEntry* e = c->entries.head; e; e = e->next, ++seen) {
            if (seen % 400 != offset || edits == 400)
                continue;
            if (edits++ < 300)
                (authors ? e->artist : e->description) = kvl::TextFromUtf8(authors ? "Ben Okafor" : "Revised");
            else
                removed.push_back({c, e});
        }
    for (const auto& [category, entry] : removed)
        category->entries.Remove(entry);
    for (int i = 0; i < 100; ++i) {
        auto* entry = new kvl::FileEntry;
        entry->name = kvl::TextFromUtf8("Added " + std::to_string(offset) + " " + std::to_string(i));
        entry->location = u"/home/anna/New";
        library.categories.head->entries.InsertSorted(entry);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const RunOptions options = ParseRunOptions(argc, argv, 5);
    const std::string cli = KARVELLO_CLI;
    const fs::path base = options.dir / "base.kvl", ours = options.dir / "ours.kvl",
                   theirs = options.dir / "theirs.kvl", merged = options.dir / "merged.kvl";
    for (const auto& [path, offset] : {std::pair{ours, 0}, std::pair{theirs, 200}}) {
        kvl::Library library;
        GenerateLibrary(library, kEntries, kCategories);
        Edit(library, offset, offset != 0);
        if (!kvl::WriteLibraryFile(path, library).ok)
            return 1;
    }
    if (!WriteGeneratedLibrary(base, kEntries, kCategories))
        return 1;

    std::vector<Timing> checks, merges;
    for (int r = 0; r < options.runs; ++r) {
        checks.push_back(Run({cli, "check", base}));
        merges.push_back(Run({cli, "merge", base, ours, theirs, "-o", merged}));
    }
    kvl::Library library;
    kvl::ReadLibraryFile(base, library);
    kvl::LibraryFingerprint print;
    std::vector<Timing> prints;
    for (int r = 0; r < options.runs; ++r)
        prints.push_back(Measure([&] { print = kvl::LibraryFingerprint::Of(library); }));

    std::printf("library: %d entries in %d categories, %.1f MB; the two sides differ from it in 1,000 places\n",
                kEntries, kCategories, static_cast<double>(fs::file_size(base)) / 1e6);
    std::printf("whole karvello-cli processes, medians of %d runs\n", options.runs);
    std::printf("%-46s %7s %7s   %7s %7s\n", "seconds", "wall", "cpu", "limit", "cpu");
    const Timing check = Median(checks), merge = Median(merges);
    std::printf("%-46s %7.3f %7.3f   peak %.1f MB\n", "check, the base", check.wall, check.cpu, check.peak / 1e6);
    Report("merge BASE OURS THEIRS -o OUT", merge, Times(check, 3), "3x check");
    std::printf("%-46s peak %.1f MB\n", "merge", merge.peak / 1e6);
    const Timing fingerprint = Median(prints);
    std::printf("fingerprint of the base: %.1f MB (%.1f%% of check's peak), made in %.3f s (cpu %.3f s)\n",
                static_cast<double>(print.Bytes()) / 1e6, 100.0 * static_cast<double>(print.Bytes()) / check.peak,
                fingerprint.wall, fingerprint.cpu);
    if (!options.keep)
        fs::remove_all(options.dir);
    return 0;
}
