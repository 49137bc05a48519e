/*
 * Writes a library as indented JSON built by hand, turning each UTF-16 text into UTF-8 as it goes,
 * and reads a library back with nlohmann's parser. Reading checks the shape strictly. CheckMembers
 * rejects unknown members, and Find, TextMember, BoolMember and ArrayMember fail with a
 * JsonInputError that names the member's path, such as library.categories[2].entries[0].name.
 * Position turns a parse error's byte offset into a line and a column.
 */
#include "cli/LibraryJson.h"

#include "cli/OutputBuffer.h"
#include "model/Encoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>

namespace kvl::cli {
namespace {

using Json = nlohmann::json;

// ---- output ----

// A string as nlohmann writes it (UTF-8, only what JSON requires escaped).
// Used for texts that need not be UTF-8, such as paths from the command line.
std::string Quoted(const std::string& utf8)
{
    // The replace handler writes invalid UTF-8 as U+FFFD instead of throwing.
    return Json(utf8).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// How a string writes a character that JSON does not let stand as it is.
void AppendEscape(char16_t c, std::string& out)
{
    switch (c) {
    case u'"': out += "\\\""; break;
    case u'\\': out += "\\\\"; break;
    case u'\b': out += "\\b"; break;
    case u'\f': out += "\\f"; break;
    case u'\n': out += "\\n"; break;
    case u'\r': out += "\\r"; break;
    case u'\t': out += "\\t"; break;
    default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escaped, sizeof escaped);
    }
    }
}

// The same for a library's text, written as it is converted: the runs between
// the characters that need escaping go to UTF-8 in one piece each.
void AppendQuoted(std::u16string_view text, std::string& out)
{
    out += '"';
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Only control characters, the quote and the backslash end a run. Surrogate halves are at
        // or above 0x20, so a surrogate pair is never split between two runs.
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        AppendAsUtf8(text.substr(from, i - from), out);
        AppendEscape(c, out);
        from = i + 1;
    }
    // This is the run after the last escaped character, or the whole text when none was escaped.
    AppendAsUtf8(text.substr(from), out);
    out += '"';
}

void WriteEntry(std::string& out, const FileEntry& entry)
{
    // The spaces match the entry's depth inside WriteOpenedJson's object, two spaces a level.
    out += "          {\n            \"name\": ";
    AppendQuoted(entry.name, out);
    out += ",\n            \"artist\": ";
    AppendQuoted(entry.artist, out);
    out += ",\n            \"description\": ";
    AppendQuoted(entry.description, out);
    out += ",\n            \"location\": ";
    AppendQuoted(entry.location, out);
    out += entry.isUrl ? ",\n            \"isUrl\": true\n          }" : ",\n            \"isUrl\": false\n          }";
}

void WriteCategory(OutputBuffer& out, const Category& category)
{
    out.text += "      {\n        \"name\": ";
    AppendQuoted(category.name, out.text);
    out.text += ",\n        \"entries\": [";
    for (const FileEntry* entry = category.entries.head; entry; entry = entry->next) {
        // A comma goes before each entry after the first, so none follows the last one.
        out.text += entry == category.entries.head ? "\n" : ",\n";
        WriteEntry(out.text, *entry);
        out.Written();
    }
    // An empty category closes its array on the same line, giving "entries": [].
    out.text += category.entries.head ? "\n        ]\n      }" : "]\n      }";
}

// ---- input ----

[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw JsonInputError(where + ": " + what);
}

// Line and column (1-based, counting characters) of the byte at `offset`.
std::string Position(std::string_view text, std::size_t offset)
{
    // The offset is clamped, so an offset past the end gives the position just after the last
    // byte.
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

void CheckMembers(const Json& object, const std::string& where,
                  std::initializer_list<const char*> known)
{
    // A string or an array where an object belongs fails here, before any member is looked at.
    if (!object.is_object())
        Fail(where, "expected an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::none_of(known.begin(), known.end(),
                         [&](const char* k) { return it.key() == k; }))
            Fail(where, "unknown member \"" + it.key() + "\"");
    }
}

// Member `key` of `object`: null when it is missing and may be.
const Json* Find(const Json& object, const char* key, const std::string& where, bool required)
{
    const auto it = object.find(key);
    if (it != object.end())
        return &*it;
    // A missing required member fails with the path of the object that lacks it.
    if (required)
        Fail(where, std::string("missing \"") + key + "\"");
    return nullptr;
}

Text TextMember(const Json& object, const char* key, const std::string& where, bool required)
{
    const Json* value = Find(object, key, where, required);
    if (!value)
        return {};
    // Only string values are taken; a number or a null given for a text fails with the path
    // where.key.
    if (!value->is_string())
        Fail(where + "." + key, "expected a string");
    return TextFromUtf8(value->get_ref<const std::string&>());
}

bool BoolMember(const Json& object, const char* key, const std::string& where)
{
    const Json* value = Find(object, key, where, false);
    if (!value)
        return false;
    if (!value->is_boolean())
        Fail(where + "." + key, "expected true or false");
    return value->get<bool>();
}

const Json& ArrayMember(const Json& object, const char* key, const std::string& where,
                        bool required)
{
    // This empty array is returned by reference when the member is absent, so callers loop over
    // zero elements without a special case.
    static const Json empty = Json::array();
    const Json* value = Find(object, key, where, required);
    if (!value)
        return empty;
    if (!value->is_array())
        Fail(where + "." + key, "expected an array");
    return *value;
}

std::unique_ptr<FileEntry> EntryFromJson(const Json& json, const std::string& where)
{
    // Unknown members are reported before missing ones, because CheckMembers runs first.
    CheckMembers(json, where, {"name", "artist", "description", "location", "isUrl"});
    auto entry = std::make_unique<FileEntry>();
    entry->name = TextMember(json, "name", where, true);
    entry->artist = TextMember(json, "artist", where, false);
    entry->description = TextMember(json, "description", where, false);
    entry->location = TextMember(json, "location", where, true);
    entry->isUrl = BoolMember(json, "isUrl", where);
    // The program never reads past an entry without a location: refuse to
    // write a file that would lose everything after it.
    if (entry->location.empty())
        Fail(where + ".location", "must not be empty");
    return entry;
}

} // namespace

void WriteOpenedJson(std::ostream& stream, bool opened, const std::string& message,
                     const Library& library)
{
    OutputBuffer out(stream);
    out.text += opened ? "{\n  \"opened\": true,\n  \"message\": " : "{\n  \"opened\": false,\n  \"message\": ";
    // An empty message becomes the JSON literal null; any other message is quoted, with invalid
    // UTF-8 replaced.
    out.text += message.empty() ? std::string("null") : Quoted(message);
    out.text += ",\n  \"library\": {\n    \"name\": ";
    AppendQuoted(library.name, out.text);
    out.text += library.isNew ? ",\n    \"isNew\": true,\n    \"categories\": ["
                              : ",\n    \"isNew\": false,\n    \"categories\": [";
    const Category* head = library.categories.head;
    for (const Category* category = head; category; category = category->next) {
        // Commas are placed as for entries: before every category but the first.
        out.text += category == head ? "\n" : ",\n";
        WriteCategory(out, *category);
    }
    // With no categories the array closes at once as "categories": []; a final newline ends the
    // output.
    out.text += head ? "\n    ]\n  }\n}\n" : "]\n  }\n}\n";
    out.Flush();
}

void LibraryFromJson(std::string_view text, Library& library)
{
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // nlohmann counts the position in bytes from 1; its message leads with
        // its own prefix and position, keep only the description after them.
        const std::string what = e.what();
        // The text after the first ": " is kept; a message without one is kept whole.
        const std::size_t colon = what.find(": ");
        const std::string description = colon == std::string::npos ? what : what.substr(colon + 2);
        // e.byte counts from 1 and Position from 0, so byte 5 becomes offset 4; 0 stays 0 rather
        // than wrapping below zero.
        throw JsonInputError("bad JSON at " + Position(text, e.byte == 0 ? 0 : e.byte - 1) +
                             ": " + description);
    } catch (const Json::exception& e) {
        // A number beyond the range of a double, for one.
        const std::string what = e.what();
        // A leading "[…] " tag is dropped when there is one.
        const std::size_t prefix = what.find("] ");
        throw JsonInputError("bad JSON: " + (prefix == std::string::npos ? what : what.substr(prefix + 2)));
    }

    const std::string root = "library";
    CheckMembers(json, root, {"name", "isNew", "categories"});
    library.name = TextMember(json, "name", root, true);
    const Json& categories = ArrayMember(json, "categories", root, true);
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const std::string where = root + ".categories[" + std::to_string(c) + "]";
        const Json& categoryJson = categories[c];
        CheckMembers(categoryJson, where, {"name", "entries"});
        auto category = std::make_unique<Category>();
        category->name = TextMember(categoryJson, "name", where, true);
        const Json& entries = ArrayMember(categoryJson, "entries", where, false);
        // The raw pointer is taken before release, because the unique_ptr is empty afterwards and
        // the entries are still to be added to this category.
        Category* inserted = category.get();
        library.categories.InsertSorted(category.release());
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const std::string entryWhere = where + ".entries[" + std::to_string(e) + "]";
            // If an entry fails, everything inserted before it stays in `library`.
            inserted->entries.InsertSorted(EntryFromJson(entries[e], entryWhere).release());
        }
    }
}

} // namespace kvl::cli
