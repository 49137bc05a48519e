// Typing into the Find pane over a library of 200,000 entries in 20 categories: from
// each keystroke to the result rows updated, and to them painted. Typing on narrows
// the last results; Backspace widens, so each of those searches the whole library.
// Medians and the slowest keystroke of several runs.
//   bench_find [entries] [runs]
#include "GeneratedLibrary.h"
#include "Median.h"
#include "PaintWatch.h"
#include "Stopwatch.h"

#include "doc/CKarvelloDoc.h"
#include "views/FindPane.h"
#include "views/FindResultsModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr double kLimitMs = 30;

struct Keystrokes {
    std::vector<double> updated;  // ms from the key to the rows
    std::vector<double> painted;  // ms from the key to the rows painted
    std::vector<double> cpu;
};

void Press(QWidget* field, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// Types `text` a character at a time, then takes it back with Backspace.
void TypeAndErase(FindPane& pane, PaintWatch& watch, const QString& text, Keystrokes& typed,
                  Keystrokes& erased)
{
    auto stroke = [&](Keystrokes& into, Qt::Key key, const QString& chars) {
        watch.Reset();
        const Stopwatch stopwatch;
        Press(pane.Field(), key, chars);
        into.updated.push_back(stopwatch.WallMs());
        watch.Wait();
        into.painted.push_back(stopwatch.WallMs());
        into.cpu.push_back(stopwatch.CpuMs());
    };
    for (const QChar c : text)
        stroke(typed, Qt::Key_unknown, QString(c));
    for (qsizetype i = 0; i < text.size(); ++i)
        stroke(erased, Qt::Key_Backspace, QString());
}

void Print(const char* what, const Keystrokes& k)
{
    // On a busy machine the wall time also holds waits for a processor: the slowest
    // keystroke is given in both.
    const double slowest = *std::max_element(k.painted.begin(), k.painted.end());
    const double slowestCpu = *std::max_element(k.cpu.begin(), k.cpu.end());
    std::printf("%-34s %7.1f %7.1f %7.1f %7.1f %7.1f   %s\n", what, Median(k.updated),
                Median(k.painted), Median(k.cpu), slowest, slowestCpu,
                slowest <= kLimitMs ? "ok" : slowestCpu <= kLimitMs ? "ok (processor)" : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (entries < 1 || runs < 1)
        return 1;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.kvl"));
    if (!WriteGeneratedLibrary(path.toStdString(), entries, 20))
        return 1;
    CKarvelloDoc document;
    if (!document.OnOpenDocument(path))
        return 1;
    std::printf("library: %d entries in 20 categories, %.1f MB file\n", entries,
                std::filesystem::file_size(path.toStdString()) / 1e6);

    FindPane pane;
    pane.resize(900, 400);
    pane.show();
    pane.SetDocument(&document);
    // The field shows every keystroke; the rows changed by it are painted in the same pass.
    PaintWatch watch(pane.Field());
    watch.Wait();

    // Words the generated entries hold (in names, authors, descriptions, locations),
    // one that no entry holds, and one typed with accents and capitals.
    const QString typings[] = {QStringLiteral("report 01234"), QStringLiteral("figures anna"),
                               QStringLiteral("example.org/r/19"), QStringLiteral("zebra"),
                               QStringLiteral("LÍNDQVÏST")};
    std::printf("ms per keystroke, medians of %d runs    updated painted     cpu  slowest: wall    cpu\n",
                runs);
    for (const QString& typing : typings) {
        Keystrokes typed, erased;
        for (int run = 0; run < runs; ++run)
            TypeAndErase(pane, watch, typing, typed, erased);
        const QByteArray name = typing.toUtf8();
        Print(("typing \"" + name + "\"").constData(), typed);
        Print(("erasing \"" + name + "\"").constData(), erased);
    }
    return 0;
}
