#pragma once
// The commands of karvello-cli. Each takes its operands and streams and returns
// the exit code.
#include "cli/LocationCheck.h"

#include <iosfwd>
#include <string>

namespace kvl::cli {

enum ExitCode {
    kExitOk = 0,
    kExitIncomplete = 1,  // the file was not opened, or not read to its end; merge: conflicts
    kExitError = 2,       // wrong usage, unreadable file, bad JSON, failed write
};

// Writes "karvello-cli: <message>" as one line to `err`; returns kExitError.
int ReportError(std::ostream& err, const std::string& message);

// The library as an outline, or (json) what opening the file gives as one JSON object.
int Show(const std::string& path, bool json, std::ostream& out, std::ostream& err);
// Whether the whole file is read; if not, where and why reading stopped and what was kept.
int Check(const std::string& path, std::ostream& out, std::ostream& err);
// Saves the library given as JSON on `in`.
int Write(const std::string& path, std::istream& in, std::ostream& err);
// Opens `from` as the program does and saves what was kept to `to`.
int Copy(const std::string& from, const std::string& to, std::ostream& err);
// Whether the entries' files (and, with options.links, web addresses) are found.
int CheckLocations(const std::string& path, const LocationCheckOptions& options, bool json,
                   std::ostream& out, std::ostream& err);

// The groups of duplicate entries (with contents, also of different files with the
// same bytes): kExitOk when there are none, kExitIncomplete when there are some.
int Duplicates(const std::string& path, bool contents, bool json, std::ostream& out, std::ostream& err);
// Folds every group of duplicates into its oldest entry and saves the library to
// `output`, or over `path` when `output` is empty; refuses a file not read to its end.
int Dedupe(const std::string& path, const std::string& output, std::ostream& out, std::ostream& err);

// Adds the links of a browser's bookmark file to the library `to`: a new one, or
// (merge) the one there, which must read completely. Says on `out` what was added.
int Import(const std::string& bookmarks, const std::string& to, bool merge, std::ostream& out,
           std::ostream& err);

struct MergeOptions {
    std::string output;  // empty: OURS
    bool dryRun = false;
    bool json = false;
};

// Merges what changed from `base` to `theirs` into `ours` and saves the result
// as `ours` (or options.output): kExitOk, kExitIncomplete while conflicts keep
// OURS' values, kExitError (nothing written) when an input is not read whole.
int Merge(const std::string& base, const std::string& ours, const std::string& theirs, const MergeOptions& options,
          std::ostream& out, std::ostream& err);
// What changed from `from` to `to`: categories and entries added, removed and changed.
int Diff(const std::string& from, const std::string& to, bool json, std::ostream& out, std::ostream& err);

enum class ExportFormat { Html, Csv, Json };

// Opens `path` as the program does and writes what was kept in `format` to the
// file `output`, or to `out` when `output` is empty. `raw`: CSV fields exactly as
// their texts, formulas too.
int Export(const std::string& path, ExportFormat format, bool raw, const std::string& output,
           std::ostream& out, std::ostream& err);

} // namespace kvl::cli
