#include "TimeProcess.h"

#include <QElapsedTimer>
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
    const double cpuBefore = ChildrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    const auto started = std::chrono::steady_clock::now();
    process.start(program, arguments);
    ProcessTimes times;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return times;
    }
    times.wallMs = timer.nsecsElapsed() / 1e6;
    times.cpuMs = ChildrenCpuMs() - cpuBefore;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("shown ")) {
            const std::chrono::steady_clock::time_point shown{std::chrono::nanoseconds(line.mid(6).toLongLong())};
            times.shownMs = std::chrono::duration<double, std::milli>(shown - started).count();
        }
    }
    times.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return times;
}
