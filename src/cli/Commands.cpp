#include "cli/Commands.h"

#include "cli/LibraryJson.h"
#include "cli/Outline.h"
#include "model/LibraryFile.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace kvl::cli {
namespace {

// Reads `path` as the program opens it. False (reported) when it cannot be read at all.
bool Open(const std::string& path, Library& library, ReadResult& result, std::ostream& err)
{
    result = ReadLibraryFile(path, library);
    if (result.ending != ReadEnding::CannotOpen)
        return true;
    ReportError(err, path + ": " + result.reason);
    return false;
}

// Reading ended at the file's last line (normally the closing library tag) or
// at its end: nothing in the file was left unread.
bool ReadCompletely(const ReadResult& result)
{
    return result.ending == ReadEnding::Finished && !result.unreadLines;
}

// Where and why reading stopped.
std::string Stop(const ReadResult& result)
{
    std::string text = result.taken ? "reading stopped" : "not opened";
    if (result.line != 0)
        text += " at line " + std::to_string(result.line);
    return text + ": " + result.reason;
}

std::string Kept(const Library& library)
{
    const std::size_t categories = library.categories.Count();
    std::size_t entries = 0;
    for (const Category* category = library.categories.head; category; category = category->next)
        entries += category->entries.Count();
    return "the library \"" + Printable(library.name) + "\" with " + std::to_string(categories) +
           (categories == 1 ? " category and " : " categories and ") + std::to_string(entries) +
           (entries == 1 ? " entry" : " entries");
}

int Save(const std::string& path, const Library& library, std::ostream& err)
{
    const WriteResult written = WriteLibraryFile(path, library);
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
            err << "karvello-cli: " << path << ": " << Stop(result) << '\n';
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
    out << path << ": " << Stop(result) << '\n';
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
        err << "karvello-cli: " << from << ": " << Stop(result) << "; nothing saved\n";
        return kExitIncomplete;
    }
    if (const int saved = Save(to, library, err); saved != kExitOk)
        return saved;
    if (ReadCompletely(result))
        return kExitOk;
    err << "karvello-cli: " << from << ": " << Stop(result) << "; saved " << Kept(library) << '\n';
    return kExitIncomplete;
}

} // namespace kvl::cli
