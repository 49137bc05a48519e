#pragma once
// A library file's lines, read the way text mode reads them: a mark at the
// start decides the encoding and is skipped, CR LF ends a line, a lone CR stays
// part of its line. Reads piece by piece, never the whole file at once.
#include "model/Text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to `size` bytes; 0 at the end of the bytes or after an error.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // Whether reading failed.
    virtual bool Failed() const { return false; }
};

enum class FileEncoding { Utf16Le, Utf8, EightBit, Utf16Be };

class TextLines {
public:
    explicit TextLines(ByteSource& source);

    FileEncoding Encoding() const { return m_encoding; }

    // The next `count` lines (at most kMostLines) without their line ends, all
    // valid until the next call. False when the file ends before all of them
    // (or reading has failed, see Failed()); the lines that were there are used up.
    bool Next(std::u16string_view* lines, std::size_t count);
    bool Next(std::u16string_view& line) { return Next(&line, 1); }
    static constexpr std::size_t kMostLines = 8;

    // The 1-based number of the last line Next returned.
    std::size_t LineNumber() const { return m_lineNumber; }
    bool Failed() const { return m_source.Failed(); }
    // Bytes at the end of the file that make no whole character (an odd last byte
    // of UTF-16); known once the lines have run out.
    std::size_t DroppedBytes() const { return m_end ? m_carry : 0; }

private:
    void Refill();
    std::size_t Decode(std::string_view bytes, bool last);

    ByteSource& m_source;
    FileEncoding m_encoding = FileEncoding::EightBit;
    std::vector<char> m_bytes;  // starts with m_carry bytes not decoded yet
    std::size_t m_carry = 0;
    Text m_text;                // decoded text from m_pos on is unread
    std::size_t m_pos = 0;
    std::size_t m_scanned = 0;  // no line feed from m_pos up to m_pos + m_scanned
    bool m_end = false;
    std::size_t m_lineNumber = 0;
};

} // namespace kvl
