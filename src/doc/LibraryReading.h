#pragma once
// Reading a document's library file: the library, how reading ended, and what
// the file held on disk, known from the very bytes that were read. The file
// named at start-up is read ahead, on a thread of its own, while the window is
// being built.
#include "model/Fingerprint.h"
#include "model/LibraryFile.h"
#include "platform/DiskState.h"

#include <QString>

#include <future>
#include <memory>

struct LibraryReading {
    kvl::ReadResult result;
    DiskState disk;  // the file as read; meaningful when result.taken
    kvl::LibraryFingerprint print;  // of the library as read, when result.taken
};

// Reads `path` into `library`, which is replaced once the file's header is accepted.
LibraryReading ReadLibrary(const QString& path, kvl::Library& library);

// The words the window has for a reading, in the user's language.
// The message of a result ("Parsing <path> failed."); empty for none.
QString ReadMessageText(const kvl::ReadResult& result, const QString& path);
// Where and why reading stopped: "reading stopped at line 7: ...".
QString ReadStopText(const kvl::ReadResult& result, const QString& path);
// What a reading kept: "the library "<name>" with 2 categories and 5 entries".
QString KeptText(const kvl::Library& library);

// A library file being read ahead. Destroyed untaken, it waits for the reading
// to end and drops what was read.
class LibraryReadAhead {
public:
    explicit LibraryReadAhead(const QString& path);
    ~LibraryReadAhead();
    LibraryReadAhead(const LibraryReadAhead&) = delete;
    LibraryReadAhead& operator=(const LibraryReadAhead&) = delete;

    const QString& Path() const { return m_path; }
    // Waits for the reading to end; `library` is replaced as ReadLibrary would
    // have replaced it. Once only.
    LibraryReading TakeInto(kvl::Library& library);

private:
    struct Read {
        kvl::Library library;
        LibraryReading reading;
    };

    QString m_path;
    std::future<std::unique_ptr<Read>> m_read;  // invalid: no thread could be started
};
