/*
 * Most commands read a library through Open, which reports only a file that cannot be opened; the
 * helpers around it decide how much of a partial reading a command accepts. Commands that only
 * report go on with whatever was taken. Commands that save, merge or compare need the whole file,
 * because writing a library that was read only in part would drop the rest. Results map to
 * kExitOk, kExitIncomplete for partial readings or findings, and kExitError for failures. Merge
 * reads its three files at once, each on its own error stream, and passes on only the first failed
 * report.
 */
#include "cli/Commands.h"

#include "cli/AtomicFileStream.h"
#include "cli/BookmarkFile.h"
#include "cli/DuplicateReport.h"
#include "cli/LibraryCsv.h"
#include "cli/LibraryJson.h"
#include "cli/MergeReport.h"
#include "cli/Outline.h"
#include "cli/ReadingText.h"
#include "cli/SavingText.h"
#include "model/DuplicateFolding.h"
#include "model/Duplicates.h"
#include "model/Fingerprint.h"
#include "model/LibraryFile.h"
#include "model/Merge.h"
#include "model/OpenFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <future>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

namespace kvl::cli {
namespace {

// Reads `path` as the program opens it. False (reported) when it cannot be read at all.
bool Open(const std::string& path, Library& library, ReadResult& result, std::ostream& err)
{
    // Only CannotOpen counts as failure here: a reading that stopped early, or took nothing, still
    // returns true, and the caller decides from `result` what that means.
    result = ReadLibraryFile(std::filesystem::u8path(path), library);
    if (result.ending != ReadEnding::CannotOpen)
        return true;
    ReportError(err, path + ": " + ReadStopReason(result, path));
    return false;
}

// Reads `path` for a command that goes on with what of it was taken: kExitOk,
// or the exit status (reported, "nothing <done>") when nothing was.
int OpenTaken(const std::string& path, Library& library, ReadResult& result, const char* done, std::ostream& err)
{
    // Three outcomes: kExitError when the file cannot be opened, kExitIncomplete when it was
    // opened but nothing was taken, and kExitOk even for a partial reading, which the caller must
    // later report with ReportPartial.
    if (!Open(path, library, result, err))
        return kExitError;
    if (result.taken)
        return kExitOk;
    err << "karvello-cli: " << path << ": " << ReadStopText(result, path) << "; nothing " << done << '\n';
    return kExitIncomplete;
}

// Reads `path` for a command that saves it again: kExitOk when the whole file was
// read, else the exit status (reported, "nothing <done>"). Saving a library that was
// read only in part would lose the rest of it.
int OpenWhole(const std::string& path, Library& library, const char* done, std::ostream& err)
{
    ReadResult result;
    if (!Open(path, library, result, err))
        return kExitError;
    // Unlike OpenTaken, a reading that took something but stopped early is refused here with
    // kExitIncomplete.
    if (ReadCompletely(result))
        return kExitOk;
    err << "karvello-cli: " << path << ": " << ReadStopText(result, path) << "; nothing " << done << '\n';
    return kExitIncomplete;
}

// Reads `path` for a command that reports on what of it was taken, telling the
// reading's message. False (reported) when nothing was taken.
bool OpenToReport(const std::string& path, Library& library, std::ostream& err)
{
    ReadResult result;
    if (!Open(path, library, result, err))
        return false;
    if (!result.taken) {
        ReportError(err, path + ": " + ReadStopText(result, path));
        return false;
    }
    // A file that was taken can still carry a message from its reading, so it goes to `err` before
    // the report is written.
    if (const std::string message = ReadMessageText(result, path); !message.empty())
        err << "karvello-cli: " << message << '\n';
    return true;
}

std::string Kept(const Library& library) { return KeptText(library, Printable(library.name)); }

// After a command went on with what of `path` was taken: kExitOk when that was the
// whole file, else the exit status (reported, "<done> the library ...").
int ReportPartial(const std::string& path, const ReadResult& result, const Library& library, const char* done,
                  std::ostream& err)
{
    // This is called after the command has done its work, so kExitIncomplete here means the output
    // was written from a partial library.
    if (ReadCompletely(result))
        return kExitOk;
    err << "karvello-cli: " << path << ": " << ReadStopText(result, path) << "; " << done << ' ' << Kept(library) << '\n';
    return kExitIncomplete;
}

// Whether a reading of `path` for a command that needs all of it (a merge would
// lose the rest) took the whole file; if not, reported ("nothing <done>").
bool Whole(const std::string& path, const ReadResult& result, const char* done, std::ostream& err)
{
    // The result comes from a reading done elsewhere (the base fingerprint), so Open's CannotOpen
    // check is repeated here.
    if (result.ending == ReadEnding::CannotOpen) {
        ReportError(err, path + ": " + ReadStopReason(result, path));
        return false;
    }
    if (ReadCompletely(result))
        return true;
    err << "karvello-cli: " << path << ": " << ReadStopText(result, path) << "; nothing " << done << '\n';
    return false;
}

int Save(const std::string& path, const Library& library, std::ostream& err)
{
    const WriteResult written = WriteLibraryFile(std::filesystem::u8path(path), library);
    return written.ok ? kExitOk : ReportError(err, SaveErrorText(written.error));
}

// Reads the bookmark file at `path` piece by piece. Returns why it is not read,
// or an empty text.
std::string ReadBookmarkFile(const std::string& path, BookmarkFile& bookmarks)
{
    // The fclose deleter closes the file on every return path below.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFile(std::filesystem::u8path(path), "rb"), std::fclose);
    if (!file)
        return "cannot open \"" + path + "\": " + std::generic_category().message(errno);
    BookmarkReader reader(bookmarks);
    // 256 << 10 = 262144 bytes, so each piece is 256 KiB.
    std::vector<char> piece(std::size_t{256} << 10);
    // fread returns 0 at end of file or on a read error, and Feed returning false also stops the
    // loop; ferror then tells a read error apart from the end.
    while (const std::size_t got = std::fread(piece.data(), 1, piece.size(), file.get()))
        if (!reader.Feed({piece.data(), got}))
            break;
    if (std::ferror(file.get()))
        return "cannot read \"" + path + "\": " + std::generic_category().message(errno);
    // Finish gives the reader's own verdict: empty when the file was taken, otherwise why it was
    // not.
    return reader.Finish();
}

} // namespace

int ReportError(std::ostream& err, const std::string& message)
{
    err << "karvello-cli: " << message << '\n';
    return kExitError;
}

int Show(const std::string& path, bool json, std::ostream& out, std::ostream& err)
{
    Library library;
    ReadResult result;
    // The message is taken before the readable check because the JSON object is written even for a
    // file that cannot be opened, so a script always gets one.
    const bool readable = Open(path, library, result, err);
    const std::string message = ReadMessageText(result, path);
    if (json)
        WriteOpenedJson(out, result.taken, message, library);
    if (!readable)
        return kExitError;
    if (!json) {
        if (result.taken)
            WriteOutline(out, library);
        if (!message.empty())
            err << "karvello-cli: " << message << '\n';
        if (!result.taken)
            err << "karvello-cli: " << path << ": " << ReadStopText(result, path) << '\n';
    }
    // For Show, a partial reading that took something is kExitOk; only a file that was opened with
    // nothing taken gives kExitIncomplete.
    return result.taken ? kExitOk : kExitIncomplete;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err)
{
    Library library;
    ReadResult result;
    if (!Open(path, library, result, err))
        return kExitError;
    // Check writes its findings to `out`, because they are the command's data and not diagnostics.
    if (ReadCompletely(result)) {
        out << path << ": read completely: " << Kept(library) << '\n';
        return kExitOk;
    }
    out << path << ": " << ReadStopText(result, path) << '\n';
    const std::string message = ReadMessageText(result, path);
    if (!message.empty())
        out << "message: " << message << '\n';
    // Prints "kept: nothing" when the reading took nothing at all.
    out << "kept: " << (result.taken ? Kept(library) : "nothing") << '\n';
    return kExitIncomplete;
}

int Write(const std::string& path, std::istream& in, std::ostream& err)
{
    // Reads all of standard input into one string before parsing.
    const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Library library;
    try {
        // Only JsonInputError is turned into an exit code here; any other exception leaves this
        // function.
        LibraryFromJson(json, library);
    } catch (const JsonInputError& e) {
        return ReportError(err, std::string("standard input: ") + e.what());
    }
    // Saving happens only once the whole JSON has been parsed.
    return Save(path, library, err);
}

int Copy(const std::string& from, const std::string& to, std::ostream& err)
{
    Library library;
    ReadResult result;
    // Save comes before ReportPartial, so a partial file is still copied, but the exit code
    // becomes kExitIncomplete with a "saved the library ..." line.
    if (const int opened = OpenTaken(from, library, result, "saved", err); opened != kExitOk)
        return opened;
    if (const int saved = Save(to, library, err); saved != kExitOk)
        return saved;
    return ReportPartial(from, result, library, "saved", err);
}

int CheckLocations(const std::string& path, const LocationCheckOptions& options, bool json,
                   std::ostream& out, std::ostream& err)
{
    Library library;
    // Here a file that was opened with nothing taken gives kExitError, whereas Show gives
    // kExitIncomplete for it.
    if (!OpenToReport(path, library, err))
        return kExitError;
    const LocationReport report = CheckEntryLocations(library, options);
    if (json)
        WriteLocationReportJson(out, path, report);
    else
        WriteLocationReport(out, path, report);
    // A check that ran out of time counts as incomplete even when it found no problems.
    return report.problems.empty() && !report.timeRanOut ? kExitOk : kExitIncomplete;
}

int Duplicates(const std::string& path, bool contents, bool json, std::ostream& out, std::ostream& err)
{
    Library library;
    if (!OpenToReport(path, library, err))
        return kExitError;
    DuplicateOptions options;
    options.compareContents = contents;
    const DuplicateReport report = FindDuplicates(library, options);
    // Files that could not be compared go to `err`, which keeps the report on `out` to data alone.
    for (const UncomparedFile& file : report.uncompared)
        err << "karvello-cli: not compared: " << file.path.u8string() << ": " << UncomparedText(file) << '\n';
    if (json)
        WriteDuplicateReportJson(out, path, contents, report);
    else
        WriteDuplicateReport(out, path, report);
    return report.groups.empty() ? kExitOk : kExitIncomplete;
}

int Dedupe(const std::string& path, const std::string& output, std::ostream& out, std::ostream& err)
{
    Library library;
    if (const int opened = OpenWhole(path, library, "folded", err); opened != kExitOk)
        return opened;
    // Default options: entries are grouped without comparing file contents.
    const DuplicateReport report = FindDuplicates(library);
    std::size_t removed = 0;
    LibraryFoldEdits edits;
    for (const DuplicateGroup& group : report.groups) {
        // Each group keeps one entry. For example, groups of 3 and 2 entries give removed = 2 + 1
        // = 3.
        removed += group.entries.size() - 1;
        FoldGroup(group, edits);
    }
    const std::string& target = output.empty() ? path : output;
    // With no duplicates and no output named, the file is left untouched. With an output, it is
    // written even when unchanged, so that file always exists afterwards.
    if (!report.groups.empty() || !output.empty()) {
        if (const int saved = Save(target, library, err); saved != kExitOk)
            return saved;
    }
    out << path << ": " << Count(report.groups.size(), "group", "groups") << " of duplicates folded, "
        << Count(removed, "entry", "entries") << " removed";
    if (!output.empty())
        out << "; saved as " << output;
    out << '\n';
    return kExitOk;
}

int Import(const std::string& bookmarks, const std::string& to, bool merge, std::ostream& out,
           std::ostream& err)
{
    std::error_code ec;
    // With the error_code overload, a failed check gives false instead of throwing, so `to` is
    // then treated as a new library.
    const bool exists = std::filesystem::exists(std::filesystem::u8path(to), ec);
    if (exists && !merge)
        return ReportError(err, to + ": exists already; add to it with --merge");
    BookmarkFile file;
    // The bookmark file is read before the library, so a bad bookmark file stops the command
    // before anything is opened or saved.
    if (const std::string error = ReadBookmarkFile(bookmarks, file); !error.empty())
        return ReportError(err, bookmarks + ": " + error);

    Library library;
    if (exists) {
        if (const int opened = OpenWhole(to, library, "added", err); opened != kExitOk)
            return opened;
    } else {
        // A new library takes its name from the bookmark file's title.
        library.name = file.title;
    }
    const BookmarksAdded added = AddBookmarks(file, library);
    if (const int saved = Save(to, library, err); saved != kExitOk)
        return saved;

    out << bookmarks << ": " << Count(added.links, "link", "links") << " added to " << to << " ("
        << Count(added.newCategories, "new category", "new categories") << "), "
        << Count(added.duplicates, "duplicate", "duplicates") << " dropped\n";
    // Each "left out" or "merged" line is printed only when its count is not zero.
    if (file.withoutAddress)
        out << "left out: " << Count(file.withoutAddress, "link", "links") << " without an address\n";
    if (file.queries)
        out << "left out: " << Count(file.queries, "Firefox query", "Firefox queries") << " (place:)\n";
    if (file.tooDeep)
        out << "merged: " << Count(file.tooDeep, "folder", "folders") << " nested deeper than "
            << kMaxFolderDepth << " levels, into the folder at that level\n";
    return kExitOk;
}

int Merge(const std::string& base, const std::string& ours, const std::string& theirs, const MergeOptions& options,
          std::ostream& out, std::ostream& err)
{
    // The three files are read side by side; of the base only its fingerprint is made.
    std::ostringstream baseErr, theirsErr;
    // `print`, `other` and each error stream are written by only one task, and get() joins that
    // task before any of them is used.
    LibraryFingerprint print;
    // std::launch::async makes each reading run on its own thread instead of deferring it to
    // get().
    auto basePrint = std::async(std::launch::async, [&] {
        return Whole(base, ReadLibraryFingerprint(std::filesystem::u8path(base), print), "merged", baseErr);
    });
    Library other;
    auto theirsRead = std::async(std::launch::async, [&] { return OpenWhole(theirs, other, "merged", theirsErr) == kExitOk; });
    Library mine;
    std::ostringstream oursErr;
    const bool oursRead = OpenWhole(ours, mine, "merged", oursErr) == kExitOk;
    // Both tasks are joined here before any result is checked, so no thread still uses a local
    // when the function returns.
    const bool whole[] = {basePrint.get(), oursRead, theirsRead.get()};
    const std::ostringstream* reports[] = {&baseErr, &oursErr, &theirsErr};
    // Only the first failed reading, in the order base, ours, theirs, is reported. Any failure,
    // even a partial reading, gives kExitError, and nothing is written.
    for (std::size_t i = 0; i < 3; ++i)
        if (!whole[i]) {
            err << reports[i]->str();  // the first the command line names
            return kExitError;
        }
    const MergePlan plan = PlanMerge(print, mine, other);
    const std::string& target = options.output.empty() ? ours : options.output;
    if (options.json)
        WritePlanJson(out, plan, mine, true, options.dryRun ? std::string() : target);
    else if (options.dryRun)
        WriteChanges(out, plan, mine);
    // Conflicts go to `err` whether or not the merge is saved.
    WriteConflicts(err, plan);
    if (!options.dryRun) {
        // ApplyMerge changes `mine` in place; it is then saved over `ours` unless an output was
        // given.
        ApplyMerge(plan, mine);
        if (const int saved = Save(target, mine, err); saved != kExitOk)
            return saved;
    }
    // Conflicts give kExitIncomplete even after a successful save.
    return plan.conflicts.empty() ? kExitOk : kExitIncomplete;
}

int Diff(const std::string& from, const std::string& to, bool json, std::ostream& out, std::ostream& err)
{
    Library before;
    Library after;
    // The || stops early, so `to` is not read when `from` fails. Either failure gives kExitError,
    // even a partial reading.
    if (OpenWhole(from, before, "compared", err) != kExitOk || OpenWhole(to, after, "compared", err) != kExitOk)
        return kExitError;
    // Merged over itself, the first library takes every change the second one holds.
    const MergePlan plan = PlanMerge(LibraryFingerprint::Of(before), before, after);
    if (json)
        WritePlanJson(out, plan, before, false, {});
    else
        WriteChanges(out, plan, before);
    // Diff returns kExitOk whenever both files read whole, whether or not they differ.
    return kExitOk;
}

int Export(const std::string& path, ExportFormat format, bool raw, const std::string& output,
           std::ostream& out, std::ostream& err)
{
    std::error_code ec;
    // If `output` does not exist yet, equivalent() gives false with `ec` set, and the export goes
    // on.
    if (!output.empty() && std::filesystem::equivalent(std::filesystem::u8path(path), std::filesystem::u8path(output), ec))
        return ReportError(err, output + ": is the library itself; export it to another file");
    Library library;
    ReadResult result;
    if (const int opened = OpenTaken(path, library, result, "exported", err); opened != kExitOk)
        return opened;
    // One switch serves both targets: standard output, or the output file.
    const auto write = [&](std::ostream& target) {
        switch (format) {
        case ExportFormat::Html: WriteBookmarks(target, library); break;
        case ExportFormat::Csv: WriteLibraryCsv(target, library, raw); break;
        // `true` for taken holds here because OpenTaken has already refused a file with nothing
        // taken.
        case ExportFormat::Json: WriteOpenedJson(target, true, ReadMessageText(result, path), library); break;
        }
    };
    if (output.empty()) {
        write(out);
    } else {
        // The order is Open, write, Commit; a failure in Open or Commit gives kExitError with the
        // stream's error.
        AtomicFileStream file(std::filesystem::u8path(output));
        if (!file.Open())
            return ReportError(err, SaveErrorText(file.Error()));
        write(file);
        if (!file.Commit())
            return ReportError(err, SaveErrorText(file.Error()));
    }
    // The export is already written, so a partial reading now only turns the exit code into
    // kExitIncomplete.
    return ReportPartial(path, result, library, "exported", err);
}

} // namespace kvl::cli
