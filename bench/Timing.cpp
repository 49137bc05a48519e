/*
 * Timing helpers for POSIX. Measure brackets a callable with the steady clock and this process's
 * own resource usage. Run spawns a program with posix_spawn, sends its standard output to a file
 * and reaps it with wait4, which gives the child's CPU time and peak resident size. Median and
 * Times combine results, and Report prints one row per result. Run ends the whole program if the
 * child cannot start or fails.
 */
#include "Timing.h"

#include "Median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double CpuSeconds(const rusage& usage)
{
    // Seconds and microseconds are summed separately; a microsecond sum above 1e6 is still right
    // after the division.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double CpuSecondsSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return CpuSeconds(usage);
}

} // namespace

RunOptions ParseRunOptions(int argc, char** argv, int defaultRuns)
{
    RunOptions options{defaultRuns, {}};
    // Reads options in name and value pairs. A trailing lone argument and unknown names, with
    // their values, are skipped.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            options.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--keep") == 0)
            options.dir = argv[i + 1];
    }
    options.keep = !options.dir.empty();
    if (!options.keep)
        options.dir = std::filesystem::temp_directory_path() / ("karvello-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(options.dir);
    return options;
}

Timing Measure(const std::function<void()>& work)
{
    const double cpu = CpuSecondsSoFar();
    const auto start = std::chrono::steady_clock::now();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), CpuSecondsSoFar() - cpu};
}

Timing Run(const std::vector<std::string>& args, const std::string& output, char* const* environment)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is opened in the child, creating or truncating `output`.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment ? environment : environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status;
    rusage usage{};
    // wait4 returns resource usage for this child alone.
    wait4(pid, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    // ru_maxrss is taken as kilobytes, Linux's unit, and converted to bytes.
    return {wall, CpuSeconds(usage), static_cast<double>(usage.ru_maxrss) * 1024.0};
}

Timing Median(const std::vector<Timing>& timings)
{
    std::vector<double> walls, cpus;
    Timing median;
    for (const Timing& t : timings) {
        walls.push_back(t.wall);
        cpus.push_back(t.cpu);
        // Peak is the maximum over runs, not a median.
        median.peak = std::max(median.peak, t.peak);
    }
    // The median wall and CPU times may come from different runs.
    median.wall = Median(walls);
    median.cpu = Median(cpus);
    return median;
}

// Only the times are scaled; peak memory passes through.
Timing Times(Timing t, double factor) { return {t.wall * factor, t.cpu * factor, t.peak}; }

void Report(const char* what, Timing t, Timing limit, const char* against)
{
    // "ok" needs both wall and CPU within their limits.
    std::printf("%-46s %7.3f %7.3f   %7.3f %7.3f  %-11s %s\n", what, t.wall, t.cpu, limit.wall, limit.cpu, against,
                t.wall <= limit.wall && t.cpu <= limit.cpu ? "ok" : "OVER");
}
