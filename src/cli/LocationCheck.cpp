/*
 * Checks where a library's entries point. File entries are checked through CheckFilePath right
 * away, and hyperlinks are checked only when options.links is set. Hyperlink addresses are
 * collected with duplicates merged, checked in one CheckLinks call through Request, and matched
 * back to their entries by index. The report keeps problems in library order, plus a separate list
 * of what was not checked. Both writers count failed links as problems whose entry is a hyperlink,
 * and missing files as the remaining problems.
 */
#include "cli/LocationCheck.h"

#include "cli/Outline.h"
#include "model/EntryLocation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <unordered_map>

namespace kvl::cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // members in the order written

// This marks a Pending item that waits for no URL answer: a missing file, or a hyperlink without
// an address.
constexpr std::size_t kSettled = static_cast<std::size_t>(-1);

// False, with the problem filled in, when the entry's file is not found.
bool FileFound(const FileEntry& entry, LocationProblem& problem)
{
    const fs::path path = EntryFilePath(entry);
    const FileFinding finding = CheckFilePath(path);
    if (finding.problem == FileProblem::None)
        return true;
    // Set only when the file is not found; a found file leaves `problem` untouched.
    problem.where = path.u8string();
    if (finding.problem == FileProblem::Missing) {
        problem.problem = "missing";
        problem.message = "no such file";
    } else {
        problem.problem = "unreadable";
        problem.message = "cannot be checked: " + finding.systemError;
    }
    return false;
}

const CheckedSchemes kChecked{"http", "https", "ftp"};

// "not checked: only http, https and ftp addresses are checked"
std::string NotCheckedText(const CheckedSchemes& checked)
{
    const std::vector<std::string>& schemes = checked.Schemes();
    std::string text = "not checked: only ";
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        // Example: for http, https and ftp, index 1 gets ", " and index 2 gets " and ", giving
        // "http, https and ftp"; a single scheme gets no separator.
        if (i > 0)
            text += i + 1 == schemes.size() ? " and " : ", ";
        text += schemes[i];
    }
    return text + " addresses are checked";
}

// What was found: "no such host", "HTTP status 404", with the client's words in
// parentheses where it gave some.
std::string LinkOutcomeText(const LinkOutcome& outcome)
{
    std::string text;
    switch (outcome.failure) {
    case LinkFailure::BadAddress: text = "not a valid address"; break;
    case LinkFailure::NoSuchHost: text = "no such host"; break;
    case LinkFailure::ConnectionRefused: text = "connection refused"; break;
    case LinkFailure::CannotConnect: text = "cannot connect"; break;
    case LinkFailure::Tls: text = "TLS failure"; break;
    case LinkFailure::Timeout: text = "timed out"; break;
    case LinkFailure::HttpStatus: text = "HTTP status " + std::to_string(outcome.status); break;
    // None never arrives here from CheckEntryLocations, which skips successful outcomes.
    case LinkFailure::None:
    case LinkFailure::Other: text = "failed"; break;
    }
    if (!outcome.message.empty())
        text += " (" + outcome.message + ')';
    return text;
}

// One line on a terminal, "checking hyperlinks: 12 of 300 answered, 65 s", that
// each showing overwrites; cleared when the check ends.
class ProgressLine {
public:
    ProgressLine(std::ostream* out, std::size_t total) : m_out(out), m_total(total) {}
    ~ProgressLine()
    {
        // There is nothing to clear when there is no stream or nothing was shown.
        if (m_out && m_width)
            *m_out << '\r' << std::string(m_width, ' ') << '\r' << std::flush;
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(std::size_t answered)
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_start).count();
        // A line is written only when the count or the whole second changed, or on the first call,
        // which m_width 0 marks.
        if (!m_out || (answered == m_answered && seconds == m_seconds && m_width))
            return;
        m_answered = answered;
        m_seconds = seconds;
        std::string line = "checking hyperlinks: " + std::to_string(answered) + " of " + std::to_string(m_total)
            + " answered, " + std::to_string(seconds) + " s";
        const std::size_t width = line.size();
        // Example: after a 40-character line, a 38-character one is padded with 2 spaces, so no
        // old characters stay visible.
        line.resize(std::max(width, m_width), ' ');  // over what the last one left
        m_width = width;
        *m_out << '\r' << line << std::flush;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::ostream* m_out;
    std::size_t m_total;
    Clock::time_point m_start = Clock::now();
    std::size_t m_answered = 0;
    long long m_seconds = 0;
    std::size_t m_width = 0;  // of the line shown, 0: none yet
};

std::vector<std::optional<LinkOutcome>> Request(const std::vector<std::string>& urls,
                                                const LocationCheckOptions& options)
{
#ifdef KARVELLO_CHECK_LINKS
    // The line lives through the whole CheckLinks call, so its destructor clears it when the check
    // returns.
    ProgressLine line(options.progress, urls.size());
    return CheckLinks(urls, options.limits, [&line](std::size_t answered) { line.Show(answered); });
#else
    (void)options;  // the command refuses --links in a build without libcurl
    // Without libcurl, every URL comes back failed with this message and none stays unanswered.
    return std::vector<std::optional<LinkOutcome>>(urls.size(), LinkOutcome{LinkFailure::Other, 0, "built without libcurl"});
#endif
}

std::size_t LinksFailed(const LocationReport& report)
{
    std::size_t failed = 0;
    for (const LocationProblem& problem : report.problems)
        failed += problem.entry->isUrl;
    return failed;
}

std::string Shown(const std::string& utf8)
{
    return Printable(TextFromUtf8(utf8));
}

void WriteLine(std::ostream& out, const LocationProblem& problem)
{
    // Names go through Printable before they are written; the message is written as it is.
    out << '"' << Printable(problem.entry->name) << "\" in \"" << Printable(problem.category->name)
        << "\": ";
    if (!problem.where.empty())
        out << Shown(problem.where) << ": ";
    out << problem.message << '\n';
}

Json ToJson(const LocationProblem& problem)
{
    // ordered_json keeps this order in the output; the last key here is "url" for a hyperlink and
    // "path" for a file.
    Json item = {{"category", TextToUtf8(problem.category->name)},
                 {"entry", TextToUtf8(problem.entry->name)},
                 {"location", TextToUtf8(problem.entry->location)},
                 {"isUrl", problem.entry->isUrl},
                 {problem.entry->isUrl ? "url" : "path", problem.where}};
    // "problem" and "status" appear only when set. A not-checked item has neither, and status
    // stays 0 for files and for ftp.
    if (!problem.problem.empty())
        item["problem"] = problem.problem;
    if (problem.status != 0)
        item["status"] = problem.status;
    item["message"] = problem.message;
    return item;
}

} // namespace

LocationReport CheckEntryLocations(const Library& library, const LocationCheckOptions& options)
{
    LocationReport report;
    report.linksRequested = options.links;
    // Entries not found, and hyperlinks waiting for the answer to their URL.
    struct Pending {
        LocationProblem problem;
        // This is an index into urls and into the outcomes, or kSettled when the problem is
        // already known.
        std::size_t url = kSettled;
    };
    std::vector<Pending> pending;
    std::vector<std::string> urls;
    std::unordered_map<std::string, std::size_t> urlIndex;

    for (const Category* category = library.categories.head; category; category = category->next) {
        for (const FileEntry* entry = category->entries.head; entry; entry = entry->next) {
            LocationProblem problem;
            problem.category = category;
            problem.entry = entry;
            // Files are counted and checked whether or not options.links is set.
            if (!entry->isUrl) {
                ++report.files;
                if (!FileFound(*entry, problem))
                    pending.push_back({std::move(problem)});
                continue;
            }
            ++report.links;
            // When options.links is off, hyperlinks are only counted: linksChecked stays 0 and
            // nothing goes into notChecked.
            if (!options.links)
                continue;
            const LinkAddress address = EntryLinkAddress(entry->location);
            problem.where = address.url;
            // An address whose scheme kChecked lacks is listed as not checked. An address with no
            // URL at all skips this test and becomes a problem below.
            if (!address.url.empty() && !kChecked.Has(address.scheme)) {
                problem.message = NotCheckedText(kChecked);
                report.notChecked.push_back(std::move(problem));
                continue;
            }
            ++report.linksChecked;
            // A missing address is counted as checked though no request is made; it ends as a
            // bad-address problem.
            if (address.url.empty()) {
                problem.problem = LinkFailureName(LinkFailure::BadAddress);
                problem.message = "no address";
                pending.push_back({std::move(problem)});
                continue;
            }
            // A URL shared by several entries is requested once: emplace keeps the first index,
            // and every such entry points at it.
            const auto [known, added] = urlIndex.emplace(address.url, urls.size());
            if (added)
                urls.push_back(address.url);
            pending.push_back({std::move(problem), known->second});
        }
    }

    const std::vector<std::optional<LinkOutcome>> outcomes =
        urls.empty() ? std::vector<std::optional<LinkOutcome>>() : Request(urls, options);
    for (Pending& item : pending) {
        if (item.url != kSettled) {
            // No outcome means the deadline passed first. The entry is taken out of the checked
            // count and goes into notChecked, after any items skipped for their scheme.
            if (!outcomes[item.url]) {
                report.timeRanOut = true;
                --report.linksChecked;
                item.problem.message = "not checked: the --max-time of "
                    + Count(static_cast<std::size_t>(options.limits.maxTimeSeconds), "second", "seconds")
                    + " ran out first";
                report.notChecked.push_back(std::move(item.problem));
                continue;
            }
            const LinkOutcome& outcome = *outcomes[item.url];
            // A hyperlink that answered well leaves no trace in the report.
            if (outcome.failure == LinkFailure::None)
                continue;
            item.problem.problem = LinkFailureName(outcome.failure);
            item.problem.status = outcome.status;
            item.problem.message = LinkOutcomeText(outcome);
        }
        // File problems and failed links keep the order in which the entries were walked.
        report.problems.push_back(std::move(item.problem));
    }
    return report;
}

void WriteLocationReport(std::ostream& out, const std::string& path, const LocationReport& report)
{
    // Problems come first, then everything not checked, one line each, before the summary.
    for (const LocationProblem& problem : report.problems)
        WriteLine(out, problem);
    for (const LocationProblem& problem : report.notChecked)
        WriteLine(out, problem);
    const std::size_t linksFailed = LinksFailed(report);
    out << Shown(path) << ": " << report.problems.size() - linksFailed << " of "
        << Count(report.files, "file", "files") << " missing; ";
    if (report.linksRequested) {
        out << linksFailed << " of " << Count(report.links, "hyperlink", "hyperlinks") << " failed";
        if (!report.notChecked.empty())
            out << ", " << report.notChecked.size() << " not checked";
        if (report.timeRanOut)
            out << " (--max-time ran out)";
    } else {
        out << Count(report.links, "hyperlink", "hyperlinks") << " not checked (--links checks them)";
    }
    out << '\n';
}

void WriteLocationReportJson(std::ostream& out, const std::string& path,
                             const LocationReport& report)
{
    const std::size_t linksFailed = LinksFailed(report);
    // "links" stays null unless hyperlinks were requested; the other members are always present,
    // with empty arrays when there is nothing to list.
    Json json = {{"file", path},
                 {"files", {{"checked", report.files},
                            {"notFound", report.problems.size() - linksFailed}}},
                 {"links", nullptr},
                 {"problems", Json::array()},
                 {"notChecked", Json::array()}};
    if (report.linksRequested)
        json["links"] = {{"count", report.links},
                         {"checked", report.linksChecked},
                         {"failed", linksFailed},
                         {"notChecked", report.notChecked.size()}};
    for (const LocationProblem& problem : report.problems)
        json["problems"].push_back(ToJson(problem));
    for (const LocationProblem& problem : report.notChecked)
        json["notChecked"].push_back(ToJson(problem));
    // The replace handler keeps invalid UTF-8 in the path from making dump throw.
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace kvl::cli
