/*
 * Writes and reads a value's text with the five sequences of kReserved. AppendEscaped jumps
 * between the units that might need a sequence and copies the runs between them whole. Unescaped
 * turns each sequence back in one pass and leaves any other '&' as it stands.
 */
#include "model/Escaping.h"

#include "model/Search.h"

namespace kvl {

namespace {

struct Reserved {
    std::u16string_view sequence;
    char16_t character;
};

// EscapeAt picks entries by index, so their order must stay as it is.
constexpr Reserved kReserved[] = {
    {u"&lt;", u'<'},
    {u"&quot;", u'"'},
    {u"&#10;", u'\n'},
    {u"&#13;", u'\r'},
    {u"&#38;", u'&'},
};

bool StartsWith(std::u16string_view text, std::u16string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The reserved sequence at the start of `text`, or null.
const Reserved* ReservedAt(std::u16string_view text)
{
    for (const Reserved& r : kReserved)
        if (StartsWith(text, r.sequence))
            return &r;
    return nullptr;
}

// The sequence the writer puts for text[i], or null to write it as it is.
const Reserved* EscapeAt(std::u16string_view text, std::size_t i, char16_t delimiter)
{
    const char16_t c = text[i];
    if (c == u'&')
        return ReservedAt(text.substr(i)) ? &kReserved[4] : nullptr;
    if (c == u'\n')
        return &kReserved[2];
    if (c == u'\r')
        return &kReserved[3];
    if (c == delimiter)
        return c == u'<' ? &kReserved[0] : &kReserved[1];
    return nullptr;
}

} // namespace

void AppendEscaped(std::u16string_view text, char16_t delimiter, Text& out)
{
    const char16_t mayNeedOne[] = {u'&', u'\n', u'\r', delimiter};
    std::size_t done = 0;
    for (std::size_t i = FindAnyUnit(text, 0, mayNeedOne); i != std::u16string_view::npos;
         i = FindAnyUnit(text, i + 1, mayNeedOne)) {
        if (const Reserved* escape = EscapeAt(text, i, delimiter)) {
            out.append(text.substr(done, i - done));
            out.append(escape->sequence);
            done = i + 1;
        }
    }
    out.append(text.substr(done));
}

Text Unescaped(std::u16string_view value)
{
    std::size_t amp = FindUnit(value, u'&');
    if (amp == std::u16string_view::npos)
        return Text(value);
    Text out;
    out.reserve(value.size());
    std::size_t done = 0;
    for (; amp != std::u16string_view::npos; amp = FindUnit(value, u'&', amp + 1)) {
        if (const Reserved* r = ReservedAt(value.substr(amp))) {
            out.append(value.substr(done, amp - done));
            out.push_back(r->character);
            done = amp + r->sequence.size();
            // The next search starts just after the sequence, so an '&' that was turned back is
            // not read again: "&#38;lt;" gives "&lt;", not "<".
            amp = done - 1;
        }
    }
    out.append(value.substr(done));
    return out;
}

} // namespace kvl
