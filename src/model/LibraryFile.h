#pragma once
// The .kvl file: the writer and the line-oriented reader.
#include "model/AtomicFile.h"
#include "model/Library.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kvl {

// How a reading ended.
enum class ReadEnding {
    Finished,        // end of file, or a line the state does not expect: no message
    StoppedQuietly,  // an entry whose name or location cannot be taken (an empty name
                     // can), or no memory for an entry: no message
    BodyFailed,      // "Parsing %s failed.", what was read before is kept (also when
                     // the file cannot be read to its end)
    OutOfMemory,     // "There is insufficient memory.", what was read before is kept
                     // (no memory for a category, or to read on)
    HeaderFailed,    // "Parsing %s failed.", library untouched
    CannotOpen,      // the file cannot be opened or read at all, library untouched
    BadEncoding,     // a big-endian mark: cannot be opened in text mode, no message
};

enum class ReadMessage { None, ParsingFailed, InsufficientMemory };

// Why reading ended at its line (or did not begin).
enum class ReadStop {
    CannotOpen,           // the file cannot be opened: systemError says why
    CannotRead,           // the file cannot be read on after the line before `line` (none
                          // when `line` is 1): systemError says why
    BigEndian,            // the file is marked as big-endian UTF-16
    NoWholeCharacter,     // the file holds no whole character
    Empty,                // the file is empty
    NoXmlDeclaration,     // the first line has no XML declaration
    NoLibraryLine,        // the file has no library line
    NoLibraryTag,         // the second line has no library tag
    NoLibraryName,        // the library tag has no quoted name
    EndOfFile,            // the end of the file
    NotCategoryLine,      // a line that is not a category line
    NoCategoryName,       // the category tag has no quoted name
    NoMemoryForCategory,  // no memory for a category
    NotEntryLine,         // a line that is neither an entry nor the end of the category
    EndsInsideEntry,      // the file ends inside an entry
    NoNameTag,            // the entry's name line has no <name tag
    NoArtistTag,          // the entry's artist line has no <artist tag
    NoDiscreptionTag,     // the entry's description line has no <discreption tag
    NoLocationTag,        // the entry's location line has no <location tag
    NoFileEndTag,         // the entry's last line has no </file tag
    NameCannotBeTaken,    // the entry's name cannot be taken
    NoLocation,           // the entry has no location
    NoMemoryForEntry,     // no memory for an entry
    OutOfMemory,          // out of memory
};

struct ReadResult {
    bool taken = false;          // TRUE: the library was replaced (wholly or in part)
    ReadEnding ending = ReadEnding::CannotOpen;
    ReadMessage message = ReadMessage::None;
    std::size_t line = 0;        // 1-based line at which reading stopped (0: at the end of the file)
    bool unreadLines = false;    // the file has lines after `line` that were never read
    std::size_t droppedBytes = 0;  // bytes at the file's end that make no character
    ReadStop stop = ReadStop::CannotOpen;
    std::string systemError;     // the system's words where the file could not be opened or
                                 // read ("No such file or directory"), else empty
};

// Every byte of the file was read: reading ended at its last line or its end.
bool ReadCompletely(const ReadResult& result);

struct LibraryCounts {
    std::size_t categories = 0;
    std::size_t entries = 0;
};
// What a library holds, e.g. what a reading kept.
LibraryCounts CountsOf(const Library& library);

// Reads a library file into `library` exactly as the program opens it. A mark
// FF FE means UTF-16LE, EF BB BF UTF-8; FE FF cannot be read; an unmarked file
// is read as Windows-1252. The few reserved sequences of Escaping.h are turned
// back into the characters they stand for.
ReadResult ReadLibraryFile(const std::filesystem::path& path, Library& library);
// The same, handing every byte of the file to `seen` in order as it is read, to
// the file's end even where reading stopped before it: to fingerprint what was
// read. Where the file cannot be read to its end, not every byte has been seen.
ReadResult ReadLibraryFile(const std::filesystem::path& path, Library& library,
                           const std::function<void(std::string_view)>& seen);
// The same on bytes already in memory (tests, fuzzing).
ReadResult ReadLibraryBytes(std::string_view bytes, Library& library);

struct LibraryFingerprint;
// Reads only the fingerprint of what ReadLibraryFile would read, making no
// records: `print` ends as LibraryFingerprint::Of that library would, and is
// untouched where that library would be.
ReadResult ReadLibraryFingerprint(const std::filesystem::path& path, LibraryFingerprint& print);
ReadResult ReadLibraryFingerprintBytes(std::string_view bytes, LibraryFingerprint& print);

struct WriteResult {
    bool ok = false;
    SaveError error;  // why writing failed; SaveFailure::None on success
};

// The file's bytes: UTF-16LE with mark FF FE, CR LF, no line end after the last tag.
std::string LibraryToBytes(const Library& library);

// Writes the library; replaces the target only once the new file is complete
// and on disk. On failure the old file is untouched and nothing is left behind.
WriteResult WriteLibraryFile(const std::filesystem::path& path, const Library& library);

} // namespace kvl
