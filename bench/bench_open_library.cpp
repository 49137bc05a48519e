// Opening a library of 200,000 entries in a running Karvello: from the Open command
// in a window with a new library to the tree rebuilt with the library's categories
// and painted. Against reading the same file, and against `karvello-cli check` of
// it, a whole process, when that program is built. Medians of several runs.
//   bench_open_library [entries] [runs]
#include "GeneratedLibrary.h"
#include "IsolatedUser.h"
#include "Median.h"
#include "PaintWatch.h"
#include "TimeProcess.h"

#include "app/CChildFrame.h"
#include "app/CKarvelloApp.h"
#include "app/CMainFrame.h"
#include "model/LibraryFile.h"
#include "platform/CommandIds.h"
#include "platform/CommandRouter.h"
#include "platform/Seams.h"
#include "views/CKarvelloView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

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
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    if (!user.IsValid() || entries < kCategories || runs < 1)
        return 1;

    const QString file = user.FilePath(QStringLiteral("big.kvl"));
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

    // Reading and opening take turns, so that both find memory in the same state.
    std::vector<double> reads, opens;
    for (int run = 0; run < runs; ++run) {
        {
            kvl::Library library;
            QElapsedTimer timer;
            timer.start();
            const bool taken = kvl::ReadLibraryFile(file.toStdString(), library).taken;
            reads.push_back(timer.nsecsElapsed() / 1e6);
            if (!taken)
                return 1;
        }

        // Each opening goes into a window with a new library, as after starting the program.
        app.CloseAllDocuments();
        Settle();
        app.OnFileNew();
        CKarvelloView* tree = ActiveTree(app);
        if (!tree)
            return 1;
        PaintWatch(tree->viewport()).Wait();

        PaintWatch shown(tree->viewport(), [tree] {
            return tree->m_hRootItem && tree->m_hRootItem->childCount() == kCategories;
        });
        QElapsedTimer timer;
        timer.start();
        app.GetMainFrame()->GetRouter()->Execute(ID_FILE_OPEN);
        shown.Wait();
        opens.push_back(timer.nsecsElapsed() / 1e6);
    }
    app.ExitInstance();

    std::printf("(a) reading the file:                          %8.1f ms\n", Median(reads));
    std::printf("(b) opening it in the window, to painted:      %8.1f ms  (b)/(a) %.2f\n",
                Median(opens), Median(opens) / Median(reads));
#ifdef KARVELLO_CLI
    std::vector<double> checks;
    for (int run = 0; run < runs; ++run) {
        checks.push_back(TimeProcess(QStringLiteral(KARVELLO_CLI), {QStringLiteral("check"), file},
                                     user.Environment()));
        if (checks.back() < 0)
            return 1;
    }
    std::printf("(c) karvello-cli check, start to exit:         %8.1f ms  (b)/(c) %.2f\n",
                Median(checks), Median(opens) / Median(checks));
#endif
    return 0;
}
