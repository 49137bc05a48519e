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
#include "model/Encoding.h"
#include "model/LibraryFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string name, artist, description, location;
    bool isUrl;
};

// About 450 bytes an entry in the file.
Entry MakeEntry(std::size_t i)
{
    char number[16];
    std::snprintf(number, sizeof number, "%06zu", i);
    return {std::string("Report ") + number + " on the figures", "Anna Lindqvist",
            "Notes and figures collected for the yearly review",
            i % 5 == 0 ? std::string("https://example.org/r/") + number : "/home/anna/Documents/2023",
            i % 5 == 0};
}

// A file in the writer's format with the categories and entries in the given
// order (the writer itself only writes sorted lists).
std::string MakeFile(const std::vector<std::vector<std::size_t>>& categories)
{
    std::string text = "<?xml version=\"1.0\" standalone=\"yes\" ?>\r\n<library name=\"Benchmark\">\r\n";
    for (std::size_t c = 0; c < categories.size(); ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "Category %04zu", c);
        text += std::string("<category name=\"") + name + "\">\r\n";
        for (const std::size_t i : categories[c]) {
            const Entry e = MakeEntry(i);
            text += (e.isUrl ? "<file url>\r\n<name>" : "<file>\r\n<name>") + e.name + "</name>\r\n<artist>" + e.artist
                + "</artist>\r\n<discreption>" + e.description + "</discreption>\r\n<location>" + e.location
                + "</location>\r\n</file>\r\n";
        }
        text += "</category>\r\n";
    }
    text += "</library>";
    std::string bytes;
    kvl::AppendAsUtf16Le(u"\uFEFF" + kvl::TextFromUtf8(text), bytes);
    return bytes;
}

// Empty categories only, in the given order.
std::string MakeCategoriesFile(const std::vector<std::size_t>& order)
{
    std::string text = "<?xml version=\"1.0\" standalone=\"yes\" ?>\r\n<library name=\"Benchmark\">\r\n";
    for (const std::size_t c : order) {
        char line[64];
        std::snprintf(line, sizeof line, "<category name=\"Category %07zu\">\r\n</category>\r\n", c);
        text += line;
    }
    text += "</library>";
    std::string bytes;
    kvl::AppendAsUtf16Le(u"\uFEFF" + kvl::TextFromUtf8(text), bytes);
    return bytes;
}

void Save(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Timing {
    double wall = 0;
    double cpu = 0;
    double peak = 0;  // bytes, the largest resident size of the process
};

double CpuSeconds(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double CpuSecondsSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return CpuSeconds(usage);
}

Timing Measure(const std::function<void()>& work)
{
    const double cpu = CpuSecondsSoFar();
    const auto start = std::chrono::steady_clock::now();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), CpuSecondsSoFar() - cpu};
}

Timing Median(std::vector<Timing> timings)
{
    const auto middle = timings.begin() + static_cast<std::ptrdiff_t>(timings.size() / 2);
    Timing median;
    std::nth_element(timings.begin(), middle, timings.end(), [](auto& a, auto& b) { return a.wall < b.wall; });
    median.wall = middle->wall;
    std::nth_element(timings.begin(), middle, timings.end(), [](auto& a, auto& b) { return a.cpu < b.cpu; });
    median.cpu = middle->cpu;
    for (const Timing& t : timings)
        median.peak = std::max(median.peak, t.peak);
    return median;
}

// Runs a program with fixed arguments (no shell) and the given environment, its
// output thrown away; gives its wall-clock time, its processor time and its
// peak memory.
Timing Run(const std::vector<std::string>& args, char** environment)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return {wall, CpuSeconds(usage), static_cast<double>(usage.ru_maxrss) * 1024.0};
}

// The environment of a made-up user whose folders are under `home`, so that the
// program never hands its file to a running instance or touches real settings.
std::vector<std::string> MadeUpUser(const fs::path& home)
{
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) {
        const std::string variable = *v;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "HOME" && name.rfind("XDG_", 0) != 0 && name != "QT_QPA_PLATFORM")
            variables.push_back(variable);
    }
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", ""}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"}, {"XDG_RUNTIME_DIR", "run"}};
    for (const auto& [name, folder] : folders) {
        fs::create_directories(home / folder);
        variables.push_back(std::string(name) + "=" + (home / folder).string());
    }
    fs::permissions(home / "run", fs::perms::owner_all);
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

struct Row {
    const char* what;
    std::vector<Timing> times;
};

void Report(const Row& row, const Row* against, double factor)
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

constexpr std::size_t kEntries = 200000;
constexpr std::size_t kCategories = 1000000;

// The libraries read by the benchmark.
void Generate(const fs::path& dir)
{
    std::vector<std::size_t> order(kEntries);
    std::iota(order.begin(), order.end(), 0);
    Save(dir / "sorted.kvl", MakeFile({order}));
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    Save(dir / "shuffled.kvl", MakeFile({order}));
    std::vector<std::vector<std::size_t>> categories(2000);
    for (std::size_t i = 0; i < kEntries; ++i)
        categories[i / 100].push_back(i);
    Save(dir / "many.kvl", MakeFile(categories));
    std::vector<std::size_t> categoryOrder(kCategories);
    std::iota(categoryOrder.begin(), categoryOrder.end(), 0);
    Save(dir / "categories-sorted.kvl", MakeCategoriesFile(categoryOrder));
    std::shuffle(categoryOrder.begin(), categoryOrder.end(), std::mt19937(2));
    Save(dir / "categories-shuffled.kvl", MakeCategoriesFile(categoryOrder));

}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        Generate(argv[2]);
        return 0;
    }
    int runs = 7;
    fs::path keep;
    std::string cli = KARVELLO_CLI;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--keep") == 0)
            keep = argv[i + 1];
        else if (std::strcmp(argv[i], "--cli") == 0)
            cli = argv[i + 1];
    }
    const fs::path dir = keep.empty() ? fs::temp_directory_path() / ("karvello-bench-" + std::to_string(getpid())) : keep;
    fs::create_directories(dir);

    const fs::path sorted = dir / "sorted.kvl", shuffled = dir / "shuffled.kvl", many = dir / "many.kvl",
                   categoriesSorted = dir / "categories-sorted.kvl",
                   categoriesShuffled = dir / "categories-shuffled.kvl", written = dir / "written.kvl";
    // Made by a process of its own: a process started from this one inherits its
    // peak memory as its own starting point.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    Run({self, "--generate", dir}, environ);
    const double fileSize = static_cast<double>(fs::file_size(sorted));

    char** plain = environ;
    std::vector<std::string> user = MadeUpUser(dir / "user");
    std::vector<char*> userEnvironment;
    for (std::string& variable : user)
        userEnvironment.push_back(variable.data());
    userEnvironment.push_back(nullptr);

    Row iconv{"iconv -f UTF-16LE -t UTF-8", {}}, checkSorted{"check, one category, sorted", {}},
        checkShuffled{"check, one category, shuffled", {}}, checkMany{"check, 2000 categories of 100", {}},
        checkCategories{"check, 1,000,000 categories, sorted", {}},
        checkCategoriesShuffled{"check, 1,000,000 categories, shuffled", {}},
        window{"window open, one category, sorted", {}}, save{"save in process (fsync, rename)", {}},
        toMemory{"save to memory only", {}};
    for (int r = 0; r < runs; ++r) {
        iconv.times.push_back(Run({"/usr/bin/iconv", "-f", "UTF-16LE", "-t", "UTF-8", sorted}, plain));
        checkSorted.times.push_back(Run({cli, "check", sorted}, plain));
        checkShuffled.times.push_back(Run({cli, "check", shuffled}, plain));
        checkMany.times.push_back(Run({cli, "check", many}, plain));
        checkCategories.times.push_back(Run({cli, "check", categoriesSorted}, plain));
        checkCategoriesShuffled.times.push_back(Run({cli, "check", categoriesShuffled}, plain));
#ifdef KARVELLO_WINDOW
        window.times.push_back(Run({KARVELLO_WINDOW, sorted}, userEnvironment.data()));
#endif
    }

    kvl::Library library;
    kvl::ReadLibraryFile(sorted, library);
    for (int r = 0; r < runs; ++r) {
        save.times.push_back(Measure([&] { kvl::WriteLibraryFile(written, library); }));
        toMemory.times.push_back(Measure([&] { kvl::LibraryToBytes(library); }));
    }
    const bool sameBytes = Contents(written) == Contents(sorted);

    std::printf("file: %.1f MB, %zu entries; medians of %d rounds, whole processes unless said\n", fileSize / 1e6,
                kEntries, runs);
    std::printf("%-40s %7s %7s %7s   %s\n", "", "wall s", "cpu s", "peak MB", "ratio wall, cpu");
    Report(iconv, nullptr, 0);
    Report(checkSorted, &iconv, 1.5);
    Report(checkShuffled, &checkSorted, 1.2);
    Report(checkMany, &checkSorted, 1.2);
    Report(checkCategories, nullptr, 0);
    Report(checkCategoriesShuffled, &checkCategories, 1.5);
    if (!window.times.empty())
        Report(window, &checkSorted, 1.2);
    Report(save, &iconv, 1.5);
    Report(toMemory, nullptr, 0);
    const double cliPeak = Median(checkSorted.times).peak;
    std::printf("peak memory of check: %.2fx the file (at most 1.2x) %s\n", cliPeak / fileSize,
                cliPeak <= 1.2 * fileSize ? "ok" : "OVER");
    if (!window.times.empty()) {
        const double windowPeak = Median(window.times).peak;
        std::printf("peak memory of the window: %.2fx the file (at most 1.2x) %s\n", windowPeak / fileSize,
                    windowPeak <= 1.2 * fileSize ? "ok" : "OVER");
    }
    std::printf("saved file equals the generated one: %s\n", sameBytes ? "yes" : "NO");
    if (keep.empty())
        fs::remove_all(dir);
    return 0;
}
