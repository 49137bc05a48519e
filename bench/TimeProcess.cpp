/*
 * Runs one program to completion and times it from outside. Standard error is discarded, and the
 * run may take up to 60 seconds. Wall time counts from just before start, and CPU time is the
 * growth in the reaped-children usage. A "shown <ns>" steady-clock stamp in standard output
 * becomes shownMs. On timeout the child is killed and an all-default ProcessTimes (ok false,
 * zeros) is returned.
 */
#include "TimeProcess.h"

#include <QProcess>

#include <chrono>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// Processor time of the children this process has waited for, in ms.
double ChildrenCpuMs()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // For example, 1 s and 250000 µs give 1250 ms.
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
#else
    return 0;
#endif
}

} // namespace

ProcessTimes TimeProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    // The child's CPU time is the difference around the run; any other child reaped in between
    // would also be counted.
    const double cpuBefore = ChildrenCpuMs();
    const auto started = std::chrono::steady_clock::now();
    process.start(program, arguments);
    ProcessTimes times;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return times;
    }
    const auto milliseconds = [started](std::chrono::steady_clock::time_point end) {
        return std::chrono::duration<double, std::milli>(end - started).count();
    };
    times.wallMs = milliseconds(std::chrono::steady_clock::now());
    times.cpuMs = ChildrenCpuMs() - cpuBefore;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("shown ")) {
            // The stamp is a time_since_epoch of the same steady clock, so it can be subtracted
            // from `started`. With several lines, the last one wins.
            const std::chrono::steady_clock::time_point shown{std::chrono::nanoseconds(line.mid(6).toLongLong())};
            times.shownMs = milliseconds(shown);
        }
    }
    // A crash or non-zero exit keeps the times but clears ok.
    times.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return times;
}
