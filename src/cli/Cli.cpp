/*
 * Parses karvello-cli's command line and hands each command to its function from Commands.h. Run
 * answers help and version first, then finds the command in the synopsis table. It sorts the
 * remaining arguments into options, each checked against that command's entry, and operands, whose
 * count must match exactly before the command is called. Option values are gathered in a map keyed
 * by option name, with flags stored as empty strings, so presence is tested with count. RunCli
 * wraps Run so that standard output failing to flush overrides whatever status Run returned.
 */
#include "cli/Cli.h"

#include "cli/Commands.h"

#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace kvl::cli {
namespace {

// Printed verbatim for --help or -h, whether given as the command or among a command's arguments
// before "--".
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
  check-locations FILE [--links] [--timeout SECONDS] [--max-time SECONDS] [--json]
                     tell which entries are not found: a file entry whose file
                     (location and name joined as opening does) does not exist;
                     with --links, a hyperlink (http, https or ftp) whose host is
                     unknown, that refuses the connection or a secure one, does
                     not answer within SECONDS (default 20) or answers with a
                     status of 400 or more after redirects; a few requests at
                     once, one at a time per host, proxies from the environment.
                     --max-time ends the whole check after SECONDS: hyperlinks
                     not answered by then are listed as not checked. How far
                     the check is shows on standard error when it is a terminal.
                     --json prints one object: {"file", "files": {"checked",
                     "notFound"}, "links": null or {"count", "checked", "failed",
                     "notChecked"}, "problems": [{"category", "entry",
                     "location", "isUrl", "path" or "url", "problem", "status",
                     "message"}], "notChecked": [...]}
  duplicates FILE [--contents] [--json]
                     list the groups of entries, in any categories, that are
                     the same: hyperlinks whose addresses match once scheme
                     and host case, http/https, "www.", a default port, a
                     trailing "/", the fragment and tracking parameters
                     (utm_*, fbclid, gclid) are set aside; file entries whose
                     location (one trailing separator aside) and name join to
                     the same path. --contents also compares different files
                     by their bytes (only files whose sizes collide are read).
                     The oldest entry of a group (first in the file) comes
                     first. --json prints one object: {"file", "contents",
                     "groups": [{"key", "kept", "entries": [{"category",
                     "entry", "artist", "description", "location", "isUrl"}]}],
                     "notCompared": [{"path", "message"}]}
  dedupe FILE [-o OUT]
                     fold every group of duplicates (without --contents) into
                     its oldest entry: authors and descriptions that differ
                     are joined with "; ", each text once, and the others are
                     removed; save over FILE, or as OUT. A file not read to
                     its end is refused.
  import BOOKMARKS OUT [--merge]
                     make the library OUT from a browser's bookmark file
                     (NETSCAPE-Bookmark-file-1 HTML): each folder a category
                     named by its path ("Bookmarks bar / News"), each link a
                     hyperlink with its <DD> text as description, links outside
                     folders in a category named after the file's title; a link
                     that its category holds already (same address and name) is
                     dropped and counted. An existing OUT is refused, unless
                     --merge adds to it by the same rule.
  export FILE --format html|csv|json [-o OUT] [--raw]
                     write the library, to OUT or standard output, as
                     html: a bookmark file for browsers (categories as
                       folders, files as file:// links)
                     csv: one row an entry (RFC 4180, UTF-8): category,name,
                       authors,description,location,kind; a text starting
                       with =, +, -, @, a tab or a carriage return gets a
                       leading ' so that spreadsheets do not run it as a
                       formula (--raw: every text exactly)
                     json: the object that show --json prints
  merge BASE OURS THEIRS [-o OUT] [--dry-run] [--json]
                     merge what changed from BASE to THEIRS into OURS and save
                     the result as OURS (or OUT), replacing it in one step: a
                     merge driver for git. Categories are matched by name,
                     entries by name, location and kind; an edit wins over a
                     removal; a category with the same entries under a new name
                     is renamed. A field (library name, category name, authors,
                     description) changed differently on both sides keeps OURS'
                     value and is listed on standard error as a conflict.
                     --dry-run writes nothing and lists what would change in
                     OURS, one line each; --json prints {"written", "changes",
                     "conflicts": [{"field", "category", "entry", "ours",
                     "theirs"}]}
  diff A B [--json]  list what changed from A to B, one line each: categories
                     and entries added (+), removed (-) and changed (~);
                     --json prints {"changes": [...]}
  -h, --help         show this help
  --version          show the version

Texts are read and written as UTF-8. An argument after "--" is never an option.

Exit status:
  0  done (check: the whole file is read; check-locations: every entry is found;
     duplicates: there are none)
  1  the file is not opened (show, copy, export) or not read to its end
     (check, copy, export, import --merge, dedupe; copy and export still write
     what is kept, import and dedupe write nothing); check-locations: some
     entries are not found, or --max-time ran out before every hyperlink was
     answered; duplicates: there are some;
     merge: conflicts remain (the result is written all the same, keeping OURS'
     values where they are)
  2  wrong usage, a file that cannot be read or written, bad JSON, or output
     that cannot be written (show --json still prints its object, with
     "opened": false); merge and diff: a file not read to its end (nothing is
     written)
)";

// The name is matched as typed, dashes included; takesValue means the text after "=" or the next
// argument is consumed as its value.
struct Option {
    const char* name;
    bool takesValue;
};

// Usage is printed when the operand count is wrong, and for export when --format is missing.
// Operands is an exact count, not a minimum. Unused slots of the four-element options array are
// value-initialized, so their name is null.
struct Synopsis {
    const char* command;
    const char* usage;
    std::size_t operands;
    Option options[4];  // those the command takes, besides --help
};

// Run only accepts commands listed here. Adding a command needs both an entry here and a branch in
// Run; export has no branch and is reached by falling through to ExportWith at the end of Run.
const Synopsis kSynopses[] = {
    {"show", "show [--json] FILE", 1, {{"--json", false}}},
    {"check", "check FILE", 1, {}},
    {"write", "write FILE", 1, {}},
    {"copy", "copy IN OUT", 2, {}},
    {"check-locations", "check-locations FILE [--links] [--timeout SECONDS] [--max-time SECONDS] [--json]", 1,
     {{"--json", false}, {"--links", false}, {"--timeout", true}, {"--max-time", true}}},
    {"duplicates", "duplicates FILE [--contents] [--json]", 1, {{"--contents", false}, {"--json", false}}},
    {"dedupe", "dedupe FILE [-o OUT]", 1, {{"-o", true}}},
    {"import", "import BOOKMARKS OUT [--merge]", 2, {{"--merge", false}}},
    {"export", "export FILE --format html|csv|json [-o OUT] [--raw]", 1,
     {{"--format", true}, {"-o", true}, {"--raw", false}}},
    {"merge", "merge BASE OURS THEIRS [-o OUT] [--dry-run] [--json]", 3,
     {{"-o", true}, {"--dry-run", false}, {"--json", false}}},
    {"diff", "diff A B [--json]", 2, {{"--json", false}}},
};

// Compares the bare name without any "=value"; null-named slots are skipped, so a command with no
// options matches nothing. The pointer returned points into the static table.
const Option* FindOption(const Synopsis& synopsis, const std::string& name)
{
    for (const Option& option : synopsis.options)
        if (option.name && name == option.name)
            return &option;
    return nullptr;
}

// The --format value must equal one of these names exactly and case-sensitively, e.g. "CSV" is
// refused as an unknown format.
const std::pair<const char*, ExportFormat> kFormats[] = {
    {"html", ExportFormat::Html},
    {"csv", ExportFormat::Csv},
    {"json", ExportFormat::Json},
};

// Ten minutes at most for --timeout; --max-time allows up to a week, 604800 seconds, which still
// fits the six-digit limit in ParseSeconds.
constexpr long kMaxTimeoutSeconds = 600;
constexpr long kMaxRunSeconds = 7 * 24 * 3600;

// The seconds after an option: a whole number from 1 to `most`.
bool ParseSeconds(const std::string& text, long most, long& seconds)
{
    // Only bare digits, at most six, get through. "+5", " 5", "-1" and "1e3" are refused before
    // stol, and six digits keep stol well inside long, so it cannot throw. "000020" is read as 20,
    // and "0" is refused by the range test. `seconds` is written even when the range test then
    // fails.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    seconds = std::stol(text);
    return seconds >= 1 && seconds <= most;
}

// Every usage error points the reader to --help; the exit status is whatever ReportError returns.
int UsageError(std::ostream& err, const std::string& message)
{
    return ReportError(err, message + " (see karvello-cli --help)");
}

int CheckLocationsWith(const std::string& path, const std::map<std::string, std::string>& options,
                       std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    // Options absent from the map leave the defaults of LocationCheckOptions in place.
    LocationCheckOptions locations;
    if (options.count("--links")) {
#ifndef KARVELLO_CHECK_LINKS
        // In a build without KARVELLO_CHECK_LINKS, --links is refused before --timeout or
        // --max-time is even looked at.
        return ReportError(err, "--links: this karvello-cli is built without libcurl");
#endif
        locations.links = true;
    }
    // A value that fails ParseSeconds is reported together with the accepted range, e.g.
    // "--timeout 0" or "--timeout 601".
    if (const auto timeout = options.find("--timeout");
        timeout != options.end() && !ParseSeconds(timeout->second, kMaxTimeoutSeconds, locations.limits.timeoutSeconds))
        return UsageError(err, "--timeout takes a number of seconds from 1 to "
                                   + std::to_string(kMaxTimeoutSeconds));
    if (const auto maxTime = options.find("--max-time");
        maxTime != options.end() && !ParseSeconds(maxTime->second, kMaxRunSeconds, locations.limits.maxTimeSeconds))
        return UsageError(err, "--max-time takes a number of seconds from 1 to " + std::to_string(kMaxRunSeconds));
    // Progress goes to standard error only when it is a terminal, so redirected error output is
    // not filled with progress lines.
    if (errIsTerminal)
        locations.progress = &err;
    return CheckLocations(path, locations, options.count("--json") != 0, out, err);
}

int ExportWith(const Synopsis& synopsis, const std::string& path,
               const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err)
{
    const auto format = options.find("--format");
    // --format is an option in the table but required here; without it the command's usage line is
    // printed.
    if (format == options.end())
        return UsageError(err, std::string("usage: karvello-cli ") + synopsis.usage);
    const auto output = options.find("-o");
    const bool raw = options.count("--raw") != 0;
    // An unknown name falls out of the loop, so "--format xml --raw" reports the unknown format
    // rather than the misplaced --raw.
    for (const auto& [name, value] : kFormats) {
        if (format->second != name)
            continue;
        if (raw && value != ExportFormat::Csv)
            return UsageError(err, "--raw is for --format csv");
        // When -o is absent an empty string is passed in its place.
        return Export(path, value, raw, output == options.end() ? std::string() : output->second, out, err);
    }
    return UsageError(err, "unknown format '" + format->second + "' (html, csv or json)");
}

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, bool errIsTerminal)
{
    if (args.empty())
        return UsageError(err, "missing command");
    const std::string& command = args[0];
    // Help and version are recognized as the first argument here; later in the arguments only
    // --help and -h are.
    if (command == "--help" || command == "-h") {
        out << kHelp;
        return kExitOk;
    }
    if (command == "--version") {
        out << "karvello-cli " KARVELLO_VERSION "\n";
        return kExitOk;
    }
    const Synopsis* synopsis = nullptr;
    // Command names in the table are unique, so at most one entry matches.
    for (const Synopsis& s : kSynopses)
        if (command == s.command)
            synopsis = &s;
    if (!synopsis)
        return UsageError(err, "unknown command '" + command + "'");

    // A repeated option keeps its last value, e.g. "-o a -o b" gives "b".
    std::map<std::string, std::string> options;  // given, with their values
    bool optionsEnded = false;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" ends the options; any later "--" becomes an operand.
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
            const Option* option = FindOption(*synopsis, name);
            // A flag written with a value, such as "--json=1", is refused as unknown rather than
            // silently accepted.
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
    // Too many or too few operands both print the command's usage line.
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
    if (command == "check-locations")
        return CheckLocationsWith(operands[0], options, out, err, errIsTerminal);
    if (command == "duplicates")
        return Duplicates(operands[0], options.count("--contents") != 0, options.count("--json") != 0, out, err);
    if (command == "dedupe") {
        const auto output = options.find("-o");
        return Dedupe(operands[0], output == options.end() ? std::string() : output->second, out, err);
    }
    if (command == "merge") {
        const auto output = options.find("-o");
        // An explicitly empty -o value, as in -o "", is refused for merge before anything is read.
        if (output != options.end() && output->second.empty())
            return UsageError(err, "-o needs a file name");
        MergeOptions merge{output == options.end() ? std::string() : output->second, options.count("--dry-run") != 0,
                           options.count("--json") != 0};
        return Merge(operands[0], operands[1], operands[2], merge, out, err);
    }
    if (command == "diff")
        return Diff(operands[0], operands[1], options.count("--json") != 0, out, err);
    if (command == "import")
        return Import(operands[0], operands[1], options.count("--merge") != 0, out, err);
    // Only export is left at this point, since every other command in the table has returned
    // above.
    return ExportWith(*synopsis, operands[0], options, out, err);
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, bool errIsTerminal)
{
    // The flush below runs after every command, help and version included.
    const int code = Run(args, in, out, err, errIsTerminal);
    // What was printed is the result: output that did not arrive (a full disk, a
    // closed pipe) is a failure, not success.
    if (!out.flush())
        return ReportError(err, "cannot write standard output");
    return code;
}

} // namespace kvl::cli
