#include "model/Text.h"

#include "model/Encoding.h"

namespace kvl {

int CompareOrdinal(const Text& a, const Text& b)
{
    // char16_t is unsigned, so this compares unsigned 16-bit code units.
    const int c = a.compare(b);
    return (c > 0) - (c < 0);
}

bool IsWhiteSpace(char16_t c)
{
    // The Unicode white-space characters of the Basic Multilingual Plane,
    // which is what the Windows C run time's iswspace reports as space.
    switch (c) {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D:
    case 0x0020: case 0x0085: case 0x00A0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::u16string_view TrimmedView(std::u16string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

Text Trimmed(const Text& text) { return Text(TrimmedView(text)); }

Text TextFromUtf8(std::string_view utf8)
{
    Text text;
    text.reserve(utf8.size());
    AppendUtf8(utf8, true, text);
    return text;
}

std::string TextToUtf8(std::u16string_view text)
{
    std::string out;
    AppendAsUtf8(text, out);
    return out;
}

} // namespace kvl
