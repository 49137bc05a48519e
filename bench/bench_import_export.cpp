// Times karvello-cli importing a browser's bookmark file of 100,000 links and
// exporting a library of 200,000 entries to each format, as whole processes,
// each against karvello-cli copy of a library of the same size (what the import
// makes, and the library exported): the limit is twice the copy.
//
//   bench_import_export [--runs N] [--keep DIR]   medians of N runs (default 5)
#include "GeneratedLibrary.h"
#include "Timing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLinks = 100000;
constexpr int kExported = 200000;

// In the shape Chromium-based browsers write: 100 folders of 10 folders of 100
// links, with dates, an icon on every fourth link and a description on every third.
std::string MakeBookmarks()
{
    const std::string icon = "data:image/png;base64," + std::string(320, 'Q');
    std::string html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                       "<!-- This is an automatically generated file.\n     It will be read and overwritten.\n"
                       "     DO NOT EDIT! -->\n"
                       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                       "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n";
    char line[512];
    for (int link = 0; link < kLinks; ++link) {
        if (link % 1000 == 0) {
            std::snprintf(line, sizeof line,
                          "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\">Subject %03d</H3>\n"
                          "    <DL><p>\n", link / 1000);
            html += line;
        }
        if (link % 100 == 0) {
            std::snprintf(line, sizeof line,
                          "        <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\">Year %d</H3>\n"
                          "        <DL><p>\n", 2000 + link / 100 % 10);
            html += line;
        }
        std::snprintf(line, sizeof line,
                      "            <DT><A HREF=\"https://www.example.org/articles/%06d/yearly-figures?page=1&amp;"
                      "view=full\" ADD_DATE=\"%d\"",
                      link, 1700000000 + link);
        html += line;
        if (link % 4 == 0)
            html += " ICON=\"" + icon + "\"";
        std::snprintf(line, sizeof line, ">Article %06d on the yearly figures &amp; trends</A>\n", link);
        html += line;
        if (link % 3 == 0)
            html += "            <DD>Notes collected for the yearly review, kept for the archive\n";
        if (link % 100 == 99)
            html += "        </DL><p>\n";
        if (link % 1000 == 999)
            html += "    </DL><p>\n";
    }
    return html + "</DL><p>\n";
}

// Each run starts with nothing left to write back from the runs before it: the
// programs save with fsync, which would otherwise also wait for those.
Timing RunSynced(const std::vector<std::string>& args)
{
    sync();
    return Run(args);
}

double Megabytes(const fs::path& path) { return static_cast<double>(fs::file_size(path)) / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    const RunOptions options = ParseRunOptions(argc, argv, 5);
    const int runs = options.runs;
    const fs::path& dir = options.dir;
    const std::string cli = KARVELLO_CLI;
    const std::string bookmarks = dir / "bookmarks.html", imported = dir / "imported.kvl",
                      importedAgain = dir / "imported-again.kvl", large = dir / "large.kvl",
                      copied = dir / "copied.kvl";
    std::ofstream(bookmarks, std::ios::binary) << MakeBookmarks();
    fs::remove(imported);
    Run({cli, "import", bookmarks, imported});  // the library of the import's size
    if (!WriteGeneratedLibrary(large, kExported, 20)) {
        std::fprintf(stderr, "cannot write %s\n", large.c_str());
        return 1;
    }

    const char* formats[] = {"html", "csv", "json"};
    std::vector<Timing> importTimes, copyImportedTimes, copyLargeTimes, exportTimes[3];
    // The runs take turns, so that a busy moment of the machine touches all alike.
    for (int r = 0; r < runs; ++r) {
        fs::remove(importedAgain);
        importTimes.push_back(RunSynced({cli, "import", bookmarks, importedAgain}));
        copyImportedTimes.push_back(RunSynced({cli, "copy", imported, copied}));
        copyLargeTimes.push_back(RunSynced({cli, "copy", large, copied}));
        for (int f = 0; f < 3; ++f)
            exportTimes[f].push_back(RunSynced(
                {cli, "export", large, "--format", formats[f], "-o", dir / (std::string("large.") + formats[f])}));
    }

    std::printf("bookmark file: %.1f MB, %d links; its library %.1f MB\n", Megabytes(bookmarks), kLinks,
                Megabytes(imported));
    std::printf("exported library: %.1f MB, %d entries in 20 categories; html %.1f MB, csv %.1f MB, json %.1f MB\n",
                Megabytes(large), kExported, Megabytes(dir / "large.html"), Megabytes(dir / "large.csv"),
                Megabytes(dir / "large.json"));
    std::printf("whole karvello-cli processes, medians of %d runs\n", runs);
    std::printf("%-46s %7s %7s   %7s %7s\n", "seconds", "wall", "cpu", "limit", "cpu");
    const Timing copyImported = Median(copyImportedTimes), copyLarge = Median(copyLargeTimes);
    std::printf("%-46s %7.3f %7.3f\n", "copy, the imported library", copyImported.wall, copyImported.cpu);
    Report("import, 100,000 links", Median(importTimes), Times(copyImported, 2), "2x copy");
    std::printf("%-46s %7.3f %7.3f\n", "copy, 200,000 entries", copyLarge.wall, copyLarge.cpu);
    for (int f = 0; f < 3; ++f)
        Report((std::string("export --format ") + formats[f] + ", 200,000 entries").c_str(),
               Median(exportTimes[f]), Times(copyLarge, 2), "2x copy");
    if (!options.keep)
        fs::remove_all(dir);
    return 0;
}
