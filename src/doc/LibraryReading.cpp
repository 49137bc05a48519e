#include "doc/LibraryReading.h"

#include "platform/FsPath.h"

#include <system_error>

LibraryReading ReadLibrary(const QString& path, kvl::Library& library)
{
    FileFingerprint read;
    LibraryReading reading;
    reading.result = kvl::ReadLibraryFile(ToFsPath(path), library,
                                          [&read](std::string_view bytes) { read.Add(bytes); });
    if (reading.result.taken) {
        reading.disk = DiskState::Of(path, read);
        reading.print = kvl::LibraryFingerprint::Of(library);
    }
    return reading;
}

LibraryReadAhead::LibraryReadAhead(const QString& path) : m_path(path)
{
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

LibraryReading LibraryReadAhead::TakeInto(kvl::Library& library)
{
    if (!m_read.valid())
        return ReadLibrary(m_path, library);
    const std::unique_ptr<Read> read = m_read.get();
    if (read->reading.result.taken)
        library.swap(read->library);
    return read->reading;
}
