/*
 * Implements the shared test helpers: a failure printer for stored text, a one-line dump of a
 * library's categories and entries in list order, a check of every list's head, tail, next and
 * prev links, and UTF-16LE file bytes built from UTF-8 text. Dump and LinkErrors only read the
 * library.
 */
#include "LibraryDump.h"

#include "model/Encoding.h"

namespace kvl {

void PrintTo(const StoredText& text, std::ostream* out) { *out << '"' << TextToUtf8(text) << '"'; }

} // namespace kvl

namespace kvl::test {

namespace {

template <class Record>
std::string ChainErrors(const Record* head, const Record* tail)
{
    // Two nulls are an empty, consistent list; if only one end is null, that is reported.
    if (!head || !tail)
        return head == tail ? "" : "only one of head and tail is null";
    // The head must have no prev and the tail no next.
    if (head->prev || tail->next)
        return "the ends are linked outwards";
    const Record* last = head;
    // Walks the next links from the head and checks each back link; the last record reached must
    // be the tail.
    for (const Record* r = head; r->next; r = r->next) {
        if (r->next->prev != r)
            return "a next element does not point back";
        last = r->next;
    }
    return last == tail ? "" : "the walk does not end at the tail";
}

} // namespace

std::string Dump(const Library& library)
{
    std::string out = TextToUtf8(library.name) + ":";
    for (const Category* c = library.categories.head; c; c = c->next) {
        out += " " + TextToUtf8(c->name) + "(";
        for (const FileEntry* e = c->entries.head; e; e = e->next) {
            if (e != c->entries.head)
                out += "; ";
            out += (e->isUrl ? "url:" : "") + TextToUtf8(e->name) + "/" + TextToUtf8(e->artist) + "/"
                + TextToUtf8(e->description) + "/" + TextToUtf8(e->location);
        }
        out += ")";
    }
    return out;
}

std::string LinkErrors(const Library& library)
{
    std::string errors = ChainErrors(library.categories.head, library.categories.tail);
    for (const Category* c = library.categories.head; c && errors.empty(); c = c->next)
        errors = ChainErrors(c->entries.head, c->entries.tail);
    return errors;
}

std::string Utf16File(const std::string& utf8, bool crlf)
{
    // U+FEFF first, so the file starts with the byte order mark.
    Text text = u"\uFEFF";
    for (const char16_t c : TextFromUtf8(utf8)) {
        // An LF alone becomes CR LF, so "a\nb" is written as a, CR, LF, b.
        if (crlf && c == u'\n')
            text += u'\r';
        text += c;
    }
    std::string bytes;
    AppendAsUtf16Le(text, bytes);
    return bytes;
}

} // namespace kvl::test
