#pragma once
// A library as JSON: {"name", "isNew", "categories": [{"name", "entries": [{"name",
// "artist", "description", "location", "isUrl"}]}]}.
#include "model/Library.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvl::cli {

// Writes what opening a file gave as one JSON object, {"opened", "message",
// "library"}; an empty message is written as null. Streams entry by entry, so
// large libraries need no second copy in memory.
void WriteOpenedJson(std::ostream& out, bool opened, const std::string& message,
                     const Library& library);

// Input that is not JSON, or not a library of the shape above. The text says
// where (line and column, or the member) and what is wrong.
class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills an empty `library` from JSON text in the shape above, inserting every
// category and entry with InsertSorted in the order given. "isNew" is accepted
// and ignored; "artist", "description", "isUrl" and "entries" may be left out.
void LibraryFromJson(std::string_view json, Library& library);

} // namespace kvl::cli
