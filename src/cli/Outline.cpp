/*
 * Turns model texts into UTF-8 that is safe for a terminal, and prints a library as an indented
 * outline: the library, each category, then each entry with three aligned fields.
 */
#include "cli/Outline.h"

#include <ostream>
#include <string>

namespace kvl::cli {

std::string Printable(const Text& text)
{
    Text shown = text;
    for (char16_t& c : shown) {
        // A line feed (0x0A) becomes U+240A and an escape (0x1B) becomes U+241B; DEL is the only
        // code above 0x1F that changes.
        if (c < 0x20)
            c = static_cast<char16_t>(0x2400 + c);
        else if (c == 0x7F)
            c = 0x2421;
    }
    return TextToUtf8(shown);
}

std::string Count(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

namespace {

// "Caption: value", values aligned; no trailing blanks when the value is empty.
void WriteField(std::ostream& out, const std::string& caption, const Text& value)
{
    // sizeof counts the terminating zero, so kWidth is 13 and the padding is 13 minus the caption
    // length minus 1: 6 blanks after "Author:", 1 after "Discreption:", so both values start in
    // the same column.
    constexpr std::size_t kWidth = sizeof("Discreption:");
    out << "      " << caption << ':';
    if (!value.empty())
        out << std::string(kWidth - caption.size() - 1, ' ') << Printable(value);
    out << '\n';
}

} // namespace

void WriteOutline(std::ostream& out, const Library& library)
{
    out << "Library \"" << Printable(library.name) << "\"\n";
    // Walks the linked lists through head and next, so the outline follows the library's own
    // order.
    for (const Category* category = library.categories.head; category; category = category->next) {
        out << "  Category \"" << Printable(category->name) << "\"\n";
        for (const FileEntry* entry = category->entries.head; entry; entry = entry->next) {
            out << (entry->isUrl ? "    Hyperlink \"" : "    File \"") << Printable(entry->name)
                << "\"\n";
            WriteField(out, "Author", entry->artist);
            WriteField(out, "Discreption", entry->description);
            WriteField(out, "Location", entry->location);
        }
    }
}

} // namespace kvl::cli
