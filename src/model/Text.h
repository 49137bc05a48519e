#pragma once
// Texts are UTF-16, as in the library file. std::u16string compares code unit by
// code unit as unsigned 16-bit values, which is the ordinal order the lists need.
#include <string>
#include <string_view>

namespace kvl {

using Text = std::u16string;

// Ordinal comparison: <0, 0, >0. Case-sensitive, locale-independent.
int CompareOrdinal(const Text& a, const Text& b);

// White space as the Windows C run time's iswspace classifies a UTF-16 unit.
bool IsWhiteSpace(char16_t c);

// Leading and trailing white space removed.
Text Trimmed(const Text& text);
std::u16string_view TrimmedView(std::u16string_view text);

// Conversions for the command line, JSON and the GUI edge. Invalid input is
// replaced with U+FFFD; lone surrogates in a Text become U+FFFD in UTF-8.
Text TextFromUtf8(std::string_view utf8);
std::string TextToUtf8(std::u16string_view text);

// A literal in the code: u"..." already is a Text.

} // namespace kvl
