#pragma once
// The groups of duplicates of a library, for people and for scripts.
#include "model/Duplicates.h"

#include <iosfwd>
#include <string>

namespace kvl::cli {

// Why a file was not compared: "cannot open: Permission denied".
std::string UncomparedText(const UncomparedFile& file);
// Each group's key, then its entries (the kept one first), then a summary line
// for `path`.
void WriteDuplicateReport(std::ostream& out, const std::string& path, const DuplicateReport& report);
// The report as one JSON object (see karvello-cli --help).
void WriteDuplicateReportJson(std::ostream& out, const std::string& path, bool contents,
                              const DuplicateReport& report);

} // namespace kvl::cli
