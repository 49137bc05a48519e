#include "cli/Commands.h"

#include "cli/LibraryJson.h"
#include "cli/Outline.h"
#include "model/LibraryFile.h"

#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

namespace kvl::cli {
namespace {

// Reads `path` as the program opens it. False (reported) when it cannot be read at all.
bool Open(const std::string& path, Library& library, ReadResult& result, std::ostream& err)
{
    result = ReadLibraryFile(std::filesystem::u8path(path), library);
    if (result.ending != ReadEnding::CannotOpen)
        return true;
    ReportError(err, path + ": " + result.reason);
    return false;
}

std::string Kept(const Library& library) { return KeptText(library, Printable(library.name)); }

int Save(const std::string& path, const Library& library, std::ostream& err)
{
    const WriteResult written = WriteLibraryFile(std::filesystem::u8path(path), library);
    return written.ok ? kExitOk : ReportError(err, written.error);
}

} // namespace

int ReportError(std::ostream& err, const std::string& message)
{
    err << "karvello-cli: " << message << '\n';
    return kExitError;
}

int Show(const std::string& path, bool json, std::ostream& out, std::ostream& err)
{
    Library library;
    ReadResult result;
    const bool readable = Open(path, library, result, err);
    const std::string message = ReadMessageText(result, path);
    if (json)
        WriteOpenedJson(out, result.taken, message, library);
    if (!readable)
        return kExitError;
    if (!json) {
        if (result.taken)
            WriteOutline(out, library);
        if (!message.empty())
            err << "karvello-cli: " << message << '\n';
        if (!result.taken)
            err << "karvello-cli: " << path << ": " << ReadStopText(result) << '\n';
    }
    return result.taken ? kExitOk : kExitIncomplete;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err)
{
    Library library;
    ReadResult result;
    if (!Open(path, library, result, err))
        return kExitError;
    if (ReadCompletely(result)) {
        out << path << ": read completely: " << Kept(library) << '\n';
        return kExitOk;
    }
    out << path << ": " << ReadStopText(result) << '\n';
    const std::string message = ReadMessageText(result, path);
    if (!message.empty())
        out << "message: " << message << '\n';
    out << "kept: " << (result.taken ? Kept(library) : "nothing") << '\n';
    return kExitIncomplete;
}

int Write(const std::string& path, std::istream& in, std::ostream& err)
{
    const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Library library;
    try {
        LibraryFromJson(json, library);
    } catch (const JsonInputError& e) {
        return ReportError(err, std::string("standard input: ") + e.what());
    }
    return Save(path, library, err);
}

int Copy(const std::string& from, const std::string& to, std::ostream& err)
{
    Library library;
    ReadResult result;
    if (!Open(from, library, result, err))
        return kExitError;
    if (!result.taken) {
        err << "karvello-cli: " << from << ": " << ReadStopText(result) << "; nothing saved\n";
        return kExitIncomplete;
    }
    if (const int saved = Save(to, library, err); saved != kExitOk)
        return saved;
    if (ReadCompletely(result))
        return kExitOk;
    err << "karvello-cli: " << from << ": " << ReadStopText(result) << "; saved " << Kept(library) << '\n';
    return kExitIncomplete;
}

int CheckLocations(const std::string& path, const LocationCheckOptions& options, bool json,
                   std::ostream& out, std::ostream& err)
{
    Library library;
    ReadResult result;
    if (!Open(path, library, result, err))
        return kExitError;
    if (!result.taken)
        return ReportError(err, path + ": " + ReadStopText(result));
    if (const std::string message = ReadMessageText(result, path); !message.empty())
        err << "karvello-cli: " << message << '\n';
    const LocationReport report = CheckEntryLocations(library, options);
    if (json)
        WriteLocationReportJson(out, path, report);
    else
        WriteLocationReport(out, path, report);
    return report.problems.empty() ? kExitOk : kExitIncomplete;
}

} // namespace kvl::cli
