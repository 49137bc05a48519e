#pragma once
// A library as a readable outline for people.
#include "model/Library.h"

#include <iosfwd>
#include <string>

namespace kvl::cli {

// A text for the terminal, as UTF-8: control characters (a line break in a file
// name, an escape sequence) become their visible symbols (U+2400..U+2421), so
// they cannot break the output or steer the terminal.
std::string Printable(const Text& text);

// "1 link", "2 links": the number with the word that fits it.
std::string Count(std::size_t n, const char* one, const char* many);

// The library's name, its categories and each entry with the list's four
// columns; hyperlinks are marked. Texts are shown Printable.
void WriteOutline(std::ostream& out, const Library& library);

} // namespace kvl::cli
