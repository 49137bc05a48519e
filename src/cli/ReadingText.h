#pragma once
// How a reading of a library file ended, in the tool's own (English) words.
#include "model/LibraryFile.h"

#include <string>

namespace kvl::cli {

// The message the program shows for a result, with the path as given; empty for none.
std::string ReadMessageText(const ReadResult& result, const std::string& path);
// Why reading ended: "the end of the file", "cannot open "<path>": <system's words>".
std::string ReadStopReason(const ReadResult& result, const std::string& path);
// Where and why reading stopped: "reading stopped at line 7: ...".
std::string ReadStopText(const ReadResult& result, const std::string& path);
// What a reading kept: "the library "<shownName>" with 2 categories and 5 entries".
std::string KeptText(const Library& library, const std::string& shownName);

} // namespace kvl::cli
