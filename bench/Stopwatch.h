#pragma once
// The wall time and the processor time of one measured step. On a busy machine the
// wall time also holds the waits for a free processor; the processor time does not.
#include <QElapsedTimer>

#include <ctime>

class Stopwatch {
public:
    Stopwatch() : m_cpu(std::clock()) { m_wall.start(); }

    double WallMs() const { return m_wall.nsecsElapsed() / 1e6; }
    // Of every thread of the process.
    double CpuMs() const { return double(std::clock() - m_cpu) * 1000.0 / CLOCKS_PER_SEC; }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu;
};
