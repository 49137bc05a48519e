#pragma once
// Why a save failed, in the tool's own (English) words.
#include "model/AtomicFile.h"

#include <string>

namespace kvl::cli {

// "cannot write "<path>": <system's words>", "cannot save: no file name was given", ...
std::string SaveErrorText(const SaveError& error);

} // namespace kvl::cli
