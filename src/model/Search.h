#pragma once
// Searching UTF-16 text quickly: beyond the first few units, memchr finds
// candidate bytes (it is fast on every platform), each then checked as a whole
// code unit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kvl {

inline std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from = 0)
{
    // Most hits in a line come early, sooner than a call to memchr pays off.
    const std::size_t near = std::min(text.size(), from + 16);
    for (; from < near; ++from)
        if (text[from] == unit)
            return from;
    const char* bytes = reinterpret_cast<const char*>(text.data());
    const std::size_t end = text.size() * 2;
    for (std::size_t i = from * 2; i < end;) {
        const void* hit = std::memchr(bytes + i, unit & 0xFF, end - i);
        if (!hit)
            break;
        const std::size_t byte = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
        if (text[byte / 2] == unit)
            return byte / 2;
        i = byte + 1;
    }
    return std::u16string_view::npos;
}

inline std::size_t FindText(std::u16string_view text, std::u16string_view word, std::size_t from = 0)
{
    for (std::size_t i = FindUnit(text, word[0], from); i != std::u16string_view::npos;
         i = FindUnit(text, word[0], i + 1)) {
        if (text.substr(i, word.size()) == word)
            return i;
    }
    return std::u16string_view::npos;
}

// The first unit from `from` on that is one of `units`, or npos. Four units of
// the text are looked at in one go: a unit equal to the one sought makes its
// 16 bits zero, and a zero among four shows in one test of their bits.
template <std::size_t N>
std::size_t FindAnyUnit(std::u16string_view text, std::size_t from, const char16_t (&units)[N])
{
    constexpr std::uint64_t kLow = 0x0001000100010001ull, kHigh = 0x8000800080008000ull;
    std::size_t i = from;
    for (; i + 4 <= text.size(); i += 4) {
        std::uint64_t four;
        std::memcpy(&four, text.data() + i, sizeof four);
        std::uint64_t zero = 0;
        for (const char16_t unit : units) {
            const std::uint64_t lanes = four ^ (kLow * unit);
            zero |= (lanes - kLow) & ~lanes & kHigh;
        }
        if (zero)
            break;
    }
    for (; i < text.size(); ++i)
        for (const char16_t unit : units)
            if (text[i] == unit)
                return i;
    return std::u16string_view::npos;
}

inline bool Contains(std::u16string_view text, std::u16string_view word)
{
    return FindText(text, word) != std::u16string_view::npos;
}

} // namespace kvl
