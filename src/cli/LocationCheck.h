#pragma once
// Whether a library's entries are where they point: a file entry's file exists,
// a hyperlink's address answers. The report lists every entry that is not found.
#include "cli/LinkCheck.h"
#include "model/Library.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace kvl::cli {

struct LocationProblem {
    const Category* category = nullptr;
    const FileEntry* entry = nullptr;
    std::string where;    // the file's path or the address requested, UTF-8
    std::string problem;  // "missing", "unreadable"; for links "no-such-host", "http-status", ...
    long status = 0;      // the HTTP status of an "http-status" problem
    std::string message;  // what was found, for people
};

struct LocationReport {
    std::size_t files = 0;          // file entries checked
    std::size_t links = 0;          // hyperlinks in the library
    std::size_t linksChecked = 0;   // hyperlinks whose addresses were requested
    bool linksRequested = false;    // whether hyperlinks were to be checked at all
    bool timeRanOut = false;        // limits.maxTimeSeconds ran out before every answer came
    std::vector<LocationProblem> problems;    // every entry not found, in library order
    std::vector<LocationProblem> notChecked;  // hyperlinks of other schemes (mailto:, file ...),
                                              // and those not answered in time
};

struct LocationCheckOptions {
    bool links = false;  // only where karvello-cli is built with libcurl
    LinkCheckLimits limits;
    std::ostream* progress = nullptr;  // a terminal to show how far the hyperlinks are on
};

// Checks every entry: files always, hyperlinks (http, https, ftp) with options.links.
// Entries with the same address share one request.
LocationReport CheckEntryLocations(const Library& library, const LocationCheckOptions& options);

// One line per entry not found or not checked, then a summary line for `path`.
void WriteLocationReport(std::ostream& out, const std::string& path, const LocationReport& report);
// The report as one JSON object (see karvello-cli --help).
void WriteLocationReportJson(std::ostream& out, const std::string& path,
                             const LocationReport& report);

} // namespace kvl::cli
