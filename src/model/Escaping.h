#pragma once
// The few reserved sequences that let a library file carry any text.
//
// A value in the file ends at a "<" (entry texts) or a double quote (library
// and category names), and a line break would split its line. The writer puts
//   "&lt;" for "<" (entry texts), "&quot;" for a double quote (names),
//   "&#10;" for LF, "&#13;" for CR, and "&#38;" for an "&" that would
//   otherwise start one of these five sequences,
// and leaves everything else as it stands, so a text without these characters
// is written exactly as it is. Reading turns these five sequences back and
// keeps every other "&" (such as "&amp;" in a web address) unchanged.
#include "model/Text.h"

#include <string_view>

namespace kvl {

// `delimiter` is the character that would end the value: '<' or '"'.
void AppendEscaped(std::u16string_view text, char16_t delimiter, Text& out);

Text Unescaped(std::u16string_view value);

} // namespace kvl
