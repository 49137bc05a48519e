#include "cli/Cli.h"

#include "cli/Commands.h"

#include <ostream>

namespace kvl::cli {
namespace {

const char kHelp[] = R"(Usage: karvello-cli COMMAND [ARGUMENTS]
Reads and writes Karvello library files (.kvl) for people and scripts.

Commands:
  show FILE          print the library as an outline
  show --json FILE   print what opening FILE gives as one JSON object:
                     {"opened", "message", "library": {"name", "isNew",
                     "categories": [{"name", "entries": [{"name", "artist",
                     "description", "location", "isUrl"}]}]}}
  check FILE         tell whether the whole file is read; if not, at which line
                     reading stops, why, and what is kept
  write FILE         save the library given as JSON on standard input, in the
                     shape of "library" above
  copy IN OUT        open IN as Karvello does and save what is kept as OUT
  --help             show this help
  --version          show the version

Texts are read and written as UTF-8. An argument after "--" is never an option.

Exit status:
  0  done (check: the whole file is read)
  1  the file is not opened (show, copy) or not read to its end (check, copy;
     copy still saves what is kept)
  2  wrong usage, a file that cannot be read or written, bad JSON, or output
     that cannot be written (show --json still prints its object, with
     "opened": false)
)";

struct Synopsis {
    const char* command;
    const char* usage;
    std::size_t operands;
};

const Synopsis kSynopses[] = {
    {"show", "show [--json] FILE", 1},
    {"check", "check FILE", 1},
    {"write", "write FILE", 1},
    {"copy", "copy IN OUT", 2},
};

int UsageError(std::ostream& err, const std::string& message)
{
    return ReportError(err, message + " (see karvello-cli --help)");
}

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err)
{
    if (args.empty())
        return UsageError(err, "missing command");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        out << kHelp;
        return kExitOk;
    }
    if (command == "--version") {
        out << "karvello-cli " KARVELLO_VERSION "\n";
        return kExitOk;
    }
    const Synopsis* synopsis = nullptr;
    for (const Synopsis& s : kSynopses)
        if (command == s.command)
            synopsis = &s;
    if (!synopsis)
        return UsageError(err, "unknown command '" + command + "'");

    bool json = false;
    bool optionsEnded = false;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--help" || arg == "-h") {
                out << kHelp;
                return kExitOk;
            }
            if (arg != "--json" || command != "show")
                return UsageError(err, "unknown option '" + arg + "' for " + command);
            json = true;
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != synopsis->operands)
        return UsageError(err, std::string("usage: karvello-cli ") + synopsis->usage);

    if (command == "show")
        return Show(operands[0], json, out, err);
    if (command == "check")
        return Check(operands[0], out, err);
    if (command == "write")
        return Write(operands[0], in, err);
    return Copy(operands[0], operands[1], err);
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err)
{
    const int code = Run(args, in, out, err);
    // What was printed is the result: output that did not arrive (a full disk, a
    // closed pipe) is a failure, not success.
    if (!out.flush())
        return ReportError(err, "cannot write standard output");
    return code;
}

} // namespace kvl::cli
