/*
 * Writes a duplicate report in two forms: plain text for people and one JSON object for scripts.
 * The text form gives each group's key, then its entries indented, then a summary line with the
 * group and entry totals. The JSON form uses ordered_json, so members appear in the order they are
 * added, and it always has "groups" and "notCompared" arrays, empty or not. UncomparedText gives
 * the same reason text for the JSON and for the command's error lines.
 */
#include "cli/DuplicateReport.h"

#include "cli/Outline.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace kvl::cli {
namespace {

using Json = nlohmann::ordered_json;  // members in the order written

// This counts every entry of every group, the kept ones included. For example, groups of 3 and 2
// give 5.
std::size_t EntriesIn(const DuplicateReport& report)
{
    std::size_t entries = 0;
    for (const DuplicateGroup& group : report.groups)
        entries += group.entries.size();
    return entries;
}

} // namespace

std::string UncomparedText(const UncomparedFile& file)
{
    // The Open step gives "cannot open: "; every other step gives "cannot read: ". The system's
    // error text follows.
    return (file.step == UnreadStep::Open ? "cannot open: " : "cannot read: ") + file.systemError;
}

void WriteDuplicateReport(std::ostream& out, const std::string& path, const DuplicateReport& report)
{
    for (const DuplicateGroup& group : report.groups) {
        // The key is UTF-8, so it is converted to Text and passed through Printable, like the
        // names below it.
        out << Printable(TextFromUtf8(group.key)) << '\n';
        for (const DuplicateEntry& e : group.entries) {
            // An entry line reads `  "name" in "category", by artist: location`, and the ", by"
            // part appears only when an artist is set.
            out << "  \"" << Printable(e.entry->name) << "\" in \"" << Printable(e.category->name) << '"';
            if (!e.entry->artist.empty())
                out << ", by " << Printable(e.entry->artist);
            out << ": " << Printable(e.entry->location) << '\n';
        }
    }
    out << Printable(TextFromUtf8(path)) << ": ";
    if (report.groups.empty())
        out << "no duplicates\n";
    else
        out << Count(report.groups.size(), "group", "groups") << " of duplicates, "
            << Count(EntriesIn(report), "entry", "entries") << '\n';
}

void WriteDuplicateReportJson(std::ostream& out, const std::string& path, bool contents,
                              const DuplicateReport& report)
{
    // The arrays are created empty up front, so both members exist even with no groups or
    // uncompared files.
    Json json = {{"file", path}, {"contents", contents}, {"groups", Json::array()}, {"notCompared", Json::array()}};
    for (const DuplicateGroup& group : report.groups) {
        Json entries = Json::array();
        for (const DuplicateEntry& e : group.entries)
            entries.push_back({{"category", TextToUtf8(e.category->name)},
                               {"entry", TextToUtf8(e.entry->name)},
                               {"artist", TextToUtf8(e.entry->artist)},
                               {"description", TextToUtf8(e.entry->description)},
                               {"location", TextToUtf8(e.entry->location)},
                               {"isUrl", e.entry->isUrl}});
        // The key and kept values go in as they are, while the entry texts above are converted to
        // UTF-8 first.
        json["groups"].push_back({{"key", group.key}, {"kept", group.kept}, {"entries", std::move(entries)}});
    }
    for (const UncomparedFile& file : report.uncompared)
        json["notCompared"].push_back({{"path", file.path.u8string()}, {"message", UncomparedText(file)}});
    // Indent of 2, non-ASCII kept as UTF-8 rather than escaped, and invalid UTF-8 replaced instead
    // of throwing during dump.
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace kvl::cli
