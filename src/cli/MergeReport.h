#pragma once
// A merge plan for people and scripts: one line a change or a conflict, or JSON.
// Written before the plan is applied, while its records are still there.
#include "model/Merge.h"

#include <iosfwd>
#include <string>

namespace kvl::cli {

// "+ category ...", "- entry ...", "~ entry ...: authors "a" -> "b"", one line each.
void WriteChanges(std::ostream& out, const MergePlan& plan, const Library& ours);
// "karvello-cli: conflict: ...", one line each, with both sides' values.
void WriteConflicts(std::ostream& err, const MergePlan& plan);
// {"written": path or null, "changes": [...], "conflicts": [...]}; without conflicts
// (a diff) {"changes": [...]}.
void WritePlanJson(std::ostream& out, const MergePlan& plan, const Library& ours, bool merge,
                   const std::string& written);

} // namespace kvl::cli
