#pragma once
// Searching UTF-16 text quickly: beyond the first few units, memchr finds
// candidate bytes (it is fast on every platform), each then checked as a whole
// code unit.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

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

// The first unit from `from` on that is one of `units`, or npos. Where the
// processor compares eight units at once (SSE2), it looks at eight at a time.
template <std::size_t N>
std::size_t FindAnyUnit(std::u16string_view text, std::size_t from, const char16_t (&units)[N])
{
    std::size_t i = from;
#if defined(__SSE2__) || defined(_M_X64)
    __m128i sought[N];
    for (std::size_t k = 0; k < N; ++k)
        sought[k] = _mm_set1_epi16(static_cast<short>(units[k]));
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        __m128i hits = _mm_setzero_si128();
        for (const __m128i& unit : sought)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi16(eight, unit));
        if (_mm_movemask_epi8(hits) != 0)
            break;  // the hit is among these eight
    }
#endif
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
