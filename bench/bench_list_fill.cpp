// Showing a category of 200,000 entries in the entry list (the rows filled and the first
// rows painted) against reading those entries from their file. Medians of several runs.
//   bench_list_fill [entries] [runs]
#include "GeneratedLibrary.h"
#include "Median.h"
#include "PaintWatch.h"
#include "Stopwatch.h"

#include "model/Library.h"
#include "model/LibraryFile.h"
#include "views/CKVLListView.h"
#include "views/EntryTableModel.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    if (entries < 1 || runs < 1)
        return 1;

    QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath(QStringLiteral("big.kvl")).toStdString();
    if (!WriteGeneratedLibrary(path, entries, 1))
        return 1;
    const auto bytes = std::filesystem::file_size(path);
    std::printf("file: %d entries, %.1f MB, %.0f bytes per entry\n", entries, bytes / 1e6,
                double(bytes) / entries);

    // Every reading gets memory of its own, as in a program that has just started:
    // reading into memory freed by an earlier one is slower and would flatter the list.
    std::vector<double> reads, readsCpu;
    std::vector<std::unique_ptr<kvl::Library>> libraries;
    for (int run = 0; run < runs; ++run) {
        libraries.push_back(std::make_unique<kvl::Library>());
        const Stopwatch watch;
        const kvl::ReadResult result = kvl::ReadLibraryFile(path, *libraries.back());
        reads.push_back(watch.WallMs());
        readsCpu.push_back(watch.CpuMs());
        if (!result.taken || !libraries.back()->categories.head)
            return 1;
    }
    kvl::Category* category = libraries.back()->categories.head;

    // The program's list pane, on its own.
    CKVLListView view(nullptr);
    view.OnInitialUpdate();
    view.resize(900, 600);
    view.show();
    PaintWatch watch(view.viewport());
    watch.Wait();

    std::vector<double> fills, shows, showsCpu;
    for (int run = 0; run < runs; ++run) {
        view.ShowCategory(nullptr);
        watch.Reset();
        watch.Wait();
        watch.Reset();

        const Stopwatch stopwatch;
        view.ShowCategory(category);
        fills.push_back(stopwatch.WallMs());
        watch.Wait();
        shows.push_back(stopwatch.WallMs());
        showsCpu.push_back(stopwatch.CpuMs());
        if (view.GetRows()->rowCount() != entries)
            return 1;
    }

    std::printf("medians of %d runs                     wall ms   processor ms\n", runs);
    std::printf("(a) reading the file:                 %8.1f  %8.1f\n", Median(reads), Median(readsCpu));
    std::printf("(b) showing the category, to painted: %8.1f  %8.1f   (ShowCategory alone %.1f wall)\n",
                Median(shows), Median(showsCpu), Median(fills));
    std::printf("(b)/(a): %.2f wall, %.2f processor\n", Median(shows) / Median(reads),
                Median(showsCpu) / Median(readsCpu));
    return 0;
}
