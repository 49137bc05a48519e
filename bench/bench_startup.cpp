// Karvello's start-up on a library against a bare Qt main window's, and against the
// same widgets as Karvello's window without Karvello; and Karvello in German
// (LANGUAGE=de, its translation and Qt's loaded) against it in English: each program a fresh process,
// run until its main window is first painted. Timed from the start to the window shown
// (its first paint done), and as a whole process from start to exit.
// All run as the same made-up user, without a screen unless QT_QPA_PLATFORM says
// otherwise, taking turns. Medians of several runs.
//   bench_startup [runs] [library]
// Without a library: examples/sample.kvl of the source tree, or a small made-up one.
#include "GeneratedLibrary.h"
#include "IsolatedUser.h"
#include "Median.h"
#include "TimeProcess.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
    IsolatedUser user;
    if (!user.IsValid() || runs < 1)
        return 1;

    QString library = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(KARVELLO_SAMPLE_LIBRARY);
    if (argc <= 2 && !QFileInfo::exists(library)) {
        library = user.FilePath(QStringLiteral("sample.kvl"));
        if (!WriteGeneratedLibrary(library.toStdString(), 20, 4))
            return 1;
    }
    std::printf("library: %s (%lld bytes)\n", qPrintable(library), QFileInfo(library).size());

    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const struct {
        const char* title;
        QString program;
        QStringList arguments;
        const char* language;  // LANGUAGE; none: English
    } programs[] = {
        {"bare Qt main window", folder + QStringLiteral("bare_window"), {}, nullptr},
        {"the same widgets without Karvello", folder + QStringLiteral("same_widgets_window"), {}, nullptr},
        {"karvello on the library", folder + QStringLiteral("karvello_until_shown"), {library}, nullptr},
        {"karvello on the library in German", folder + QStringLiteral("karvello_until_shown"), {library}, "de"},
    };
    constexpr int kPrograms = 4;
    constexpr int kEnglish = 2;
    QProcessEnvironment environments[kPrograms];
    for (int p = 0; p < kPrograms; ++p) {
        environments[p] = user.Environment();
        environments[p].remove(QStringLiteral("LANGUAGE"));
        if (programs[p].language)
            environments[p].insert(QStringLiteral("LANGUAGE"), QLatin1String(programs[p].language));
    }

    // The first rounds fill caches and register the file type (whose database tools
    // then run for a moment): not counted.
    std::vector<double> shown[kPrograms], wall[kPrograms], cpu[kPrograms];
    std::vector<double> shownRatio[kPrograms], wallRatio[kPrograms], cpuRatio[kPrograms];
    std::vector<double> germanShown, germanCpu;  // ratios to English
    for (int round = -3; round < runs; ++round) {
        ProcessTimes took[kPrograms];
        for (int p = 0; p < kPrograms; ++p) {
            took[p] = TimeProcess(programs[p].program, programs[p].arguments, environments[p]);
            if (!took[p].ok || took[p].shownMs <= 0) {
                std::fprintf(stderr, "%s: failed to start, to show its window or to end by itself\n", programs[p].title);
                return 1;
            }
        }
        for (int p = 0; round >= 0 && p < kPrograms; ++p) {
            shown[p].push_back(took[p].shownMs);
            wall[p].push_back(took[p].wallMs);
            cpu[p].push_back(took[p].cpuMs);
            shownRatio[p].push_back(took[p].shownMs / took[0].shownMs);
            wallRatio[p].push_back(took[p].wallMs / took[0].wallMs);
            cpuRatio[p].push_back(took[p].cpuMs / took[0].cpuMs);
        }
        if (round >= 0) {
            germanShown.push_back(took[kPrograms - 1].shownMs / took[kEnglish].shownMs);
            germanCpu.push_back(took[kPrograms - 1].cpuMs / took[kEnglish].cpuMs);
        }
    }
    std::printf("medians of %d runs taking turns; ratios to the bare window are medians of the\n"
                "rounds' ratios\n", runs);
    std::printf("  %-34s %-16s %s\n", "", "start to shown", "start to exit (whole process)");
    std::printf("  %-34s %8s %6s   %8s %8s %12s\n", "", "wall ms", "ratio", "wall ms", "cpu ms", "ratio w / c");
    for (int p = 0; p < kPrograms; ++p)
        std::printf("  %-34s %8.1f %6.2f   %8.1f %8.1f %6.2f %5.2f\n", programs[p].title,
                    Median(shown[p]), Median(shownRatio[p]), Median(wall[p]), Median(cpu[p]),
                    Median(wallRatio[p]), Median(cpuRatio[p]));
    std::printf("German against English (medians of the rounds' ratios): start to shown %.3f, cpu %.3f"
                " (limit 1.05)\n", Median(germanShown), Median(germanCpu));
    return 0;
}
