#include "cli/Cli.h"

#include "cli/Commands.h"

#include <map>
#include <ostream>
#include <utility>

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
  import BOOKMARKS OUT [--merge]
                     make the library OUT from a browser's bookmark file
                     (NETSCAPE-Bookmark-file-1 HTML): each folder a category
                     named by its path ("Bookmarks bar / News"), each link a
                     hyperlink with its <DD> text as description, links outside
                     folders in a category named after the file's title; a link
                     that its category holds already (same address and name) is
                     dropped and counted. An existing OUT is refused, unless
                     --merge adds to it by the same rule.
  export FILE --format html|csv|json [-o OUT]
                     write the library, to OUT or standard output, as
                     html: a bookmark file for browsers (categories as
                       folders, files as file:// links)
                     csv: one row an entry (RFC 4180, UTF-8): category,name,
                       authors,description,location,kind
                     json: the object that show --json prints
  --help             show this help
  --version          show the version

Texts are read and written as UTF-8. An argument after "--" is never an option.

Exit status:
  0  done (check: the whole file is read)
  1  the file is not opened (show, copy, export) or not read to its end
     (check, copy, export, import --merge; copy and export still write what is
     kept, import adds nothing)
  2  wrong usage, a file that cannot be read or written, or bad JSON
     (show --json still prints its object, with "opened": false)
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
    {"import", "import BOOKMARKS OUT [--merge]", 2},
    {"export", "export FILE --format html|csv|json [-o OUT]", 1},
};

struct Option {
    const char* command;
    const char* name;
    bool takesValue;
};

const Option kOptions[] = {
    {"show", "--json", false},
    {"import", "--merge", false},
    {"export", "--format", true},
    {"export", "-o", true},
};

const std::pair<const char*, ExportFormat> kFormats[] = {
    {"html", ExportFormat::Html},
    {"csv", ExportFormat::Csv},
    {"json", ExportFormat::Json},
};

int UsageError(std::ostream& err, const std::string& message)
{
    return ReportError(err, message + " (see karvello-cli --help)");
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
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

    std::map<std::string, std::string> options;  // given, with their values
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
            // "--format csv" or "--format=csv"
            const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
            const std::string name = arg.substr(0, equals);
            const Option* option = nullptr;
            for (const Option& o : kOptions)
                if (command == o.command && name == o.name)
                    option = &o;
            if (!option || (equals != std::string::npos && !option->takesValue))
                return UsageError(err, "unknown option '" + arg + "' for " + command);
            if (!option->takesValue)
                options[name];
            else if (equals != std::string::npos)
                options[name] = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                options[name] = args[++i];
            else
                return UsageError(err, "option '" + name + "' needs a value");
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != synopsis->operands)
        return UsageError(err, std::string("usage: karvello-cli ") + synopsis->usage);

    if (command == "show")
        return Show(operands[0], options.count("--json") != 0, out, err);
    if (command == "check")
        return Check(operands[0], out, err);
    if (command == "write")
        return Write(operands[0], in, err);
    if (command == "copy")
        return Copy(operands[0], operands[1], err);
    if (command == "import")
        return Import(operands[0], operands[1], options.count("--merge") != 0, out, err);

    const auto format = options.find("--format");
    if (format == options.end())
        return UsageError(err, std::string("usage: karvello-cli ") + synopsis->usage);
    for (const auto& [name, value] : kFormats)
        if (format->second == name)
            return Export(operands[0], value, options["-o"], out, err);
    return UsageError(err, "unknown format '" + format->second + "' (html, csv or json)");
}

} // namespace kvl::cli
