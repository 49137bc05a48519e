// Checking every entry of a library of 200,000 entries for its file (the Locations
// pane's check, without hyperlinks): the time the GUI thread spends starting it, the
// whole check, and the longest the event loop waited meanwhile (how responsive the
// window stays). Medians of several runs.
//   bench_location_check [entries] [runs]
#include "GeneratedLibrary.h"
#include "Median.h"
#include "Stopwatch.h"

#include "model/Library.h"
#include "views/LocationCheckRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    if (entries < 1 || runs < 1)
        return 1;
    kvl::Library library;
    GenerateLibrary(library, entries, 20);

    std::vector<double> starts, wholes, stalls;
    int found = 0;
    for (int run = 0; run < runs; ++run) {
        LocationCheckRun check;
        found = 0;
        QObject::connect(&check, &LocationCheckRun::found, [&found](const QList<LocationFinding>& f) {
            found += f.size();
        });
        QEventLoop loop;
        QObject::connect(&check, &LocationCheckRun::finished, &loop, &QEventLoop::quit);
        // A timer every millisecond: the longest gap between its ticks is the longest
        // the window would not have answered.
        QElapsedTimer sinceTick;
        double stall = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            stall = std::max(stall, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.start();
        });
        const Stopwatch whole;
        check.Start(library, nullptr, false, LinkCheckLimits());
        starts.push_back(whole.WallMs());
        sinceTick.start();
        tick.start(1);
        if (check.IsRunning())
            loop.exec();
        wholes.push_back(whole.WallMs());
        stalls.push_back(stall);
    }
    std::printf("library: %d entries in 20 categories, %d files not found\n", entries, found);
    std::printf("medians of %d runs (ms): starting (GUI thread) %.1f, whole check %.1f, "
                "longest wait of the event loop %.1f\n",
                runs, Median(starts), Median(wholes), Median(stalls));
    return 0;
}
