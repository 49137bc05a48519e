/*
 * Turns a ReadResult into the tool's English sentences: a message for the user, the reason reading
 * stopped, a summary of line and reason, and a count of what was kept. ReadStopText builds on
 * ReadStopReason, and both use the path only to quote it beside a system error.
 */
#include "cli/ReadingText.h"

namespace kvl::cli {
namespace {

// `count` and its noun, singular for one.
std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

} // namespace

std::string ReadMessageText(const ReadResult& result, const std::string& path)
{
    switch (result.message) {
    case ReadMessage::ParsingFailed:
        return "Parsing " + path + " failed.";
    case ReadMessage::InsufficientMemory:
        return "There is insufficient memory.";
    case ReadMessage::None:
        break;
    }
    // ReadMessage::None, and any value not listed, gives an empty string.
    return {};
}

std::string ReadStopReason(const ReadResult& result, const std::string& path)
{
    // The quoted path comes only together with a system error; with none, `why` is empty, and only
    // CannotOpen and CannotRead use it.
    const std::string why = result.systemError.empty() ? std::string() : "\"" + path + "\": " + result.systemError;
    switch (result.stop) {
    case ReadStop::CannotOpen: return "cannot open " + why;
    case ReadStop::CannotRead:
        return (result.line > 1 ? "cannot read on after line " + std::to_string(result.line - 1)
                                : std::string("cannot read"))
            + " " + why;
    case ReadStop::BigEndian: return "the file is marked as big-endian UTF-16";
    case ReadStop::NoWholeCharacter: return "the file holds no whole character";
    case ReadStop::Empty: return "the file is empty";
    case ReadStop::NoXmlDeclaration: return "the first line has no XML declaration";
    case ReadStop::NoLibraryLine: return "the file has no library line";
    case ReadStop::NoLibraryTag: return "the second line has no library tag";
    case ReadStop::NoLibraryName: return "the library tag has no quoted name";
    case ReadStop::EndOfFile: return "the end of the file";
    case ReadStop::NotCategoryLine: return "a line that is not a category line";
    case ReadStop::NoCategoryName: return "the category tag has no quoted name";
    case ReadStop::NoMemoryForCategory: return "no memory for a category";
    case ReadStop::NotEntryLine: return "a line that is neither an entry nor the end of the category";
    case ReadStop::EndsInsideEntry: return "the file ends inside an entry";
    case ReadStop::NoNameTag: return "the entry's name line has no <name tag";
    case ReadStop::NoArtistTag: return "the entry's artist line has no <artist tag";
    case ReadStop::NoDiscreptionTag: return "the entry's description line has no <discreption tag";
    case ReadStop::NoLocationTag: return "the entry's location line has no <location tag";
    case ReadStop::NoFileEndTag: return "the entry's last line has no </file tag";
    case ReadStop::NameCannotBeTaken: return "the entry's name cannot be taken";
    case ReadStop::NoLocation: return "the entry has no location";
    case ReadStop::NoMemoryForEntry: return "no memory for an entry";
    case ReadStop::OutOfMemory: return "out of memory";
    }
    return {};
}

std::string ReadStopText(const ReadResult& result, const std::string& path)
{
    const std::size_t dropped = result.droppedBytes;
    // With 3 dropped bytes this reads "3 bytes at the end of the file made no whole character and
    // were dropped"; with 1, "1 byte ... was dropped".
    const std::string droppedText = Counted(dropped, "byte", "bytes")
        + " at the end of the file made no whole character and " + (dropped == 1 ? "was" : "were") + " dropped";
    // A reading that was taken, finished and left no lines unread has only the dropped bytes to
    // report, so it is worded as a success with a caveat, not as a stop.
    if (result.taken && result.ending == ReadEnding::Finished && !result.unreadLines && dropped)
        return "every line was read, but " + droppedText;
    std::string text = result.taken ? "reading stopped" : "not opened";
    if (result.line != 0)
        text += " at line " + std::to_string(result.line);
    text += ": " + ReadStopReason(result, path);
    if (dropped)
        text += "; " + droppedText;
    return text;
}

std::string KeptText(const Library& library, const std::string& shownName)
{
    // The counts come from CountsOf; shownName is used as given, without Printable.
    const LibraryCounts counts = CountsOf(library);
    return "the library \"" + shownName + "\" with " + Counted(counts.categories, "category", "categories")
        + " and " + Counted(counts.entries, "entry", "entries");
}

} // namespace kvl::cli
