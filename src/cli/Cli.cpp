#include "cli/Cli.h"

#include "cli/Commands.h"

#include <ostream>
#include <string>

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
  check-locations FILE [--links] [--timeout SECONDS] [--json]
                     tell which entries are not found: a file entry whose file
                     (location and name joined as opening does) does not exist;
                     with --links, a hyperlink (http, https or ftp) whose host is
                     unknown, that refuses the connection or a secure one, does
                     not answer within SECONDS (default 20) or answers with a
                     status of 400 or more after redirects; a few requests at
                     once, one at a time per host, proxies from the environment.
                     --json prints one object: {"file", "files": {"checked",
                     "notFound"}, "links": null or {"count", "checked", "failed",
                     "notChecked"}, "problems": [{"category", "entry",
                     "location", "isUrl", "path" or "url", "problem", "status",
                     "message"}], "notChecked": [...]}
  --help             show this help
  --version          show the version

Texts are read and written as UTF-8. An argument after "--" is never an option.

Exit status:
  0  done (check: the whole file is read; check-locations: every entry is found)
  1  the file is not opened (show, copy) or not read to its end (check, copy;
     copy still saves what is kept); check-locations: some entries are not found
  2  wrong usage, a file that cannot be read or written, bad JSON, or output
     that cannot be written (show --json still prints its object, with
     "opened": false)
)";

struct Synopsis {
    const char* command;
    const char* usage;
    std::size_t operands;
    const char* options[3];  // those the command takes, besides --help
};

const Synopsis kSynopses[] = {
    {"show", "show [--json] FILE", 1, {"--json"}},
    {"check", "check FILE", 1, {}},
    {"write", "write FILE", 1, {}},
    {"copy", "copy IN OUT", 2, {}},
    {"check-locations", "check-locations FILE [--links] [--timeout SECONDS] [--json]", 1,
     {"--json", "--links", "--timeout"}},
};

bool Takes(const Synopsis& synopsis, const std::string& option)
{
    for (const char* name : synopsis.options)
        if (name && option == name)
            return true;
    return false;
}

constexpr long kMaxTimeoutSeconds = 600;

// The seconds after --timeout: a whole number from 1 to kMaxTimeoutSeconds.
bool ParseSeconds(const std::string& text, long& seconds)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    seconds = std::stol(text);
    return seconds >= 1 && seconds <= kMaxTimeoutSeconds;
}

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
    LocationCheckOptions locations;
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
            if (!Takes(*synopsis, arg))
                return UsageError(err, "unknown option '" + arg + "' for " + command);
            if (arg == "--json") {
                json = true;
            } else if (arg == "--links") {
#ifndef KARVELLO_CHECK_LINKS
                return ReportError(err, "--links: this karvello-cli is built without libcurl");
#endif
                locations.links = true;
            } else if (++i == args.size()  // --timeout SECONDS
                       || !ParseSeconds(args[i], locations.limits.timeoutSeconds)) {
                return UsageError(err, "--timeout takes a number of seconds from 1 to "
                                           + std::to_string(kMaxTimeoutSeconds));
            }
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
    if (command == "check-locations")
        return CheckLocations(operands[0], locations, json, out, err);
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
