// Deleting a category of 100,000 entries through the document and undoing it,
// against the delete that destroyed the category outright; and the heap in use
// meanwhile, to show that the undo stack keeps the category taken out and no copy.
// Medians of several runs.
//   bench_undo_delete [entries] [runs]
#include "GeneratedLibrary.h"
#include "Median.h"
#include "Stopwatch.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "model/LibraryFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Bytes of the heap in use, blocks of their own (mmap) included; -1 where unknown.
double HeapInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// Bytes of the process's resident memory (the library's own blocks come straight
// from the system, outside the heap); -1 where unknown.
double Resident()
{
    std::ifstream statm("/proc/self/statm");
    double size = 0, pages = -1;
    if (!(statm >> size >> pages))
        return -1;
    return pages * double(sysconf(_SC_PAGESIZE));
}

struct Memory {
    double heap = 0;
    double resident = 0;
};

Memory InUse() { return {HeapInUse(), Resident()}; }

struct Run {
    double deleteMs = 0, deleteCpuMs = 0, undoMs = 0, undoCpuMs = 0, redoMs = 0, releaseMs = 0,
           destroyMs = 0;
    Memory before, deleted, undone, released;
};

// A document holding the library read from `path`, in the library's own memory.
bool Read(const std::filesystem::path& path, CKarvelloDoc& doc)
{
    return kvl::ReadCompletely(kvl::ReadLibraryFile(path, doc.m_library));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    if (entries < 1 || runs < 1)
        return 1;

    // Two categories of `entries` each: one is deleted, the other stays as it is.
    QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath(QStringLiteral("big.kvl")).toStdString();
    if (!WriteGeneratedLibrary(path, 2 * entries, 2))
        return 1;
    std::printf("library: 2 categories of %d entries, %.1f MB\n", entries,
                std::filesystem::file_size(path) / 1e6);

    std::vector<Run> done;
    for (int i = 0; i < runs; ++i) {
        Run run;
        {
            CKarvelloDoc doc;
            if (!Read(path, doc))
                return 1;
            const kvl::Text name = doc.m_library.categories.head->name;
            run.before = InUse();
            Stopwatch remove;
            doc.RemoveCategory(name);
            run.deleteMs = remove.WallMs();
            run.deleteCpuMs = remove.CpuMs();
            run.deleted = InUse();
            Stopwatch undo;
            doc.UndoStack()->undo();
            run.undoMs = undo.WallMs();
            run.undoCpuMs = undo.CpuMs();
            run.undone = InUse();
            if (doc.m_library.categories.Count() != 2 || doc.m_library.categories.head->entries.Count()
                                                             != std::size_t(entries))
                return 1;
            Stopwatch redo;
            doc.UndoStack()->redo();
            run.redoMs = redo.WallMs();
            // The stack lets go of the category: now its entries are destroyed.
            Stopwatch release;
            doc.UndoStack()->clear();
            run.releaseMs = release.WallMs();
            run.released = InUse();
        }
        {
            // The delete as it was before undo: the category destroyed at once.
            CKarvelloDoc doc;
            if (!Read(path, doc))
                return 1;
            const kvl::Text name = doc.m_library.categories.head->name;
            Stopwatch destroy;
            doc.m_library.categories.RemoveByName(name);
            run.destroyMs = destroy.WallMs();
        }
        done.push_back(run);
    }

    const auto median = [&done](double Run::*field) {
        std::vector<double> values;
        for (const Run& run : done)
            values.push_back(run.*field);
        return Median(values);
    };
    const double deleteMs = median(&Run::deleteMs);
    const double undoMs = median(&Run::undoMs);
    std::printf("medians of %d runs (wall, processor):\n", runs);
    std::printf("  delete, kept for undo      %10.4f ms  %8.3f ms\n", deleteMs, median(&Run::deleteCpuMs));
    std::printf("  undo of the delete         %10.4f ms  %8.3f ms\n", undoMs, median(&Run::undoCpuMs));
    std::printf("  redo                       %10.4f ms\n", median(&Run::redoMs));
    std::printf("  the stack letting go       %10.4f ms  (the entries destroyed)\n", median(&Run::releaseMs));
    std::printf("  delete destroying at once  %10.4f ms  (as before undo)\n", median(&Run::destroyMs));
    std::printf("undo / delete: %.2f (limit 2.00)\n", deleteMs > 0 ? undoMs / deleteMs : 0.0);
    const auto memory = [&done](Memory Run::*when, double Memory::*what) {
        std::vector<double> values;
        for (const Run& run : done)
            values.push_back((run.*when).*what - (run.before).*what);
        return Median(values);
    };
    std::printf("memory in use against before the delete: heap (glibc mallinfo2), resident (/proc/self/statm)\n");
    const auto read = [&done](double Memory::*what) {
        std::vector<double> values;
        for (const Run& run : done)
            values.push_back(run.before.*what);
        return Median(values);
    };
    std::printf("  library read          %12.0f %12.0f bytes\n", read(&Memory::heap), read(&Memory::resident));
    for (const auto& [label, when] : {std::pair{"after the delete     ", &Run::deleted},
                                      std::pair{"after the undo       ", &Run::undone},
                                      std::pair{"stack let go (redone)", &Run::released}})
        std::printf("  %s %+12.0f %+12.0f bytes\n", label, memory(when, &Memory::heap),
                    memory(when, &Memory::resident));
    return undoMs <= 2 * deleteMs ? 0 : 2;
}
