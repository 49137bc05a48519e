#include "cli/HtmlText.h"

#include "model/Encoding.h"

#include <array>
#include <cstdint>

namespace kvl::cli {
namespace {

bool IsMarkupSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The bytes that end a run of text that stands for itself: white space, the
// start of a reference, and NUL.
constexpr std::array<bool, 256> kEndsRun = [] {
    std::array<bool, 256> ends{};
    for (const char c : {' ', '\t', '\n', '\r', '\f', '&', '\0'})
        ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

// NUL stands for no character in a page's text.
void AppendCodePoint(std::uint32_t c, std::string& out) { AppendCodePointAsUtf8(c == 0 ? 0xFFFD : c, out); }

struct NamedReference {
    std::string_view name;
    std::uint32_t codePoint;
};

// Those that browsers write, and those that page titles commonly hold.
constexpr NamedReference kNamed[] = {
    {"amp", '&'},       {"lt", '<'},        {"gt", '>'},        {"quot", '"'},
    {"apos", '\''},     {"nbsp", 0xA0},     {"copy", 0xA9},     {"reg", 0xAE},
    {"trade", 0x2122},  {"hellip", 0x2026}, {"ndash", 0x2013},  {"mdash", 0x2014},
    {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},  {"rdquo", 0x201D},
    {"laquo", 0xAB},    {"raquo", 0xBB},    {"middot", 0xB7},   {"bull", 0x2022},
    {"euro", 0x20AC},   {"pound", 0xA3},    {"times", 0xD7},    {"deg", 0xB0},
};

// The code point of the numeric reference whose digits are `digits`, or -1.
long NumericReference(std::string_view digits)
{
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex)
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 8)
        return -1;
    long value = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * (hex ? 16 : 10) + digit;
    }
    return value;
}

// Appends what the reference at raw[at] ("&") stands for; the length it takes,
// or 0 when it is none that is known (the "&" then stands for itself).
std::size_t AppendReference(std::string_view raw, std::size_t at, std::string& out)
{
    constexpr std::size_t kLongest = 12;  // "&#x0010FFFF;"
    const std::size_t semicolon = raw.substr(at, kLongest).find(';');
    if (semicolon == std::string_view::npos || semicolon < 2)
        return 0;
    const std::string_view body = raw.substr(at + 1, semicolon - 1);
    if (body[0] == '#') {
        const long value = NumericReference(body.substr(1));
        if (value < 0)
            return 0;
        AppendCodePoint(static_cast<std::uint32_t>(value), out);
        return semicolon + 1;
    }
    for (const NamedReference& named : kNamed) {
        if (named.name == body) {
            AppendCodePoint(named.codePoint, out);
            return semicolon + 1;
        }
    }
    return 0;
}

} // namespace

void AppendHtmlText(std::string_view raw, std::string& text)
{
    const std::size_t start = text.size();
    bool space = false;  // markup white space waits here until more text follows
    for (std::size_t i = 0; i < raw.size();) {
        const char c = raw[i];
        if (IsMarkupSpace(c)) {
            space = text.size() > start;
            ++i;
            continue;
        }
        if (space) {
            text += ' ';
            space = false;
        }
        if (c == '&') {
            if (const std::size_t taken = AppendReference(raw, i, text)) {
                i += taken;
                continue;
            }
        }
        if (c == '\0') {
            AppendCodePoint(0xFFFD, text);
            ++i;
            continue;
        }
        // A run of characters that stand for themselves, in one piece.
        std::size_t end = i + 1;
        while (end < raw.size() && !kEndsRun[static_cast<unsigned char>(raw[end])])
            ++end;
        text.append(raw.data() + i, end - i);
        i = end;
    }
}

void AppendHtmlEscaped(std::string_view text, std::string& out)
{
    std::size_t from = 0;  // the characters from here on go out as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char* reference;
        switch (c) {
        case '&': reference = "&amp;"; break;
        case '<': reference = "&lt;"; break;
        case '>': reference = "&gt;"; break;
        case '"': reference = "&quot;"; break;
        case ' ':
            // A single space between two other characters survives the folding.
            if (i > 0 && i + 1 < text.size() && !IsMarkupSpace(text[i - 1]) && !IsMarkupSpace(text[i + 1]))
                continue;
            reference = "&#32;";
            break;
        case '\t': reference = "&#9;"; break;
        case '\n': reference = "&#10;"; break;
        case '\r': reference = "&#13;"; break;
        case '\f': reference = "&#12;"; break;
        default: continue;
        }
        out.append(text.data() + from, i - from);
        out += reference;
        from = i + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

} // namespace kvl::cli
