#include "model/TextLines.h"

#include "model/Encoding.h"

#include <cstring>

namespace kvl {

namespace {

constexpr std::size_t kPiece = 1 << 18;
constexpr std::size_t kLongestMark = 3;

bool StartsWith(const std::vector<char>& bytes, std::size_t size, std::string_view mark)
{
    return size >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

} // namespace

TextLines::TextLines(ByteSource& source) : m_source(source), m_bytes(kPiece + kLongestMark)
{
    while (m_carry < kLongestMark) {
        const std::size_t got = m_source.Read(m_bytes.data() + m_carry, kPiece);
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
        m_end = true;
    }
    m_carry -= markSize;
    std::memmove(m_bytes.data(), m_bytes.data() + markSize, m_carry);
}

bool TextLines::Next(std::u16string_view& line)
{
    for (;;) {
        const std::size_t lf = m_text.find(u'\n', m_scanned);
        if (lf != Text::npos) {
            std::size_t end = lf;
            if (end > m_pos && m_text[end - 1] == u'\r')
                --end;
            line = std::u16string_view(m_text).substr(m_pos, end - m_pos);
            m_pos = m_scanned = lf + 1;
            ++m_lineNumber;
            return true;
        }
        m_scanned = m_text.size();
        if (m_end) {
            if (m_pos == m_text.size() || Failed())
                return false;
            line = std::u16string_view(m_text).substr(m_pos);
            m_pos = m_scanned = m_text.size();
            ++m_lineNumber;
            return true;
        }
        Refill();
    }
}

void TextLines::Refill()
{
    m_text.erase(0, m_pos);
    m_scanned -= m_pos;
    m_pos = 0;
    const std::size_t got = m_source.Read(m_bytes.data() + m_carry, m_bytes.size() - m_carry);
    m_end = got == 0;
    const std::size_t available = m_carry + got;
    const std::size_t used = Decode(std::string_view(m_bytes.data(), available), m_end);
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
