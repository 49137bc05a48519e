#pragma once
// karvello-cli's entry point, free of the process: tests call it in-process.
#include <iosfwd>
#include <string>
#include <vector>

namespace kvl::cli {

// Runs the tool with its arguments (without the program name), in UTF-8 on
// every system, file paths too. Data goes to `out`, diagnostics to `err`; the
// result is the exit code. `errIsTerminal`: long work shows how far it is on `err`.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, bool errIsTerminal = false);

} // namespace kvl::cli
