// Choosing an application look in a running Karvello with two libraries open: from
// the look's command to the main window repainted in it and nothing left to do.
//   bench_look_switch [runs] [library]
#include "IsolatedUser.h"
#include "Median.h"
#include "PaintWatch.h"
#include "Stopwatch.h"

#include "app/CKarvelloApp.h"
#include "app/CMainFrame.h"
#include "app/looks/LookScheme.h"
#include "platform/ActionManager.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const IsolatedUser user;
    user.Become();
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
    const QString library = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QStringLiteral(KARVELLO_SAMPLE_LIBRARY);
    if (!user.IsValid() || runs < 1)
        return 1;

    CKarvelloApp app(KarvelloAppPlaces{QString(), user.FilePath(QStringLiteral("recovery")), false});
    if (!app.InitInstance({library}))
        return 1;
    app.OnFileNew();  // the second library
    CMainFrame* frame = app.GetMainFrame();
    PaintWatch painted(frame);
    painted.Wait();
    QApplication::processEvents();

    // Every look in turn, so that each switch changes what is drawn.
    std::vector<double> wall, cpu, slowest;
    std::vector<std::vector<double>> perLook(LookSchemes().size());
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < LookSchemes().size(); ++i) {
            painted.Reset();
            const Stopwatch watch;
            frame->OnApplicationLook(LookSchemes().at(i).id);
            painted.Wait();
            QApplication::processEvents();  // whatever the change left queued
            wall.push_back(watch.WallMs());
            cpu.push_back(watch.CpuMs());
            perLook[i].push_back(watch.WallMs());
        }
    }
    app.ExitInstance();

    std::printf("choosing a look, two libraries open: medians of %d runs of each look\n", runs);
    for (int i = 0; i < LookSchemes().size(); ++i)
        std::printf("  %-20s %7.1f ms\n", LookSchemes().at(i).key, Median(perLook[i]));
    std::printf("all looks: %.1f ms wall, %.1f ms processor (median); slowest switch %.1f ms\n",
                Median(wall), Median(cpu), *std::max_element(wall.begin(), wall.end()));
    return 0;
}
