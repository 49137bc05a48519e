#pragma once
// A library as a readable outline for people.
#include "model/Library.h"

#include <iosfwd>

namespace kvl::cli {

// The library's name, its categories and each entry with the list's four
// columns; hyperlinks are marked. Control characters are shown as visible symbols.
void WriteOutline(std::ostream& out, const Library& library);

} // namespace kvl::cli
