/*
 * Writes a library as CSV text, category by category and entry by entry, into an OutputBuffer's
 * text. Each of the five text fields goes through AppendField. AppendField adds the formula guard
 * unless `raw` is set. It quotes the field and doubles its quotes only where NeedsQuotes finds a
 * comma, a quote or a line break.
 */
#include "cli/LibraryCsv.h"

#include "cli/OutputBuffer.h"
#include "model/Encoding.h"

#include <ostream>
#include <string>

namespace kvl::cli {
namespace {

bool NeedsQuotes(std::u16string_view text)
{
    for (const char16_t c : text)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return false;
}

// What a spreadsheet would run as a formula.
bool StartsLikeFormula(std::u16string_view text)
{
    return !text.empty() && std::u16string_view(u"=+-@\t\r").find(text[0]) != std::u16string_view::npos;
}

void AppendField(std::u16string_view text, bool raw, std::string& row)
{
    // The guard goes inside the quotes, so =1,2 is written as "'=1,2".
    const char* guard = !raw && StartsLikeFormula(text) ? "'" : "";
    if (!NeedsQuotes(text)) {
        row += guard;
        AppendAsUtf8(text, row);
        return;
    }
    // Each quote doubled: the runs between quotes go to UTF-8 in one piece each.
    row += '"';
    row += guard;
    // Example: for a"b, the loop appends a" and then a second quote, which leaves b; b and the
    // closing quote end the field as "a""b".
    for (std::size_t quote = text.find(u'"'); quote != std::u16string_view::npos; quote = text.find(u'"')) {
        AppendAsUtf8(text.substr(0, quote + 1), row);
        row += '"';
        text.remove_prefix(quote + 1);
    }
    AppendAsUtf8(text, row);
    row += '"';
}

} // namespace

void WriteLibraryCsv(std::ostream& stream, const Library& library, bool raw)
{
    OutputBuffer out(stream);
    // The UTF-8 byte-order mark comes first, before the header row.
    out.text += "\xEF\xBB\xBF" "category,name,authors,description,location,kind\r\n";
    for (const Category* category = library.categories.head; category; category = category->next) {
        for (const FileEntry* entry = category->entries.head; entry; entry = entry->next) {
            const std::u16string_view fields[] = {category->name, entry->name, entry->artist,
                                                  entry->description, entry->location};
            for (const std::u16string_view field : fields) {
                AppendField(field, raw, out.text);
                // Each text field, the last one too, is followed by a comma; the kind closes the
                // row.
                out.text += ',';
            }
            out.text += entry->isUrl ? "hyperlink\r\n" : "file\r\n";
            out.Written();
        }
    }
    out.Flush();
}

} // namespace kvl::cli
