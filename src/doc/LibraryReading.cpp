/*
 * Reads a library file into a kvl::Library and turns how reading ended into words for the window.
 * ReadLibrary feeds every chunk of bytes the reader takes through a FileFingerprint, so the
 * recorded DiskState describes exactly what was read. LibraryReadAhead runs ReadLibrary on a
 * thread of its own through std::async. TakeInto waits for that thread and swaps the finished
 * library into the caller's. If no thread could be started, TakeInto reads the file there and then
 * instead. ReadStopText builds on StopReason, adding the line number and any dropped trailing
 * bytes; KeptText counts what a reading kept.
 */
#include "doc/LibraryReading.h"

#include "platform/FsPath.h"

#include <QCoreApplication>

#include <system_error>

namespace {

// Translates a text that was marked with QT_TRANSLATE_NOOP in the same "LibraryReading" context;
// `n` chooses a plural form, and the default -1 asks for none.
QString Words(const char* text, int n = -1)
{
    return QCoreApplication::translate("LibraryReading", text, nullptr, n);
}

// Why reading ended.
QString StopReason(const kvl::ReadResult& result, const QString& path)
{
    // Only the CannotOpen and CannotRead texts use the system's words.
    const QString why = QString::fromStdString(result.systemError);
    switch (result.stop) {
    case kvl::ReadStop::CannotOpen:
        return QCoreApplication::translate("LibraryReading", "cannot open \"%1\": %2").arg(path, why);
    case kvl::ReadStop::CannotRead:
        if (result.line > 1)
            return QCoreApplication::translate("LibraryReading", "cannot read on after line %1 \"%2\": %3")
                .arg(result.line - 1)
                .arg(path, why);
        return QCoreApplication::translate("LibraryReading", "cannot read \"%1\": %2").arg(path, why);
    // From here on, each text names the point in the format where reading stopped and carries
    // neither the path nor the system's words.
    case kvl::ReadStop::BigEndian: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the file is marked as big-endian UTF-16"));
    case kvl::ReadStop::NoWholeCharacter: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the file holds no whole character"));
    case kvl::ReadStop::Empty: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the file is empty"));
    case kvl::ReadStop::NoXmlDeclaration: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the first line has no XML declaration"));
    case kvl::ReadStop::NoLibraryLine: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the file has no library line"));
    case kvl::ReadStop::NoLibraryTag: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the second line has no library tag"));
    case kvl::ReadStop::NoLibraryName: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the library tag has no quoted name"));
    case kvl::ReadStop::EndOfFile: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the end of the file"));
    case kvl::ReadStop::NotCategoryLine: return Words(QT_TRANSLATE_NOOP("LibraryReading", "a line that is not a category line"));
    case kvl::ReadStop::NoCategoryName: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the category tag has no quoted name"));
    case kvl::ReadStop::NoMemoryForCategory: return Words(QT_TRANSLATE_NOOP("LibraryReading", "no memory for a category"));
    case kvl::ReadStop::NotEntryLine:
        return Words(QT_TRANSLATE_NOOP("LibraryReading", "a line that is neither an entry nor the end of the category"));
    case kvl::ReadStop::EndsInsideEntry: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the file ends inside an entry"));
    case kvl::ReadStop::NoNameTag: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the entry's name line has no <name tag"));
    case kvl::ReadStop::NoArtistTag: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the entry's artist line has no <artist tag"));
    case kvl::ReadStop::NoDiscreptionTag:
        return Words(QT_TRANSLATE_NOOP("LibraryReading", "the entry's description line has no <discreption tag"));
    case kvl::ReadStop::NoLocationTag: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the entry's location line has no <location tag"));
    case kvl::ReadStop::NoFileEndTag: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the entry's last line has no </file tag"));
    case kvl::ReadStop::NameCannotBeTaken: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the entry's name cannot be taken"));
    case kvl::ReadStop::NoLocation: return Words(QT_TRANSLATE_NOOP("LibraryReading", "the entry has no location"));
    case kvl::ReadStop::NoMemoryForEntry: return Words(QT_TRANSLATE_NOOP("LibraryReading", "no memory for an entry"));
    case kvl::ReadStop::OutOfMemory: return Words(QT_TRANSLATE_NOOP("LibraryReading", "out of memory"));
    }
    // An empty text for a value that none of the cases names.
    return {};
}

} // namespace

LibraryReading ReadLibrary(const QString& path, kvl::Library& library)
{
    // Collects the bytes exactly as ReadLibraryFile hands them to the callback, so the fingerprint
    // is of the read bytes and not of the file as it stands later.
    FileFingerprint read;
    LibraryReading reading;
    reading.result = kvl::ReadLibraryFile(ToFsPath(path), library,
                                          [&read](std::string_view bytes) { read.Add(bytes); });
    // `disk` and `print` are filled only for a taken reading; otherwise they keep their default
    // values.
    if (reading.result.taken) {
        reading.disk = DiskState::Of(path, read);
        reading.print = kvl::LibraryFingerprint::Of(library);
    }
    return reading;
}

// std::launch::async starts the thread at once. The lambda holds its own copy of `path`, and the
// Read lives on the heap until TakeInto takes it.
LibraryReadAhead::LibraryReadAhead(const QString& path) : m_path(path)
{
    // std::async throws std::system_error when no thread can be started; `m_read` then stays
    // invalid, which is what TakeInto checks.
    try {
        m_read = std::async(std::launch::async, [path] {
            auto read = std::make_unique<Read>();
            read->reading = ReadLibrary(path, read->library);
            return read;
        });
    } catch (const std::system_error&) {
        // Without a thread the document reads the file when it opens it.
    }
}

// The future of std::async waits for its thread.
LibraryReadAhead::~LibraryReadAhead() = default;

// get() blocks until the thread returns and leaves the future invalid afterwards.
LibraryReading LibraryReadAhead::TakeInto(kvl::Library& library)
{
    if (!m_read.valid())
        return ReadLibrary(m_path, library);
    const std::unique_ptr<Read> read = m_read.get();
    // Only a taken reading hands its library over. Otherwise the library read on the thread is
    // dropped with `read`, and the caller's library is not swapped.
    if (read->reading.result.taken)
        library.swap(read->library);
    // The reading is copied out before `read`, and the library it holds, is freed.
    return read->reading;
}

QString ReadMessageText(const kvl::ReadResult& result, const QString& path)
{
    // A result carries at most one message; None gives an empty text.
    switch (result.message) {
    case kvl::ReadMessage::ParsingFailed:
        return QCoreApplication::translate("LibraryReading", "Parsing %1 failed.").arg(path);
    case kvl::ReadMessage::InsufficientMemory:
        return QCoreApplication::translate("LibraryReading", "There is insufficient memory.");
    case kvl::ReadMessage::None:
        break;
    }
    return {};
}

QString ReadStopText(const kvl::ReadResult& result, const QString& path)
{
    // Trailing bytes that made no whole character; cast to int for the %n plural.
    const int dropped = int(result.droppedBytes);
    // A reading that finished every line and lost only trailing bytes gets a text about those
    // bytes alone, for example one dropped byte reads "every line was read, but 1 byte ...".
    if (result.taken && result.ending == kvl::ReadEnding::Finished && !result.unreadLines && dropped)
        return QCoreApplication::translate("LibraryReading",
                                           "every line was read, but %n byte(s) at the end of the file made no "
                                           "whole character and were dropped",
                                           nullptr, dropped);
    const QString reason = StopReason(result, path);
    QString text;
    if (result.line == 0)
        text = result.taken ? QCoreApplication::translate("LibraryReading", "reading stopped: %1").arg(reason)
                            : QCoreApplication::translate("LibraryReading", "not opened: %1").arg(reason);
    else
        text = (result.taken ? QCoreApplication::translate("LibraryReading", "reading stopped at line %1: %2")
                             : QCoreApplication::translate("LibraryReading", "not opened at line %1: %2"))
                   .arg(result.line)
                   .arg(reason);
    // Dropped bytes are added after a semicolon to whichever text was built; %n is filled by the
    // plural count, and %1 by arg().
    if (dropped)
        text = QCoreApplication::translate("LibraryReading",
                                           "%1; %n byte(s) at the end of the file made no whole character and "
                                           "were dropped",
                                           nullptr, dropped)
                   .arg(text);
    return text;
}

QString KeptText(const kvl::Library& library)
{
    // The counts go to int for the two %n plurals that fill %2 and %3.
    const kvl::LibraryCounts counts = kvl::CountsOf(library);
    return QCoreApplication::translate("LibraryReading", "the library \"%1\" with %2 and %3")
        .arg(QString::fromStdU16String(library.name),
             //: Stands after "with" in "the library ... with %2 and %3".
             QCoreApplication::translate("LibraryReading", "%n category(s)", nullptr, int(counts.categories)),
             //: Stands after "with" in "the library ... with %2 and %3".
             QCoreApplication::translate("LibraryReading", "%n entry(s)", nullptr, int(counts.entries)));
}
