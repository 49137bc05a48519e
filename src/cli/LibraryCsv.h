#pragma once
// A library's entries as a table for spreadsheets.
#include "model/Library.h"

#include <iosfwd>

namespace kvl::cli {

// CSV as RFC 4180 has it (fields with a comma, a double quote or a line break
// quoted, double quotes doubled, CR LF after each row), in UTF-8 with a byte-order
// mark so that spreadsheets take it as UTF-8. A header row, then one row an entry:
// category, name, authors, description, location, kind ("file" or "hyperlink").
// A field starting with =, +, -, @, a tab or a carriage return gets a leading '
// so that a spreadsheet takes it as text, not as a formula; `raw` writes every
// text exactly.
void WriteLibraryCsv(std::ostream& out, const Library& library, bool raw);

} // namespace kvl::cli
