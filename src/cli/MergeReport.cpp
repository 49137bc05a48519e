/*
 * Renders a merge plan three ways: change lines for people, conflict lines for the error stream,
 * and one JSON object. Each change is read against `ours`, the library before the merge, so these
 * writers must run before the plan is applied. Texts for people pass through Printable and are
 * quoted; JSON texts go as plain UTF-8 and nlohmann::json escapes them. In an entry change the
 * `from` side comes from c.entry and the `to` side from c.from, and an added entry is c.from.
 */
#include "cli/MergeReport.h"

#include "cli/Outline.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace kvl::cli {
namespace {

using Json = nlohmann::json;
using Kind = MergeChange::Kind;

// Wraps the Printable form in double quotes; quotes inside the text are left as they are.
std::string Quoted(const Text& text)
{
    return '"' + Printable(text) + '"';
}

// "Novels" / "Dune" (file in /home/ann/Books)
std::string EntryLine(const Category& category, const FileEntry& entry)
{
    // The location after the marker is Printable but not quoted, so a path with blanks reads as it
    // is.
    return Quoted(category.name) + " / " + Quoted(entry.name) + (entry.isUrl ? " (hyperlink " : " (file in ")
        + Printable(entry.location) + ")";
}

// For example, field "authors" with from Ann and to Bob gives: authors "Ann" -> "Bob".
std::string FieldChange(const char* field, const Text& from, const Text& to)
{
    return std::string(field) + ' ' + Quoted(from) + " -> " + Quoted(to);
}

// JSON gets the text without Printable's symbols; control characters are escaped by the JSON dump
// instead.
std::string Utf8(const Text& text)
{
    return TextToUtf8(text);
}

Json EntryJson(const FileEntry& entry)
{
    return {{"name", Utf8(entry.name)}, {"location", Utf8(entry.location)}, {"isUrl", entry.isUrl}};
}

Json FromTo(const Text& from, const Text& to)
{
    return {{"from", Utf8(from)}, {"to", Utf8(to)}};
}

// One change as a JSON object whose "change" field names its kind; the fields beside it come from
// the same records that WriteChanges reads for that kind.
Json ChangeJson(const MergeChange& c, const Library& ours)
{
    switch (c.kind) {
    case Kind::LibraryName:
        return {{"change", "library renamed"}, {"from", Utf8(ours.name)}, {"to", Utf8(c.name)}};
    case Kind::AddCategory:
        return {{"change", "category added"},
                {"category", Utf8(c.added->name)},
                {"entries", c.added->entries.Count()}};
    case Kind::RemoveCategory:
        return {{"change", "category removed"},
                {"category", Utf8(c.category->name)},
                {"entries", c.category->entries.Count()}};
    case Kind::RenameCategory:
        return {{"change", "category renamed"}, {"category", Utf8(c.category->name)}, {"to", Utf8(c.name)}};
    case Kind::AddEntry:
        return {
            {"change", "entry added"}, {"category", Utf8(c.category->name)}, {"entry", EntryJson(*c.from)}};
    case Kind::RemoveEntry:
        return {{"change", "entry removed"},
                {"category", Utf8(c.category->name)},
                {"entry", EntryJson(*c.entry)}};
    case Kind::ChangeEntry: {
        Json json{{"change", "entry changed"},
                  {"category", Utf8(c.category->name)},
                  {"entry", EntryJson(*c.entry)}};
        // Only the fields the change flags are added, so an entry change with neither flag carries
        // just change, category and entry.
        if (c.authors)
            json["authors"] = FromTo(c.entry->artist, c.from->artist);
        if (c.description)
            json["description"] = FromTo(c.entry->description, c.from->description);
        return json;
    }
    }
    // Reached only for a kind outside the cases above; it yields a JSON null.
    return {};
}

} // namespace

void WriteChanges(std::ostream& out, const MergePlan& plan, const Library& ours)
{
    // One line per change, in plan order; the first character is + for added, - for removed and ~
    // for renamed or changed.
    for (const MergeChange& c : plan.changes) {
        switch (c.kind) {
        case Kind::LibraryName:
            out << "~ library name " << Quoted(ours.name) << " -> " << Quoted(c.name) << '\n';
            break;
        case Kind::AddCategory:
            out << "+ category " << Quoted(c.added->name) << " ("
                << Count(c.added->entries.Count(), "entry", "entries") << ")\n";
            break;
        case Kind::RemoveCategory:
            out << "- category " << Quoted(c.category->name) << " ("
                << Count(c.category->entries.Count(), "entry", "entries") << ")\n";
            break;
        case Kind::RenameCategory:
            out << "~ category " << Quoted(c.category->name) << " renamed " << Quoted(c.name) << '\n';
            break;
        case Kind::AddEntry:
            out << "+ entry " << EntryLine(*c.category, *c.from) << '\n';
            break;
        case Kind::RemoveEntry:
            out << "- entry " << EntryLine(*c.category, *c.entry) << '\n';
            break;
        case Kind::ChangeEntry:
            out << "~ entry " << EntryLine(*c.category, *c.entry) << ": ";
            // The comma goes in only when a description change follows, so a single field leaves
            // no trailing separator.
            if (c.authors)
                out << FieldChange("authors", c.entry->artist, c.from->artist) << (c.description ? ", " : "");
            if (c.description)
                out << FieldChange("description", c.entry->description, c.from->description);
            out << '\n';
            break;
        }
    }
}

void WriteConflicts(std::ostream& err, const MergePlan& plan)
{
    for (const MergeConflict& c : plan.conflicts) {
        err << "karvello-cli: conflict: ";
        // An entry conflict names its category and entry, and a category conflict only the
        // category; with neither, the line goes straight on to the field name.
        if (c.entry)
            err << "entry " << EntryLine(*c.category, *c.entry) << ": ";
        else if (c.category)
            err << "category " << Quoted(c.category->name) << ": ";
        // Every conflict line ends by saying ours is kept, whatever the field.
        err << MergeFieldName(c.field) << ": ours " << Quoted(c.ours) << ", theirs " << Quoted(c.theirs)
            << " (ours kept)\n";
    }
}

void WritePlanJson(std::ostream& out, const MergePlan& plan, const Library& ours, bool merge,
                   const std::string& written)
{
    Json json = Json::object();
    // Only a merge reports `written`; an empty path becomes null.
    if (merge)
        json["written"] = written.empty() ? Json(nullptr) : Json(written);
    json["changes"] = Json::array();
    for (const MergeChange& c : plan.changes)
        json["changes"].push_back(ChangeJson(c, ours));
    // A diff leaves out the conflicts key altogether rather than writing an empty array.
    if (merge) {
        json["conflicts"] = Json::array();
        for (const MergeConflict& c : plan.conflicts)
            json["conflicts"].push_back(
                {{"field", MergeFieldName(c.field)},
                 {"category", c.category ? Json(Utf8(c.category->name)) : Json(nullptr)},
                 {"entry", c.entry ? EntryJson(*c.entry) : Json(nullptr)},
                 {"ours", Utf8(c.ours)},
                 {"theirs", Utf8(c.theirs)}});
    }
    // Indented by two blanks, non-ASCII left as UTF-8 because ensure_ascii is false, and invalid
    // UTF-8 replaced with U+FFFD instead of throwing.
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace kvl::cli
