#pragma once
// Small helpers shared by the model tests: library file bytes built in code,
// and a library written out as one short line for comparisons.
#include "model/Library.h"

#include <ostream>
#include <string>

namespace kvl {

// How test failures show a record's text.
void PrintTo(const StoredText& text, std::ostream* out);

} // namespace kvl

namespace kvl::test {

// "Name: Category(entry; entry) Category()", an entry as
// "name/artist/description/location", "url:" in front for a hyperlink.
std::string Dump(const Library& library);

// Checks the links of every list; an empty text when they are consistent.
std::string LinkErrors(const Library& library);

// UTF-16LE with mark FF FE; with `crlf` every "\n" of the UTF-8 text becomes CR LF.
std::string Utf16File(const std::string& utf8, bool crlf = true);

} // namespace kvl::test
