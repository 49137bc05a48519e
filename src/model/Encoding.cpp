/*
 * Converts between byte encodings and UTF-16 Text. Decoding appends UTF-8, Windows-1252 or
 * UTF-16LE bytes to a Text; encoding appends UTF-16 to a std::string as UTF-16LE or UTF-8. Most
 * appending functions grow the output once to an upper bound and write through a raw pointer.
 * Where that bound can overshoot, they trim to what was written. In the UTF-8 paths, invalid input
 * becomes U+FFFD instead of stopping. The UTF-8 decoder returns how many bytes it consumed, so
 * input can arrive in pieces.
 */
#include "model/Encoding.h"

#include <cstring>

namespace kvl {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Continuation bytes have the form 10xxxxxx.
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Writes the UTF-8 of `cp`, a code point outside ASCII and the surrogates, at
// `dst`; the end of what was written.
inline char* PutUtf8(char32_t cp, char* dst)
{
    // The caller must pass cp of 0x80 or more, or a lead byte of the wrong length results; for
    // example, U+00E9 gives 0xC3 0xA9.
    if (cp < 0x800) {
        *dst++ = static_cast<char>(0xC0 | (cp >> 6));
        *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *dst++ = static_cast<char>(0xE0 | (cp >> 12));
        *dst++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *dst++ = static_cast<char>(0xF0 | (cp >> 18));
        *dst++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *dst++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *dst++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return dst;
}

} // namespace

std::size_t AppendUtf8(std::string_view bytes, bool final, Text& out)
{
    // No more units than bytes: sized once, filled through a pointer, cut to
    // what was written.
    const std::size_t start = out.size();
    // One byte makes at most one unit, and a four-byte sequence makes two units, so bytes.size()
    // bounds the growth.
    out.resize(start + bytes.size());
    char16_t* dst = &out[start];
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            *dst++ = b;
            ++i;
            continue;
        }
        std::size_t len;
        char32_t cp;
        char32_t min;
        // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above go past
        // U+10FFFF. These, and stray continuation bytes, take the else branch.
        if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; min = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; min = 0x800; }
        else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; min = 0x10000; }
        else {
            *dst++ = kReplacement;
            ++i;
            continue;
        }
        std::size_t k = 1;
        // Stops at len bytes, at the end of input, or at the first byte that is not a
        // continuation.
        while (k < len && i + k < n && IsContinuation(p[i + k])) {
            cp = (cp << 6) | (p[i + k] & 0x3F);
            ++k;
        }
        if (k < len) {
            // A sequence cut off by the end of a non-final piece is not consumed: i stays at its
            // lead byte and is returned. For example, "A\xC3" not final writes "A" and returns 1.
            if (i + k == n && !final)
                break;  // the rest arrives with the next piece
            *dst++ = kReplacement;
            // Only the lead byte is skipped. The continuation bytes it read are then each met as
            // stray bytes: E2 82 41 gives U+FFFD, U+FFFD, 'A'.
            ++i;
            continue;
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF, and
        // surrogates written in UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            *dst++ = kReplacement;
            ++i;
            continue;
        }
        // Splits into a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving D800+0x3D = D83D
        // and DC00+0x200 = DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *dst++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *dst++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *dst++ = static_cast<char16_t>(cp);
        }
        i += len;
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
    // Equals bytes.size() unless an incomplete tail was left for the next piece.
    return i;
}

// One unit per byte: bytes 0x80 to 0x9F are looked up in the table, and every other byte becomes
// the code point of the same value.
void AppendWindows1252(std::string_view bytes, Text& out)
{
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    const std::size_t start = out.size();
    out.resize(start + bytes.size());
    char16_t* dst = &out[start];
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *dst++ = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : b;
    }
}

std::size_t AppendUtf16Le(std::string_view bytes, Text& out)
{
    // An odd trailing byte is dropped here; the returned count lets the caller keep it for the
    // next piece.
    const std::size_t units = bytes.size() / 2;
    const std::size_t start = out.size();
    out.resize(start + units);
    char16_t* dst = &out[start];
#if defined(_WIN32) || (defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
    // The machine keeps its units as the file does.
    std::memcpy(dst, bytes.data(), units * sizeof(char16_t));
#else
    // Builds each unit low byte first, whatever the machine's byte order.
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < units; ++i)
        dst[i] = static_cast<char16_t>(src[2 * i] | (src[2 * i + 1] << 8));
#endif
    return units * 2;
}

void AppendAsUtf16Le(std::u16string_view units, std::string& out)
{
    const std::size_t start = out.size();
    // Two bytes per unit, low byte first; surrogates are written as they stand, paired or not.
    out.resize(start + 2 * units.size());
    char* dst = &out[start];
    for (std::size_t i = 0; i < units.size(); ++i) {
        dst[2 * i] = static_cast<char>(units[i] & 0xFF);
        dst[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
}

std::string_view AsUtf16Le(std::u16string_view units, std::string& room)
{
#if defined(_WIN32) || (defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
    static_cast<void>(room);
    // The view points into the memory of `units` itself; nothing is copied and `room` is left
    // untouched.
    return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)};
#else
    // Whatever `room` held before is lost.
    room.clear();
    AppendAsUtf16Le(units, room);
    return room;
#endif
}

void AppendAsUtf8(std::u16string_view text, std::string& out)
{
    // At most three bytes a unit (a pair of four bytes is two units): sized
    // once, filled through a pointer, cut to what was written.
    const std::size_t start = out.size();
    // A unit outside a pair takes at most three bytes, and a pair of two units takes four, so
    // three per unit bounds the size.
    out.resize(start + 3 * text.size());
    char* dst = &out[start];
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        char32_t cp = text[i];
        if (cp < 0x80) {
            *dst++ = static_cast<char>(cp);
            continue;
        }
        // A high surrogate followed by a low one is one code point: D83D DE00 becomes U+1F600,
        // four bytes.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A lone high or low surrogate becomes U+FFFD, three bytes.
            cp = kReplacement;
        }
        dst = PutUtf8(cp, dst);
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
}

void AppendCodePointAsUtf8(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(PutUtf8(cp, bytes) - bytes));
}

} // namespace kvl
