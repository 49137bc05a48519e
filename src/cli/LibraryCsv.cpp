#include "cli/LibraryCsv.h"

#include <ostream>
#include <string>

namespace kvl::cli {
namespace {

constexpr std::size_t kFlushBytes = std::size_t{1} << 20;

void AppendField(std::u16string_view text, std::string& row)
{
    const std::string field = TextToUtf8(text);
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        row += field;
        return;
    }
    row += '"';
    for (const char c : field) {
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

} // namespace

void WriteLibraryCsv(std::ostream& out, const Library& library)
{
    std::string text = "\xEF\xBB\xBF" "category,name,authors,description,location,kind\r\n";
    for (const Category* category = library.categories.head; category; category = category->next) {
        for (const FileEntry* entry = category->entries.head; entry; entry = entry->next) {
            const std::u16string_view fields[] = {category->name, entry->name, entry->artist,
                                                  entry->description, entry->location};
            for (const std::u16string_view field : fields) {
                AppendField(field, text);
                text += ',';
            }
            text += entry->isUrl ? "hyperlink\r\n" : "file\r\n";
            if (text.size() >= kFlushBytes) {
                out.write(text.data(), static_cast<std::streamsize>(text.size()));
                text.clear();
            }
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace kvl::cli
