// Times reading and writing large generated libraries next to iconv converting
// the same file, and measures the peak memory of a reading process.
//
//   bench_model [--runs N] [--keep DIR]   all measurements, medians of N runs (default 5)
//   bench_model --read FILE               only reads FILE: its time and the peak memory
#include "model/Encoding.h"
#include "model/LibraryFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using kvl::Text;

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

void Save(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs a program with fixed arguments (no shell), its output going to `output`.
void Run(const std::vector<std::string>& args, const std::string& output = "/dev/null")
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
}

// The peak resident memory of this process, from the kernel's own count.
long PeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6) * 1024L;
    return 0;
}

// Reads a file as the program opens it and prints the seconds that took and
// the process's peak memory.
int ReadOnly(const char* path)
{
    kvl::Library library;
    const auto start = std::chrono::steady_clock::now();
    const kvl::ReadResult result = kvl::ReadLibraryFile(path, library);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f %ld %s\n", seconds, PeakMemory(), result.reason.c_str());
    return result.taken ? 0 : 1;
}

void Report(const char* what, double value, const char* unit, double limit, const char* against)
{
    std::printf("%-44s %9.3f %-3s limit %8.3f (%s) %s\n", what, value, unit, limit, against,
                value <= limit ? "ok" : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0)
        return ReadOnly(argv[2]);
    int runs = 5;
    fs::path keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--keep") == 0)
            keep = argv[i + 1];
    }
    const fs::path dir = keep.empty() ? fs::temp_directory_path() / ("karvello-bench-" + std::to_string(getpid())) : keep;
    fs::create_directories(dir);

    constexpr std::size_t kEntries = 200000;
    std::vector<std::size_t> order(kEntries);
    std::iota(order.begin(), order.end(), 0);
    const fs::path sorted = dir / "sorted.kvl", shuffled = dir / "shuffled.kvl", many = dir / "many.kvl",
                   written = dir / "written.kvl";
    Save(sorted, MakeFile({order}));
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    Save(shuffled, MakeFile({order}));
    std::vector<std::vector<std::size_t>> categories(2000);
    for (std::size_t i = 0; i < kEntries; ++i)
        categories[i / 100].push_back(i);
    Save(many, MakeFile(categories));
    const double fileSize = static_cast<double>(fs::file_size(sorted));

    // Each reading in a process of its own, as when the program opens a file;
    // it reports its own time and peak memory. The runs take turns with iconv
    // so that a busy moment of the machine touches all of them alike.
    const fs::path self = fs::read_symlink("/proc/self/exe"), output = dir / "read.txt";
    std::vector<double> peaks;
    const auto timeRead = [&](const fs::path& path) {
        Run({self, "--read", path}, output);
        double seconds = 0, peak = 0;
        std::sscanf(Contents(output).c_str(), "%lf %lf", &seconds, &peak);
        peaks.push_back(peak);
        return seconds;
    };
    std::vector<double> iconvTimes, sortedTimes, shuffledTimes, manyTimes;
    for (int r = 0; r < runs; ++r) {
        iconvTimes.push_back(Seconds([&] { Run({"/usr/bin/iconv", "-f", "UTF-16LE", "-t", "UTF-8", sorted}); }));
        sortedTimes.push_back(timeRead(sorted));
        shuffledTimes.push_back(timeRead(shuffled));
        manyTimes.push_back(timeRead(many));
    }
    const double iconv = Median(iconvTimes);
    const double readSorted = Median(sortedTimes);
    const double readShuffled = Median(shuffledTimes);
    const double readMany = Median(manyTimes);

    kvl::Library library;
    kvl::ReadLibraryFile(sorted, library);
    std::vector<double> writeTimes, bytesTimes;
    for (int r = 0; r < runs; ++r) {
        writeTimes.push_back(Seconds([&] { kvl::WriteLibraryFile(written, library); }));
        bytesTimes.push_back(Seconds([&] { kvl::LibraryToBytes(library); }));
    }
    const bool sameBytes = kvl::LibraryToBytes(library) == MakeFile({[&] {
        std::sort(order.begin(), order.end());
        return order;
    }()});

    const double peak = *std::max_element(peaks.begin(), peaks.end());

    std::printf("file: %.1f MB, %zu entries; medians of %d runs\n", fileSize / 1e6, kEntries, runs);
    std::printf("%-44s %9.3f s\n", "iconv -f UTF-16LE -t UTF-8", iconv);
    Report("read, one category, sorted", readSorted, "s", 2 * iconv, "2x iconv");
    Report("read, one category, shuffled", readShuffled, "s", 1.5 * readSorted, "1.5x sorted");
    Report("read, 2000 categories of 100", readMany, "s", 1.5 * readSorted, "1.5x sorted");
    Report("write to disk (temporary file, fsync, rename)", Median(writeTimes), "s", 2 * iconv, "2x iconv");
    std::printf("%-44s %9.3f s\n", "write to memory", Median(bytesTimes));
    Report("peak memory while reading (largest)", peak / 1e6, "MB", 1.5 * fileSize / 1e6, "1.5x file");
    std::printf("written file equals the generated one: %s\n", sameBytes ? "yes" : "NO");
    if (keep.empty())
        fs::remove_all(dir);
    return 0;
}
