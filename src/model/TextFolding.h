#pragma once
// Folding texts for finding: case and accents do not count. One UTF-16 unit folds
// to one unit (a letter to its lower-case base letter), or to nothing for a
// combining mark, so a stored text can be searched where it lies, without a
// folded copy of it.
#include "model/Text.h"

#include <cstddef>
#include <string_view>

namespace kvl {

// The unit that `unit` counts as when finding: A, a, À and ä all give a; Ё gives е;
// a combining mark (U+0300..U+036F) gives 0, which finding skips. Other units
// (digits, CJK, surrogates) are themselves.
char16_t FoldUnit(char16_t unit) noexcept;

// The folded units of `text`, marks left out.
Text Folded(std::u16string_view text);

// Whether `text`, folded, contains `word`, which is folded already and not empty,
// looking first for word[anchor]: the rarer that unit, the fewer places there
// are to check. AnchorOf gives the rarest, by the letters' frequency.
bool ContainsFolded(std::u16string_view text, std::u16string_view word, std::size_t anchor) noexcept;
std::size_t AnchorOf(std::u16string_view word) noexcept;

} // namespace kvl
