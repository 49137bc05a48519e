// Times karvello-cli finding the duplicates of a library of 200,000 entries
// (without comparing contents) against karvello-cli check of the same file, as
// whole processes: the limit is 1.5 times the check, and a peak memory of 1.3
// times the file.
//
//   bench_duplicates [--runs N] [--keep DIR]   medians of N runs (default 5)
#include "GeneratedLibrary.h"
#include "Timing.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 200000;

} // namespace

int main(int argc, char** argv)
{
    const RunOptions options = ParseRunOptions(argc, argv, 5);
    const std::string cli = KARVELLO_CLI;
    const std::string library = options.dir / "large.kvl";
    if (!WriteGeneratedLibrary(library, kEntries, 20)) {
        std::fprintf(stderr, "cannot write %s\n", library.c_str());
        return 1;
    }
    std::vector<Timing> checks, duplicates;
    // The runs take turns, so that a busy moment of the machine touches both alike.
    for (int r = 0; r < options.runs; ++r) {
        checks.push_back(Run({cli, "check", library}));
        duplicates.push_back(Run({cli, "duplicates", library}));
    }
    const double megabytes = static_cast<double>(fs::file_size(library)) / 1e6;
    const Timing check = Median(checks), found = Median(duplicates);
    std::printf("library: %.1f MB, %d entries in 20 categories\n", megabytes, kEntries);
    std::printf("whole karvello-cli processes, medians of %d runs\n", options.runs);
    std::printf("%-46s %7s %7s   %7s %7s\n", "seconds", "wall", "cpu", "limit", "cpu");
    std::printf("%-46s %7.3f %7.3f\n", "check", check.wall, check.cpu);
    Report("duplicates", found, Times(check, 1.5), "1.5x check");
    std::printf("peak memory (MB): check %.1f, duplicates %.1f, limit %.1f (1.3x the file): %s\n", check.peak / 1e6,
                found.peak / 1e6, 1.3 * megabytes, found.peak <= 1.3 * megabytes * 1e6 ? "ok" : "OVER");
    if (!options.keep)
        fs::remove_all(options.dir);
    return 0;
}
