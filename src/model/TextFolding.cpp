#include "model/TextFolding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define KVL_FOLD_SSE2 1
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#endif

namespace kvl {
namespace {

constexpr char16_t kFirstTabled = 0x80;
constexpr char16_t kEndTabled = 0x500;  // Latin, Greek and Cyrillic

// Latin Extended-A, U+0100..U+017F: the base letter of each, or '*' for a
// letter with no base letter that pairs upper case (even) with lower case (odd),
// or '=' for one that stays itself.
constexpr char kLatinExtendedA[] =
    "aaaaaa" "cccccccc" "dddd" "eeeeeeeeee" "gggggggg" "hhhh" "iiiiiiiiii" "**" "jj" "kk="
    "llllllllll" "nnnnnn" "n" "**" "oooooo" "**" "rrrrrr" "ssssssss" "tttttt" "uuuuuuuuuuuu"
    "ww" "yyy" "zzzzzz" "s";
static_assert(sizeof kLatinExtendedA - 1 == 0x80, "one letter for each of U+0100..U+017F");

// U+00C0..U+00FF; '=' stays itself.
constexpr char kLatin1Letters[] =
    "aaaaaa=ceeeeiiii" "dnooooo=ouuuuy==" "aaaaaa=ceeeeiiii" "dnooooo=ouuuuy=y";
static_assert(sizeof kLatin1Letters - 1 == 0x40, "one letter for each of U+00C0..U+00FF");

struct FoldTable {
    std::array<char16_t, kEndTabled - kFirstTabled> units{};

    char16_t& operator[](char16_t unit) { return units[unit - kFirstTabled]; }

    FoldTable()
    {
        for (char16_t c = kFirstTabled; c < kEndTabled; ++c)
            (*this)[c] = c;
        for (char16_t c = 0xC0; c <= 0xFF; ++c) {
            const char base = kLatin1Letters[c - 0xC0];
            if (base != '=')
                (*this)[c] = char16_t(base);
        }
        (*this)[0xC6] = 0xE6;  // Æ æ
        (*this)[0xDE] = 0xFE;  // Þ þ
        for (char16_t c = 0x100; c < 0x180; ++c) {
            const char base = kLatinExtendedA[c - 0x100];
            if (base == '*')
                (*this)[c] = char16_t(c | 1);
            else if (base != '=')
                (*this)[c] = char16_t(base);
        }
        // Romanian comma-below letters.
        (*this)[0x218] = (*this)[0x219] = u's';
        (*this)[0x21A] = (*this)[0x21B] = u't';
        for (char16_t c = 0x300; c < 0x370; ++c)
            (*this)[c] = 0;  // combining marks
        // Greek: upper to lower case, tonos and dialytika dropped, final sigma as sigma.
        for (char16_t c = 0x391; c <= 0x3A9; ++c)
            (*this)[c] = char16_t(c + 0x20);
        const char16_t greek[][2] = {
            {0x386, 0x3B1}, {0x388, 0x3B5}, {0x389, 0x3B7}, {0x38A, 0x3B9}, {0x38C, 0x3BF},
            {0x38E, 0x3C5}, {0x38F, 0x3C9}, {0x390, 0x3B9}, {0x3AA, 0x3B9}, {0x3AB, 0x3C5},
            {0x3AC, 0x3B1}, {0x3AD, 0x3B5}, {0x3AE, 0x3B7}, {0x3AF, 0x3B9}, {0x3B0, 0x3C5},
            {0x3C2, 0x3C3}, {0x3CA, 0x3B9}, {0x3CB, 0x3C5}, {0x3CC, 0x3BF}, {0x3CD, 0x3C5},
            {0x3CE, 0x3C9},
        };
        for (const auto& [from, to] : greek)
            (*this)[from] = to;
        // Cyrillic: upper to lower case; ё as е.
        for (char16_t c = 0x400; c < 0x410; ++c)
            (*this)[c] = char16_t(c + 0x50);
        for (char16_t c = 0x410; c < 0x430; ++c)
            (*this)[c] = char16_t(c + 0x20);
        (*this)[0x401] = (*this)[0x451] = 0x435;
        for (const auto& [begin, end] : {std::pair{0x460, 0x482}, {0x48A, 0x4C0}, {0x4D0, 0x500}}) {
            for (int c = begin; c < end; c += 2)
                (*this)[char16_t(c)] = char16_t(c + 1);
        }
    }
};

const FoldTable& Table()
{
    static const FoldTable table;
    return table;
}

// Whether the folded text around `at`, which holds a unit folding to word[anchor],
// holds the rest of `word` before and after it, marks skipped.
bool MatchesAround(const char16_t* text, std::size_t at, std::size_t size, std::u16string_view word,
                   std::size_t anchor) noexcept
{
    std::size_t k = at;
    for (std::size_t j = anchor; j > 0;) {
        if (k == 0)
            return false;
        const char16_t folded = FoldUnit(text[--k]);
        if (folded == 0)
            continue;
        if (folded != word[--j])
            return false;
    }
    k = at + 1;
    for (std::size_t j = anchor + 1; j < word.size(); ++k) {
        if (k >= size)
            return false;
        const char16_t folded = FoldUnit(text[k]);
        if (folded == 0)
            continue;
        if (folded != word[j])
            return false;
        ++j;
    }
    return true;
}

// How seldom a folded unit comes in texts: letters by their frequency in English
// (and in most Latin-script text), other units as rarer than any letter.
int Rarity(char16_t unit) noexcept
{
    constexpr char kCommonFirst[] = "etaoinsrhldcumfpgwybvkxjqz";
    for (int i = 0; kCommonFirst[i]; ++i) {
        if (unit == char16_t(kCommonFirst[i]))
            return i;
    }
    return unit == u' ' || unit == u'/' || unit == u'.' ? 0 : 26;
}

#ifdef KVL_FOLD_SSE2
inline int LowestBit(unsigned mask) noexcept
{
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index;
    _BitScanForward(&index, mask);
    return int(index);
#else
    return __builtin_ctz(mask);
#endif
}
#endif

} // namespace

char16_t FoldUnit(char16_t unit) noexcept
{
    if (unit < kFirstTabled)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 0x20) : unit;
    if (unit < kEndTabled)
        return Table().units[unit - kFirstTabled];
    if (unit >= 0xFF21 && unit <= 0xFF3A)  // full-width Latin letters
        return char16_t(unit - 0xFF21 + u'a');
    if (unit >= 0xFF41 && unit <= 0xFF5A)
        return char16_t(unit - 0xFF41 + u'a');
    return unit;
}

Text Folded(std::u16string_view text)
{
    Text folded;
    folded.reserve(text.size());
    for (char16_t unit : text) {
        if (const char16_t f = FoldUnit(unit))
            folded.push_back(f);
    }
    return folded;
}

std::size_t AnchorOf(std::u16string_view word) noexcept
{
    std::size_t anchor = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (Rarity(word[i]) > Rarity(word[anchor]))
            anchor = i;
    }
    return anchor;
}

bool ContainsFolded(std::u16string_view text, std::u16string_view word, std::size_t anchor) noexcept
{
    // The search runs for the word's rarest unit, which gives the fewest candidates.
    const char16_t unit = word[anchor];
    const char16_t* units = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
#ifdef KVL_FOLD_SSE2
    // Eight units at a time: candidates are that unit in either case and every unit
    // outside ASCII (which may fold to it); each is then checked. The last block
    // overlaps the one before, so no unit is left to a slower loop.
    if (size >= 8) {
        const __m128i unit16 = _mm_set1_epi16(short(unit));
        const __m128i caseless = _mm_set1_epi16(short(unit >= u'a' && unit <= u'z' ? 0x20 : 0));
        const __m128i nonAscii = _mm_set1_epi16(short(0xFF80));
        const __m128i zero = _mm_setzero_si128();
        const __m128i ones = _mm_cmpeq_epi16(zero, zero);
        const std::size_t last = size - 8;
        for (std::size_t done = 0;;) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
            const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(block, nonAscii), zero);
            const __m128i same = _mm_cmpeq_epi16(_mm_or_si128(block, caseless), unit16);
            const __m128i hits = _mm_or_si128(same, _mm_andnot_si128(ascii, ones));
            // Units before `done` were looked at in the block before.
            unsigned mask = unsigned(_mm_movemask_epi8(hits)) & (0xFFFFu << (2 * (done - i)));
            while (mask) {
                const std::size_t k = i + std::size_t(LowestBit(mask)) / 2;
                mask &= mask - 1;
                mask &= mask - 1;  // the unit's second byte
                if (FoldUnit(units[k]) == unit && MatchesAround(units, k, size, word, anchor))
                    return true;
            }
            if (i == last)
                return false;
            done = i + 8;
            i = std::min(done, last);
        }
    }
#endif
    for (; i < size; ++i) {
        if (FoldUnit(units[i]) == unit && MatchesAround(units, i, size, word, anchor))
            return true;
    }
    return false;
}

} // namespace kvl
