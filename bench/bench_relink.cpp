// Relinking moved files ("Find in folder..." in the Locations pane): the new folders
// proposed for what a search found, and the dialog that offers them shown. Each case
// runs in a process of its own, so that its peak memory is its own.
//   bench_relink [runs]
// Cases: a library tree of 20,000 and of 50,000 files moved (every tenth file also
// found in a backup, every hundredth not found), and 40 entries named index.html
// against 249,500 folders holding an index.html.
#include "Stopwatch.h"

#include "dialogs/RelinkDialog.h"
#include "model/Relink.h"

#include <QApplication>
#include <QProcess>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Below a folder that does not exist: looks beyond the search find nothing, quickly.
const std::string kRoot = "/nonexistent-karvello-bench";

kvl::Text Folder(const std::string& folder)
{
    return kvl::TextFromUtf8(kRoot + folder);
}

double PeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A tree of `files` files in folders of 100 moved from old/lib to new/lib.
void MovedTree(int files, std::vector<kvl::RelinkChoice>& missing, kvl::FoundFiles& found)
{
    for (int i = 0; i < files; ++i) {
        const std::string name = "f" + std::to_string(i) + ".pdf";
        const std::string folder = "/d" + std::to_string(i / 100);
        missing.emplace_back(kvl::TextFromUtf8(name), Folder("/old/lib" + folder));
        if (i % 100 == 99)
            continue;
        std::vector<kvl::Text>& folders = found.folders[missing.back().name];
        folders.push_back(Folder("/new/lib" + folder));
        if (i % 10 == 5)
            folders.push_back(Folder("/backup" + folder));
    }
}

// 40 entries named index.html, in folders of their own, and 249,500 folders holding one.
void SameNames(std::vector<kvl::RelinkChoice>& missing, kvl::FoundFiles& found)
{
    for (int i = 0; i < 40; ++i)
        missing.emplace_back(u"index.html", Folder("/old/site" + std::to_string(i)));
    std::vector<kvl::Text>& folders = found.folders[u"index.html"];
    for (int i = 0; i < 249500; ++i)
        folders.push_back(Folder("/found/s" + std::to_string(i / 500) + "/p" + std::to_string(i)));
}

int RunCase(const char* which, int files)
{
    std::vector<kvl::RelinkChoice> missing;
    auto found = std::make_shared<kvl::FoundFiles>();
    if (std::strcmp(which, "moved") == 0)
        MovedTree(files, missing, *found);
    else
        SameNames(missing, *found);
    const std::size_t rows = missing.size();
    const double inputMb = PeakMb();

    const Stopwatch proposing;
    kvl::RelinkProposal choices = kvl::ProposeRelinks(std::move(missing), found);
    const double proposeMs = proposing.WallMs();
    const double proposeCpuMs = proposing.CpuMs();
    const double proposedMb = PeakMb();

    const Stopwatch showing;
    RelinkDialog dialog(std::move(choices), QStringLiteral("/found"), true);
    dialog.show();
    QApplication::processEvents();
    const double shownMs = showing.WallMs();
    std::printf("%s %d: proposals %.0f ms (processor %.0f ms), dialog shown %.0f ms; "
                "peak memory: input %.0f MB, after the proposals %.0f MB, dialog shown %.0f MB\n",
                which, int(rows), proposeMs, proposeCpuMs, shownMs, inputMb, proposedMb,
                PeakMb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--case") == 0)
        return RunCase(argv[2], std::atoi(argv[3]));
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    if (runs < 1)
        return 1;
    const struct {
        const char* which;
        int files;
    } cases[] = {{"moved", 20000}, {"moved", 50000}, {"same-name", 40}};
    for (const auto& c : cases) {
        for (int run = 0; run < runs; ++run) {
            if (QProcess::execute(QString::fromLocal8Bit(argv[0]),
                                  {QStringLiteral("--case"), QString::fromLatin1(c.which),
                                   QString::number(c.files)})
                != 0)
                return 1;
        }
    }
    return 0;
}
