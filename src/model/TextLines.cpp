/*
 * Splits a byte stream into lines of UTF-16 text, piece by piece. The constructor reads until it
 * can see a byte-order mark, picks the encoding from it, and drops the mark. Next searches the
 * decoded text for line feeds and calls Refill when the unread text has none. Refill discards the
 * text before m_pos and decodes fresh bytes after it, carrying any partial character to the front
 * of m_bytes.
 */
#include "model/TextLines.h"

#include "model/Encoding.h"
#include "model/Search.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace kvl {

namespace {

// Pieces grow from small (most inputs are) to large (fewer calls on big files).
constexpr std::size_t kFirstPiece = 1 << 12;
constexpr std::size_t kPiece = 1 << 18;
// Room kept past each piece for carried undecoded bytes; 3 is also the longest mark tested, so the
// constructor reads until it has 3 bytes or the source ends.
constexpr std::size_t kLongestMark = 3;

bool StartsWith(const std::vector<char>& bytes, std::size_t size, std::string_view mark)
{
    return size >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

} // namespace

TextLines::TextLines(ByteSource& source) : m_source(source), m_bytes(kFirstPiece + kLongestMark)
{
    while (m_carry < kLongestMark) {
        const std::size_t got = m_source.Read(m_bytes.data() + m_carry, kFirstPiece);
        if (got == 0)
            break;
        m_carry += got;
    }
    std::size_t markSize = 0;
    if (StartsWith(m_bytes, m_carry, "\xFF\xFE")) {
        m_encoding = FileEncoding::Utf16Le;
        markSize = 2;
    } else if (StartsWith(m_bytes, m_carry, "\xEF\xBB\xBF")) {
        m_encoding = FileEncoding::Utf8;
        markSize = 3;
    } else if (StartsWith(m_bytes, m_carry, "\xFE\xFF")) {
        m_encoding = FileEncoding::Utf16Be;  // text mode cannot read it
        // m_end is set with no text decoded, so the first Next returns false with no lines.
        m_end = true;
    }
    m_carry -= markSize;
    std::memmove(m_bytes.data(), m_bytes.data() + markSize, m_carry);
}

bool TextLines::Next(std::u16string_view* lines, std::size_t count)
{
    assert(count <= kMostLines);
    // Where each line ends, from m_pos on; a refill keeps m_pos's text in place.
    std::size_t ends[kMostLines];
    std::size_t found = 0;
    bool unterminated = false;  // the last line of a file without a final line feed
    while (found < count) {
        // m_scanned skips units already searched before a refill: after 100 unread units without a
        // line feed, the search resumes at m_pos + 100.
        const std::size_t lf = FindUnit(m_text, u'\n', m_pos + m_scanned);
        if (lf != Text::npos) {
            ends[found++] = lf - m_pos;
            m_scanned = lf + 1 - m_pos;
        } else if (!m_end) {
            m_scanned = m_text.size() - m_pos;
            Refill();
        } else {
            // At the end, any text after the last line feed found becomes a final unterminated
            // line, unless reading failed.
            const std::size_t used = found ? ends[found - 1] + 1 : 0;
            if (m_pos + used < m_text.size() && !Failed()) {
                ends[found++] = m_text.size() - m_pos;
                unterminated = true;
            }
            break;
        }
    }
    const std::u16string_view text(m_text);
    std::size_t start = m_pos;
    for (std::size_t i = 0; i < found; ++i) {
        std::size_t end = m_pos + ends[i];
        const bool last = i + 1 == found;
        const std::size_t next = end + 1;
        // A CR is dropped only before a line feed, so an unterminated last line keeps its trailing
        // CR.
        if (!(last && unterminated) && end > start && text[end - 1] == u'\r')
            --end;
        lines[i] = text.substr(start, end - start);
        start = next;
    }
    // An unterminated last line puts next one past the text's end, so it is clamped.
    m_pos = std::min(start, m_text.size());
    m_scanned = 0;
    m_lineNumber += found;
    return found == count;
}

void TextLines::Refill()
{
    m_text.erase(0, m_pos);
    m_pos = 0;
    // The buffer doubles on each refill: 4096, 8192, and so on up to 262144 bytes, plus the carry
    // room.
    if (m_bytes.size() < kPiece + kLongestMark)
        m_bytes.resize(2 * (m_bytes.size() - kLongestMark) + kLongestMark);
    const std::size_t got = m_source.Read(m_bytes.data() + m_carry, m_bytes.size() - m_carry);
    m_end = got == 0;
    const std::size_t available = m_carry + got;
    const std::size_t used = Decode(std::string_view(m_bytes.data(), available), m_end);
    // Bytes Decode left unused, a partial character, wait at the front for the next read.
    m_carry = available - used;
    std::memmove(m_bytes.data(), m_bytes.data() + used, m_carry);
}

std::size_t TextLines::Decode(std::string_view bytes, bool last)
{
    switch (m_encoding) {
    case FileEncoding::Utf16Le:
        return AppendUtf16Le(bytes, m_text);  // an odd last byte is no character
    case FileEncoding::Utf8:
        return AppendUtf8(bytes, last, m_text);
    case FileEncoding::EightBit:
        AppendWindows1252(bytes, m_text);
        return bytes.size();
    case FileEncoding::Utf16Be:
        break;
    }
    return bytes.size();
}

} // namespace kvl
