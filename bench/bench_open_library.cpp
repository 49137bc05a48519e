// Opening a library of 200,000 entries in a running Karvello: from the Open command
// in a window with a new library to the tree rebuilt with the library's categories
// and painted. Against reading the same file, and against `karvello-cli check` of
// it, a whole process, when that program is built. Medians of several runs.
//   bench_open_library [entries] [runs] [file]
// With a file, the generated library is written there and kept.
#include "GeneratedLibrary.h"
#include "IsolatedUser.h"
#include "Median.h"
#include "PaintWatch.h"
#include "Stopwatch.h"
#include "TimeProcess.h"

#include "app/CChildFrame.h"
#include "app/CKarvelloApp.h"
#include "app/CMainFrame.h"
#include "model/LibraryFile.h"
#include "platform/ActionManager.h"
#include "platform/Seams.h"
#include "views/CKarvelloView.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kCategories = 20;

// The Open dialog picks the benchmark's file; nothing else may ask anything.
class OpeningSeams : public Seams {
public:
    QString file;
    MsgAnswer ShowMessage(QWidget*, const QString&, const QString& text, MsgKind) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(1);
    }
    QStringList ChooseFiles(QWidget*, const FileDialogRequest&) override { return {file}; }
};

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A library's many small records, once freed, wait in the allocator's lists in
// reverse order, and reading into them is slower than into the fresh memory of a
// program that has just started. Merged and handed back, both measured steps begin alike.
void ReleaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

CKarvelloView* ActiveTree(CKarvelloApp& app)
{
    auto* frame = qobject_cast<CChildFrame*>(app.GetMainFrame()->GetActiveFrame());
    return frame ? qobject_cast<CKarvelloView*>(frame->GetPane(0, 0)) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedUser user;
    user.Become();
    QApplication application(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 11;
    if (!user.IsValid() || entries < kCategories || runs < 1)
        return 1;

    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : user.FilePath(QStringLiteral("big.kvl"));
    if (!WriteGeneratedLibrary(file.toStdString(), entries, kCategories))
        return 1;
    std::printf("file: %d entries in %d categories, %.1f MB\n", entries, kCategories,
                QFileInfo(file).size() / 1e6);

    OpeningSeams seams;
    seams.file = file;
    InstallSeams(&seams);
    CKarvelloApp app(KarvelloAppPlaces{QString(), QString(), false});
    if (!app.InitInstance({}))
        return 1;

    // Reading and opening take turns, each after the last library was freed and its
    // memory handed back, so that both find memory as a program that has just started.
    std::vector<double> reads, opens, readsCpu, opensCpu;
    for (int run = 0; run < runs; ++run) {
        // Each opening goes into a window with a new library, as after starting the program.
        app.CloseAllDocuments();
        Settle();
        app.OnFileNew();
        CKarvelloView* tree = ActiveTree(app);
        if (!tree)
            return 1;
        PaintWatch(tree->viewport()).Wait();

        ReleaseFreedMemory();
        {
            kvl::Library library;
            const Stopwatch watch;
            const bool taken = kvl::ReadLibraryFile(file.toStdString(), library).taken;
            reads.push_back(watch.WallMs());
            readsCpu.push_back(watch.CpuMs());
            if (!taken)
                return 1;
        }

        PaintWatch shown(tree->viewport(), [tree] {
            return tree->m_hRootItem && tree->m_hRootItem->childCount() == kCategories;
        });
        ReleaseFreedMemory();
        const Stopwatch watch;
        app.GetMainFrame()->GetActions()->Execute(QStringLiteral("File.Open"));
        shown.Wait();
        opens.push_back(watch.WallMs());
        opensCpu.push_back(watch.CpuMs());
    }
    app.ExitInstance();

    std::printf("medians of %d runs          wall ms   processor ms\n", runs);
    std::printf("(a) reading the file:                %8.1f  %8.1f\n", Median(reads), Median(readsCpu));
    std::printf("(b) opening it in the window:        %8.1f  %8.1f   (b)/(a) %.2f wall, %.2f processor\n",
                Median(opens), Median(opensCpu), Median(opens) / Median(reads),
                Median(opensCpu) / Median(readsCpu));
#ifdef KARVELLO_CLI
    std::vector<double> checks, checksCpu;
    for (int run = 0; run < runs; ++run) {
        const ProcessTimes check = TimeProcess(QStringLiteral(KARVELLO_CLI),
                                               {QStringLiteral("check"), file}, user.Environment());
        if (!check.ok)
            return 1;
        checks.push_back(check.wallMs);
        checksCpu.push_back(check.cpuMs);
    }
    std::printf("(c) karvello-cli check, whole:       %8.1f  %8.1f   (b)/(c) %.2f wall, %.2f processor\n",
                Median(checks), Median(checksCpu), Median(opens) / Median(checks),
                Median(opensCpu) / Median(checksCpu));
#endif
    return 0;
}
