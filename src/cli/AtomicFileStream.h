#pragma once
// An output stream that saves a file as the library writer does (AtomicFile):
// the target is replaced only by Commit, once everything has been written.
#include "model/AtomicFile.h"

#include <ostream>
#include <streambuf>

namespace kvl::cli {

class AtomicFileStream : public std::ostream {
public:
    explicit AtomicFileStream(const std::filesystem::path& target) : std::ostream(nullptr), m_buffer(target)
    {
        rdbuf(&m_buffer);
    }

    bool Open() { return m_buffer.file.Open(); }
    // Writes what is buffered and puts the file in the target's place.
    bool Commit() { return m_buffer.WriteBuffered() && m_buffer.file.Commit(); }
    const SaveError& Error() const { return m_buffer.file.Error(); }

private:
    struct Buffer : std::streambuf {
        explicit Buffer(const std::filesystem::path& target) : file(target) { setp(bytes, bytes + sizeof bytes); }

        bool WriteBuffered()
        {
            const bool written = file.Write({pbase(), static_cast<std::size_t>(pptr() - pbase())});
            setp(bytes, bytes + sizeof bytes);
            return written;
        }

        int_type overflow(int_type c) override
        {
            if (!WriteBuffered())
                return traits_type::eof();
            if (!traits_type::eq_int_type(c, traits_type::eof())) {
                *pptr() = traits_type::to_char_type(c);
                pbump(1);
            }
            return traits_type::not_eof(c);
        }

        std::streamsize xsputn(const char* s, std::streamsize n) override
        {
            if (n < epptr() - pptr()) {
                traits_type::copy(pptr(), s, static_cast<std::size_t>(n));
                pbump(static_cast<int>(n));
                return n;
            }
            // A large piece goes straight through.
            return WriteBuffered() && file.Write({s, static_cast<std::size_t>(n)}) ? n : 0;
        }

        AtomicFile file;
        char bytes[1 << 16];
    };

    Buffer m_buffer;
};

} // namespace kvl::cli
