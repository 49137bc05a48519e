#pragma once
// karvello-cli run in-process: arguments and standard input in, exit code and
// both output streams out.
#include "cli/Cli.h"

#include <sstream>
#include <string>
#include <vector>

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

inline Outcome RunTool(const std::vector<std::string>& args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = kvl::cli::RunCli(args, in, out, err);
    return {code, out.str(), err.str()};
}
