// Times reading and writing large generated libraries next to iconv converting
// the same file, and measures the peak memory of a reading process.
//
//   bench_model [--runs N] [--keep DIR]   all measurements, medians of N runs (default 7)
//   bench_model --read FILE               only reads FILE: wall and CPU seconds, peak memory
//
// Both wall-clock and CPU times are given: on a machine that other work keeps
// busy, the CPU times are the steadier comparison.
#include "Timing.h"
#include "model/Encoding.h"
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

// The peak resident memory of this process, from the kernel's own count.
long PeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6) * 1024L;
    return 0;
}

int ReadOnly(const char* path)
{
    kvl::Library library;
    kvl::ReadResult result;
    const Timing t = Measure([&] { result = kvl::ReadLibraryFile(path, library); });
    std::printf("%.6f %.6f %ld %s\n", t.wall, t.cpu, PeakMemory(), result.reason.c_str());
    return result.taken ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0)
        return ReadOnly(argv[2]);
    const RunOptions options = ParseRunOptions(argc, argv, 7);
    const int runs = options.runs;
    const fs::path& dir = options.dir;

    constexpr std::size_t kEntries = 200000;
    std::vector<std::size_t> order(kEntries);
    std::iota(order.begin(), order.end(), 0);
    const fs::path sorted = dir / "sorted.kvl", shuffled = dir / "shuffled.kvl", many = dir / "many.kvl",
                   written = dir / "written.kvl";
    const std::string sortedBytes = MakeFile({order});
    Save(sorted, sortedBytes);
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    Save(shuffled, MakeFile({order}));
    std::vector<std::vector<std::size_t>> categories(2000);
    for (std::size_t i = 0; i < kEntries; ++i)
        categories[i / 100].push_back(i);
    Save(many, MakeFile(categories));
    const double fileSize = static_cast<double>(sortedBytes.size());

    // Each reading in a process of its own, as when the program opens a file;
    // it reports its own times and peak memory. The runs take turns with iconv
    // so that a busy moment of the machine touches all of them alike.
    const fs::path self = fs::read_symlink("/proc/self/exe"), output = dir / "read.txt";
    double peak = 0;
    const auto read = [&](const fs::path& path) {
        Run({self, "--read", path}, output);
        Timing t;
        double bytes = 0;
        std::sscanf(Contents(output).c_str(), "%lf %lf %lf", &t.wall, &t.cpu, &bytes);
        peak = std::max(peak, bytes);
        return t;
    };
    std::vector<Timing> iconvTimes, sortedTimes, shuffledTimes, manyTimes;
    for (int r = 0; r < runs; ++r) {
        iconvTimes.push_back(Run({"/usr/bin/iconv", "-f", "UTF-16LE", "-t", "UTF-8", sorted}));
        sortedTimes.push_back(read(sorted));
        shuffledTimes.push_back(read(shuffled));
        manyTimes.push_back(read(many));
    }

    kvl::Library library;
    kvl::ReadLibraryFile(sorted, library);
    std::vector<Timing> writeTimes, bytesTimes;
    for (int r = 0; r < runs; ++r) {
        writeTimes.push_back(Measure([&] { kvl::WriteLibraryFile(written, library); }));
        bytesTimes.push_back(Measure([&] { kvl::LibraryToBytes(library); }));
    }
    const bool sameBytes = Contents(written) == sortedBytes;

    const Timing iconv = Median(iconvTimes), readSorted = Median(sortedTimes);
    std::printf("file: %.1f MB, %zu entries; medians of %d runs\n", fileSize / 1e6, kEntries, runs);
    std::printf("%-46s %7s %7s   %7s %7s\n", "seconds", "wall", "cpu", "limit", "cpu");
    std::printf("%-46s %7.3f %7.3f\n", "iconv -f UTF-16LE -t UTF-8", iconv.wall, iconv.cpu);
    Report("read, one category, sorted", readSorted, Times(iconv, 2), "2x iconv");
    Report("read, one category, shuffled", Median(shuffledTimes), Times(readSorted, 1.5), "1.5x sorted");
    Report("read, 2000 categories of 100", Median(manyTimes), Times(readSorted, 1.5), "1.5x sorted");
    Report("write (temporary file, fsync, rename)", Median(writeTimes), Times(iconv, 2), "2x iconv");
    const Timing toMemory = Median(bytesTimes);
    std::printf("%-46s %7.3f %7.3f\n", "write to memory only", toMemory.wall, toMemory.cpu);
    std::printf("peak memory while reading (largest): %.1f MB, limit %.1f MB (1.5x file) %s\n", peak / 1e6,
                1.5 * fileSize / 1e6, peak <= 1.5 * fileSize ? "ok" : "OVER");
    std::printf("written file equals the generated one: %s\n", sameBytes ? "yes" : "NO");
    if (!options.keep)
        fs::remove_all(dir);
    return 0;
}
