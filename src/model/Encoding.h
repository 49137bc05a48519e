#pragma once
// Byte encodings of library files and of the command line, decoded to UTF-16.
#include "model/Text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvl {

// Appends the UTF-8 in `bytes` to `out`. Each invalid byte becomes U+FFFD.
// Unless `final`, an incomplete sequence at the end is left undecoded; the
// result is the number of bytes consumed.
std::size_t AppendUtf8(std::string_view bytes, bool final, Text& out);

// Appends 8-bit text read as Windows-1252, the character set of most unmarked
// files written on Windows (bytes it leaves undefined map to U+0080..U+009F).
void AppendWindows1252(std::string_view bytes, Text& out);

// Appends UTF-16 little-endian code units; an odd last byte is not consumed.
std::size_t AppendUtf16Le(std::string_view bytes, Text& out);

// Appends `units` as UTF-16 little-endian bytes.
void AppendAsUtf16Le(std::u16string_view units, std::string& out);
// The same bytes, without a copy where the machine keeps its units so; else
// made in `room`. Valid while `units` (and `room`) are.
std::string_view AsUtf16Le(std::u16string_view units, std::string& room);

// Appends `text` as UTF-8; a lone surrogate becomes U+FFFD.
void AppendAsUtf8(std::u16string_view text, std::string& out);

// Appends the code point `cp` as UTF-8; a surrogate or a value past U+10FFFF
// becomes U+FFFD.
void AppendCodePointAsUtf8(char32_t cp, std::string& out);

} // namespace kvl
