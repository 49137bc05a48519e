// Showing a category of 200,000 entries in the entry list (the rows filled and the first
// rows painted) against reading those entries from their file. Medians of several runs.
//   bench_list_fill [entries] [runs]
#include "model/Library.h"
#include "model/LibraryFile.h"
#include "views/EntryTableModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// About 450 bytes of file per entry, like a library of documents with short notes.
void Generate(kvl::Library& library, int entries)
{
    library.name = u"Benchmark Library";
    auto* category = new kvl::Category;
    category->name = u"Everything";
    library.categories.InsertSorted(category);
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(1000000 + i).substr(1);
        auto* entry = new kvl::FileEntry;
        entry->name = kvl::TextFromUtf8("Report on subject " + n + ".pdf");
        entry->artist = kvl::TextFromUtf8("A. Author, B. Writer");
        entry->description = kvl::TextFromUtf8("Notes for entry " + n + ": keep for the archive");
        entry->location = kvl::TextFromUtf8("/home/reader/Documents/Archive/" + n.substr(0, 3) + "/");
        category->entries.InsertSorted(entry);
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Notes when the view's rows have been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool result = QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Paint)
            painted = true;
        return result;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;

    QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath(QStringLiteral("big.kvl")).toStdString();
    {
        kvl::Library library;
        Generate(library, entries);
        if (!kvl::WriteLibraryFile(path, library).ok)
            return 1;
    }
    const auto bytes = std::filesystem::file_size(path);
    std::printf("file: %d entries, %.1f MB, %.0f bytes per entry\n", entries, bytes / 1e6,
                double(bytes) / entries);

    std::vector<double> reads;
    for (int run = 0; run < runs; ++run) {
        kvl::Library library;
        QElapsedTimer timer;
        timer.start();
        const kvl::ReadResult result = kvl::ReadLibraryFile(path, library);
        reads.push_back(timer.nsecsElapsed() / 1e6);
        if (!result.taken || !library.categories.head)
            return 1;
    }

    kvl::Library library;
    kvl::ReadLibraryFile(path, library);
    kvl::Category* category = library.categories.head;

    EntryTableModel model;
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.setModel(&model);
    view.resize(900, 600);
    view.show();
    PaintWatch watch;
    view.viewport()->installEventFilter(&watch);
    while (!watch.painted)
        QApplication::processEvents();

    std::vector<double> fills, shows;
    for (int run = 0; run < runs; ++run) {
        model.ShowCategory(nullptr);
        watch.painted = false;
        while (!watch.painted)
            QApplication::processEvents();
        watch.painted = false;

        QElapsedTimer timer;
        timer.start();
        model.ShowCategory(category);
        fills.push_back(timer.nsecsElapsed() / 1e6);
        while (!watch.painted)
            QApplication::processEvents();
        shows.push_back(timer.nsecsElapsed() / 1e6);
        if (model.rowCount() != entries)
            return 1;
    }

    std::printf("(a) reading the file:                 %8.1f ms\n", Median(reads));
    std::printf("(b) showing the category, to painted: %8.1f ms  (of which ShowCategory %.1f ms)\n",
                Median(shows), Median(fills));
    std::printf("(b) <= (a): %s\n", Median(shows) <= Median(reads) ? "yes" : "no");
    return 0;
}
