// Moving 100,000 selected entries to another category holding as many, in a
// running Karvello, the ways a user does it: Cut in the list (every row selected)
// (nothing leaves yet) and Paste on the other category in the tree (the move),
// undone; and the document's move of the same entries, the edit a drop makes, undone. Each step is timed from
// its command to the window painted with the result: the window answers nothing
// else meanwhile, so the longest step is also the longest the window is busy.
// Medians of several runs.
//   bench_move_entries [entries] [runs]
#include "GeneratedLibrary.h"
#include "IsolatedUser.h"
#include "Median.h"
#include "PaintWatch.h"
#include "Stopwatch.h"

#include "app/CChildFrame.h"
#include "app/CKarvelloApp.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"
#include "platform/Seams.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Nothing may ask anything.
class SilentSeams : public Seams {
public:
    MsgAnswer ShowMessage(QWidget*, const QString&, const QString& text, MsgKind) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(1);
    }
};

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Timing {
    std::vector<double> wall, cpu;
};

// Times `step` from its start to the list painted afterwards.
void Time(Timing& timing, QWidget* painted, const std::function<void()>& step)
{
    PaintWatch watch(painted);
    const Stopwatch stopwatch;
    step();
    painted->update();
    watch.Wait();
    timing.wall.push_back(stopwatch.WallMs());
    timing.cpu.push_back(stopwatch.CpuMs());
}

bool Check(bool holds, const char* what)
{
    if (!holds)
        std::fprintf(stderr, "wrong result: %s\n", what);
    return holds;
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedUser user;
    user.Become();
    QApplication application(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (!user.IsValid() || entries < 1 || runs < 1)
        return 1;

    // Two categories of `entries` each, their entries dealt in turn.
    const QString file = user.FilePath(QStringLiteral("big.kvl"));
    if (!WriteGeneratedLibrary(file.toStdString(), 2 * entries, 2))
        return 1;
    std::printf("library: 2 categories of %d entries, %.1f MB\n", entries, QFileInfo(file).size() / 1e6);

    SilentSeams seams;
    InstallSeams(&seams);
    CKarvelloApp app(KarvelloAppPlaces{QString(), QString(), false});
    if (!app.InitInstance({}) || !app.OpenDocumentFile(file))
        return 1;
    Settle();
    CMainFrame* frame = app.GetMainFrame();
    // The commands act on the focused pane of the active window.
    frame->activateWindow();
    for (QDeadlineTimer deadline(5000); QApplication::activeWindow() != frame && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (QApplication::activeWindow() != frame)
        return 1;
    auto* child = qobject_cast<CChildFrame*>(frame->GetActiveFrame());
    auto* tree = qobject_cast<CKarvelloView*>(child->GetPane(0, 0));
    auto* list = qobject_cast<CKVLListView*>(child->GetPane(0, 1));
    CKarvelloDoc* document = tree->GetDocument();
    kvl::Category* from = document->m_library.categories.head;
    kvl::Category* to = from->next;
    ActionManager* actions = frame->GetActions();
    const auto run = [actions](const char* id) { return actions->Execute(QLatin1String(id)); };
    // Every row of `from` selected in the list, which has the focus.
    const auto selectAll = [&] {
        tree->SelectCategory(from);
        list->setFocus();
        list->selectAll();  // what Ctrl+A does
        Settle();
    };
    const auto holds = [&](std::size_t inFrom, std::size_t inTo) {
        return from->entries.Count() == inFrom && to->entries.Count() == inTo;
    };
    const std::size_t n = std::size_t(entries);

    std::map<std::string, Timing> timings;
    const char* const steps[] = {"Cut (list, all rows)", "Paste (tree, other category)", "Undo of the Paste",
                                 "Move (document edit)", "Undo of the Move",             "Redo of the Move"};
    for (int i = 0; i < runs; ++i) {
        selectAll();
        if (!Check(list->GetRows()->rowCount() == entries, "all rows shown"))
            return 1;
        Time(timings[steps[0]], list, [&] { run("Edit.Cut"); });
        if (!Check(holds(n, n) && list->GetRows()->rowCount() == entries, "cut"))
            return 1;
        // The other category chosen with the keys, as a user without a mouse does.
        tree->setFocus();
        tree->setCurrentItem(tree->m_hRootItem->child(1));
        Settle();
        Time(timings[steps[1]], list, [&] { run("Edit.Paste"); });
        if (!Check(holds(0, 2 * n) && list->GetRows()->rowCount() == 2 * entries, "paste"))
            return 1;
        Time(timings[steps[2]], list, [&] { run("Edit.Undo"); });
        if (!Check(holds(n, n), "undone"))
            return 1;

        selectAll();
        Time(timings[steps[3]], list, [&] {
            std::vector<kvl::FileEntry*> selected;
            for (const QModelIndex& row : list->selectionModel()->selectedRows())
                selected.push_back(list->GetRows()->entry(row.row()));
            document->MoveEntries(from, selected, to);
        });
        if (!Check(holds(0, 2 * n) && list->GetRows()->rowCount() == 0, "moved"))
            return 1;
        Time(timings[steps[4]], list, [&] { run("Edit.Undo"); });
        if (!Check(holds(n, n) && list->GetRows()->rowCount() == entries, "move undone"))
            return 1;
        Time(timings[steps[5]], list, [&] { run("Edit.Redo"); });
        Time(timings[steps[4]], list, [&] { run("Edit.Undo"); });
        document->UndoStack()->clear();
        Settle();
    }

    std::printf("medians of %d runs, to the list painted   wall ms  processor ms\n", runs);
    double longest = 0;
    for (const char* step : steps) {
        const Timing& t = timings[step];
        std::printf("  %-30s %10.1f %10.1f\n", step, Median(t.wall), Median(t.cpu));
        longest = std::max(longest, Median(t.wall));
    }
    const double userMove = Median(timings[steps[0]].wall) + Median(timings[steps[1]].wall);
    std::printf("Cut + Paste: %.1f ms; the document's move: %.1f ms; limit 1000 ms each\n", userMove,
                Median(timings[steps[3]].wall));
    std::printf("longest step (the window busy): %.1f ms\n", longest);
    app.ExitInstance();
    return userMove <= 1000 && Median(timings[steps[3]].wall) <= 1000 ? 0 : 2;
}
