// Times reading and saving large generated libraries as whole processes, side by
// side with iconv converting the same file, and the peak memory of each process.
//
//   bench_model [--runs N] [--keep DIR] [--cli PATH]
//
// Medians of N rounds (default 7); DIR keeps the generated files; PATH is another
// karvello-cli to time (an older one, say) in place of the one built with this.
//
// The processes of one round take turns, so that a busy moment of the machine
// touches all of them alike. Both wall-clock and processor times are given: on
// a machine that other work keeps busy, processor times are the steadier
// comparison. Reading is `karvello-cli check`; opening in the window is the
// program started on the file until its window is first painted, as a made-up
// user (settings and runtime folders of its own, drawing offscreen).
#include "GeneratedLibrary.h"
#include "MadeUpUser.h"
#include "Timing.h"

#include "model/LibraryFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Save(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Row {
    const char* what;
    std::vector<Timing> times;
};

void ReportRow(const Row& row, const Row* against, double factor)
{
    const Timing t = Median(row.times);
    std::printf("%-40s %7.3f %7.3f %7.1f", row.what, t.wall, t.cpu, t.peak / 1e6);
    if (against) {
        const Timing a = Median(against->times);
        const bool ok = t.wall <= factor * a.wall && t.cpu <= factor * a.cpu;
        std::printf("   %5.2fx %5.2fx  (at most %.1fx %s)  %s", t.wall / a.wall, t.cpu / a.cpu, factor, against->what,
                    ok ? "ok" : "OVER");
    }
    std::printf("\n");
}

constexpr int kEntries = 200000;
constexpr int kCategories = 1000000;

// The libraries read by the benchmark.
void Generate(const fs::path& dir)
{
    std::vector<int> order(kEntries);
    std::iota(order.begin(), order.end(), 0);
    Save(dir / "sorted.kvl", GeneratedLibraryBytes({{0, order}}));
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    Save(dir / "shuffled.kvl", GeneratedLibraryBytes({{0, order}}));
    std::vector<GeneratedCategory> categories(2000);
    for (int c = 0; c < 2000; ++c)
        categories[std::size_t(c)].number = c;
    for (int i = 0; i < kEntries; ++i)
        categories[std::size_t(i / 100)].entries.push_back(i);
    Save(dir / "many.kvl", GeneratedLibraryBytes(categories));
    std::vector<GeneratedCategory> empty(kCategories);
    for (int c = 0; c < kCategories; ++c)
        empty[std::size_t(c)].number = c;
    Save(dir / "categories-sorted.kvl", GeneratedLibraryBytes(empty));
    std::shuffle(empty.begin(), empty.end(), std::mt19937(2));
    Save(dir / "categories-shuffled.kvl", GeneratedLibraryBytes(empty));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        Generate(argv[2]);
        return 0;
    }
    const RunOptions options = ParseRunOptions(argc, argv, 7);
    const int runs = options.runs;
    const fs::path& dir = options.dir;
    std::string cli = KARVELLO_CLI;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--cli") == 0)
            cli = argv[i + 1];

    const fs::path sorted = dir / "sorted.kvl", shuffled = dir / "shuffled.kvl", many = dir / "many.kvl",
                   categoriesSorted = dir / "categories-sorted.kvl",
                   categoriesShuffled = dir / "categories-shuffled.kvl", written = dir / "written.kvl";
    // Made by a process of its own: a process started from this one inherits its
    // peak memory as its own starting point.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    Run({self, "--generate", dir});
    const double fileSize = static_cast<double>(fs::file_size(sorted));
#ifdef KARVELLO_WINDOW
    const MadeUpUser user(dir / "user");
#endif

    Row iconv{"iconv -f UTF-16LE -t UTF-8", {}}, checkSorted{"check, one category, sorted", {}},
        checkShuffled{"check, one category, shuffled", {}}, checkMany{"check, 2000 categories of 100", {}},
        checkCategories{"check, 1,000,000 categories, sorted", {}},
        checkCategoriesShuffled{"check, 1,000,000 categories, shuffled", {}},
        window{"window open, one category, sorted", {}}, save{"save in process (fsync, rename)", {}},
        toMemory{"save to memory only", {}};
    for (int r = 0; r < runs; ++r) {
        iconv.times.push_back(Run({"/usr/bin/iconv", "-f", "UTF-16LE", "-t", "UTF-8", sorted}));
        checkSorted.times.push_back(Run({cli, "check", sorted}));
        checkShuffled.times.push_back(Run({cli, "check", shuffled}));
        checkMany.times.push_back(Run({cli, "check", many}));
        checkCategories.times.push_back(Run({cli, "check", categoriesSorted}));
        checkCategoriesShuffled.times.push_back(Run({cli, "check", categoriesShuffled}));
#ifdef KARVELLO_WINDOW
        window.times.push_back(Run({KARVELLO_WINDOW, sorted}, "/dev/null", user.Environment()));
#endif
    }

    kvl::Library library;
    kvl::ReadLibraryFile(sorted, library);
    for (int r = 0; r < runs; ++r) {
        save.times.push_back(Measure([&] { kvl::WriteLibraryFile(written, library); }));
        toMemory.times.push_back(Measure([&] { kvl::LibraryToBytes(library); }));
    }
    const bool sameBytes = Contents(written) == Contents(sorted);

    std::printf("file: %.1f MB, %d entries; medians of %d rounds, whole processes unless said\n", fileSize / 1e6,
                kEntries, runs);
    std::printf("%-40s %7s %7s %7s   %s\n", "", "wall s", "cpu s", "peak MB", "ratio wall, cpu");
    ReportRow(iconv, nullptr, 0);
    ReportRow(checkSorted, &iconv, 1.5);
    ReportRow(checkShuffled, &checkSorted, 1.2);
    ReportRow(checkMany, &checkSorted, 1.2);
    ReportRow(checkCategories, nullptr, 0);
    ReportRow(checkCategoriesShuffled, &checkCategories, 1.5);
    if (!window.times.empty())
        ReportRow(window, &checkSorted, 1.2);
    ReportRow(save, &iconv, 1.5);
    ReportRow(toMemory, nullptr, 0);
    const double cliPeak = Median(checkSorted.times).peak;
    std::printf("peak memory of check: %.2fx the file (at most 1.2x) %s\n", cliPeak / fileSize,
                cliPeak <= 1.2 * fileSize ? "ok" : "OVER");
    if (!window.times.empty()) {
        const double windowPeak = Median(window.times).peak;
        std::printf("peak memory of the window: %.2fx the file (at most 1.2x) %s\n", windowPeak / fileSize,
                    windowPeak <= 1.2 * fileSize ? "ok" : "OVER");
    }
    std::printf("saved file equals the generated one: %s\n", sameBytes ? "yes" : "NO");
    if (!options.keep)
        fs::remove_all(dir);
    return 0;
}
