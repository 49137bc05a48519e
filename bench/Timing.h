#pragma once
// Timings for the benchmark programs without Qt (POSIX): wall-clock and CPU
// seconds of a step in this process or of a whole program (with its peak
// memory), medians of several runs, and a row that sets a time against its limit.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The options of the programs: --runs N (medians of N runs) and --keep DIR (the
// files are made there and kept; otherwise in a temporary folder, removed at the end).
struct RunOptions {
    int runs;
    std::filesystem::path dir;  // created
    bool keep = false;
};
RunOptions ParseRunOptions(int argc, char** argv, int defaultRuns);

struct Timing {
    double wall = 0;
    double cpu = 0;
    double peak = 0;  // bytes, the largest resident size of a whole program
};

// Runs `work` in this process.
Timing Measure(const std::function<void()>& work);

// Runs a program with fixed arguments (no shell) in `environment` (null: this
// program's), its standard output going to `output`; gives its wall-clock time,
// the CPU time it used and its peak memory. Ends this program when that one
// cannot be started or fails.
Timing Run(const std::vector<std::string>& args, const std::string& output = "/dev/null",
           char* const* environment = nullptr);

// The middle wall time and the middle CPU time (of different runs, each alone),
// and the largest peak memory.
Timing Median(const std::vector<Timing>& timings);

Timing Times(Timing t, double factor);

// "what  wall cpu   limit-wall limit-cpu  against  ok|OVER"
void Report(const char* what, Timing t, Timing limit, const char* against);
