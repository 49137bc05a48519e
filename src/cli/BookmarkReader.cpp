#include "cli/BookmarkFile.h"

#include "cli/HtmlText.h"
#include "model/Encoding.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace kvl::cli {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` is `lower` (given in lower case) in any case.
bool EqualsAnyCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Lower(text[i]) != lower[i])
            return false;
    return true;
}

bool StartsAnyCase(std::string_view text, std::string_view lower)
{
    return EqualsAnyCase(text.substr(0, lower.size()), lower);
}

bool ContainsAnyCase(std::string_view text, std::string_view lower)
{
    for (std::size_t i = 0; i + lower.size() <= text.size(); ++i)
        if (EqualsAnyCase(text.substr(i, lower.size()), lower))
            return true;
    return false;
}

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        // Most texts are ASCII: eight bytes at a time while they are.
        std::uint64_t eight;
        if (i + sizeof eight <= bytes.size()) {
            std::memcpy(&eight, bytes.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t least;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        std::uint32_t c = lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// `raw` as UTF-8: as it is when it is UTF-8, else taken as Windows-1252 into
// `converted`. Markup is ASCII in both, so only the texts need telling apart.
std::string_view AsUtf8(std::string_view raw, std::string& converted)
{
    if (IsUtf8(raw))
        return raw;
    Text text;
    AppendWindows1252(raw, text);
    converted = TextToUtf8(text);
    return converted;
}

// UTF-16 (after its mark) as UTF-8.
std::string Utf16AsUtf8(std::string units, bool bigEndian)
{
    if (bigEndian)
        for (std::size_t i = 0; i + 1 < units.size(); i += 2)
            std::swap(units[i], units[i + 1]);
    Text text;
    AppendUtf16Le(units, text);
    return TextToUtf8(text);
}

// The elements that carry the bookmarks; all others only hold text.
enum class Tag { Other, Title, H1, H3, Dl, Dt, Dd, A, Hr, Br };

Tag TagNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, Tag> kTags[] = {
        {"title", Tag::Title}, {"h1", Tag::H1}, {"h3", Tag::H3}, {"dl", Tag::Dl}, {"dt", Tag::Dt},
        {"dd", Tag::Dd},       {"a", Tag::A},   {"hr", Tag::Hr}, {"br", Tag::Br},
    };
    for (const auto& [tagName, tag] : kTags)
        if (EqualsAnyCase(name, tagName))
            return tag;
    return Tag::Other;
}

// The next place of one character at or after a position, remembered: the
// reading moves forward only, so each search covers new ground and the whole
// reading stays linear, however broken the markup.
class NextPlace {
public:
    explicit NextPlace(char c) : m_c(c) {}

    void Reset(std::string_view text)
    {
        m_text = text;
        m_known = kNone;
    }

    std::size_t From(std::size_t from)
    {
        if (m_known == kNone || m_known < from) {
            m_known = m_text.find(m_c, from);
            if (m_known == std::string_view::npos)
                m_known = m_text.size();
        }
        return m_known;
    }

private:
    std::string_view m_text;
    char m_c;
    std::size_t m_known = kNone;
};

} // namespace

// Parses what has come so far, up to the last markup that is whole; the rest
// waits for more bytes. The text is kept as UTF-8 bytes until a value is taken.
class BookmarkReader::Parser {
public:
    explicit Parser(BookmarkFile& file) : m_file(file) {}

    bool Feed(std::string_view bytes)
    {
        if (!m_error.empty())
            return false;
        if (bytes.size() > kMaxBookmarkFileBytes - m_fed) {
            m_error = "larger than " + std::to_string(kMaxBookmarkFileBytes >> 20) + " MiB";
            return false;
        }
        m_fed += bytes.size();
        m_pending.append(bytes);
        if (m_form == Form::Unknown && m_pending.size() >= 3)
            TakeMark();
        if (m_form == Form::Eight && m_pending.size() >= m_wanted)
            Parse(false);
        return m_error.empty();
    }

    std::string Finish()
    {
        if (m_error.empty()) {
            if (m_form == Form::Unknown)
                TakeMark();
            if (m_form != Form::Eight)  // UTF-16 comes whole
                m_pending = Utf16AsUtf8(std::move(m_pending), m_form == Form::Utf16Big);
            Parse(true);
            EndText();
        }
        if (!m_error.empty())
            return m_error;
        if (!m_marked && m_paths.empty() && m_file.bookmarks.empty() && m_file.withoutAddress == 0
            && m_file.queries == 0)
            return "not a bookmark file (no NETSCAPE-Bookmark-file-1 mark, no folders, no links)";
        m_file.title = TextFromUtf8(!m_title.empty() ? m_title : !m_heading.empty() ? m_heading : "Bookmarks");
        m_file.folders.reserve(m_paths.size());
        for (const std::string& path : m_paths)
            m_file.folders.push_back(TextFromUtf8(path));
        return {};
    }

private:
    enum class Form { Unknown, Eight, Utf16Little, Utf16Big };  // Eight: UTF-8, or else Windows-1252
    enum class Collecting { Nothing, Title, Heading, Folder, Link, Description };

    static constexpr std::size_t kIncomplete = kNone;

    void TakeMark()
    {
        const std::string_view start(m_pending.data(), std::min<std::size_t>(m_pending.size(), 3));
        std::size_t mark = 0;
        m_form = Form::Eight;
        if (start == "\xEF\xBB\xBF") {
            mark = 3;
        } else if (start.substr(0, 2) == "\xFF\xFE") {
            m_form = Form::Utf16Little;
            mark = 2;
        } else if (start.substr(0, 2) == "\xFE\xFF") {
            m_form = Form::Utf16Big;
            mark = 2;
        }
        m_pending.erase(0, mark);
    }

    // Reads the markup that is whole and keeps the rest, which is read again once
    // it has doubled: a long tag that comes in many pieces is read a few times, not
    // once for each piece.
    void Parse(bool last)
    {
        m_text = m_pending;
        m_last = last;
        m_nextDouble.Reset(m_text);
        m_nextSingle.Reset(m_text);
        m_nextLineEnd.Reset(m_text);
        std::size_t at = 0;
        while (at < m_text.size() && m_error.empty()) {
            const std::size_t lt = std::min(m_text.find('<', at), m_text.size());
            if (m_collecting != Collecting::Nothing)
                m_raw.append(m_text.substr(at, lt - at));
            if (lt == m_text.size()) {
                at = lt;
                break;
            }
            const std::size_t next = ReadMarkup(lt);
            if (next == kIncomplete) {
                at = lt;
                break;
            }
            at = next;
        }
        m_pending.erase(0, at);
        m_text = {};
        m_wanted = 2 * m_pending.size();
    }

    // Reads the markup that starts with the "<" at `lt`; returns where the text goes on.
    std::size_t ReadMarkup(std::size_t lt)
    {
        const std::size_t end = m_text.size();
        const std::size_t runOut = m_last ? end : kIncomplete;  // when the markup has no end yet
        if (m_text.compare(lt, 4, "<!--") == 0) {
            const std::size_t close = m_text.find("-->", lt + 4);
            return close == std::string_view::npos ? runOut : close + 3;
        }
        std::size_t at = lt + 1;
        const bool closing = at < end && m_text[at] == '/';
        if (closing)
            ++at;
        if (!closing && at < end && (m_text[at] == '!' || m_text[at] == '?')) {
            const std::size_t gt = std::min(m_text.find('>', at), end);
            if (gt == end && !m_last)
                return kIncomplete;
            if (ContainsAnyCase(m_text.substr(at, gt - at), "netscape-bookmark-file-1"))
                m_marked = true;
            return gt < end ? gt + 1 : end;
        }
        if (at >= end && !m_last)
            return kIncomplete;
        if (at >= end || !IsLetter(m_text[at])) {  // a "<" in the text
            if (m_collecting != Collecting::Nothing)
                m_raw += '<';
            return lt + 1;
        }
        const std::size_t nameStart = at;
        while (at < end && IsLetterOrDigit(m_text[at]))
            ++at;
        const Tag tag = TagNamed(m_text.substr(nameStart, at - nameStart));

        bool hasHref = false;
        std::string_view href;
        while (at < end && m_text[at] != '>') {
            if (IsSpace(m_text[at]) || m_text[at] == '/' || m_text[at] == '=') {
                ++at;
                continue;
            }
            const std::size_t attributeStart = at;
            while (at < end && !IsSpace(m_text[at]) && m_text[at] != '=' && m_text[at] != '>' && m_text[at] != '/')
                ++at;
            const std::string_view attribute = m_text.substr(attributeStart, at - attributeStart);
            while (at < end && IsSpace(m_text[at]))
                ++at;
            std::string_view value;
            if (at < end && m_text[at] == '=') {
                ++at;
                while (at < end && IsSpace(m_text[at]))
                    ++at;
                value = ReadValue(at);
            }
            if (tag == Tag::A && !hasHref && EqualsAnyCase(attribute, "href")) {
                hasHref = true;
                href = value;
            }
        }
        if (at >= end && !m_last)
            return kIncomplete;
        if (closing)
            EndTag(tag);
        else
            StartTag(tag, hasHref, href);
        return at < end ? at + 1 : end;
    }

    // An attribute's value at `at`, which it moves behind the value. A quoted value
    // that is not closed on its line (a quote lost in a real export) ends at the
    // first ">" instead, which then ends the tag.
    std::string_view ReadValue(std::size_t& at)
    {
        const std::size_t end = m_text.size();
        if (at < end && (m_text[at] == '"' || m_text[at] == '\'')) {
            const std::size_t start = at + 1;
            const std::size_t close = (m_text[at] == '"' ? m_nextDouble : m_nextSingle).From(start);
            const std::size_t lineEnd = m_nextLineEnd.From(start);
            if (close < end && close < lineEnd) {
                at = close + 1;
                return m_text.substr(start, close - start);
            }
            if (lineEnd == end && !m_last) {  // the rest of the line is still to come
                at = end;
                return {};
            }
            at = std::min(m_text.find('>', start), end);
            return m_text.substr(start, at - start);
        }
        const std::size_t start = at;
        while (at < end && !IsSpace(m_text[at]) && m_text[at] != '>')
            ++at;
        return m_text.substr(start, at - start);
    }

    void StartTag(Tag tag, bool hasHref, std::string_view href)
    {
        if (tag == Tag::Other)
            return;
        if (tag == Tag::Br) {
            if (m_collecting != Collecting::Nothing)
                m_raw += ' ';
            return;
        }
        EndText();
        if (tag == Tag::Dd) {
            // The description of the link just read; a folder's is not kept.
            if (m_lastLink != kNone)
                m_collecting = Collecting::Description;
            return;
        }
        m_lastLink = kNone;
        switch (tag) {
        case Tag::Title: m_collecting = Collecting::Title; break;
        case Tag::H1: m_collecting = Collecting::Heading; break;
        case Tag::H3: m_collecting = Collecting::Folder; break;
        case Tag::A:
            m_waitingFolder = kNone;
            m_hasHref = hasHref;
            m_href.assign(href);
            m_collecting = Collecting::Link;
            break;
        case Tag::Dl:
            // A list opens the folder whose heading came just before it; the
            // outermost list (and a list without a heading) stays where it is.
            m_levels.push_back(m_waitingFolder != kNone ? m_waitingFolder : CurrentFolder());
            m_waitingFolder = kNone;
            break;
        default: break;
        }
    }

    void EndTag(Tag tag)
    {
        switch (tag) {
        case Tag::Title: EndOf(Collecting::Title); break;
        case Tag::H1: EndOf(Collecting::Heading); break;
        case Tag::H3: EndOf(Collecting::Folder); break;
        case Tag::A: EndOf(Collecting::Link); break;
        case Tag::Dd: EndOf(Collecting::Description); break;
        case Tag::Dl:
            EndText();
            m_lastLink = kNone;
            m_waitingFolder = kNone;
            if (!m_levels.empty())
                m_levels.pop_back();
            break;
        default: break;
        }
    }

    void EndOf(Collecting what)
    {
        if (m_collecting == what)
            EndText();
    }

    // Takes the text collected so far for what it belongs to.
    void EndText()
    {
        const Collecting what = m_collecting;
        if (what == Collecting::Nothing)
            return;
        m_collecting = Collecting::Nothing;
        const std::string_view text = Shown(m_raw, m_shown);
        m_raw.clear();
        switch (what) {
        case Collecting::Title:
            if (m_title.empty())
                m_title = text;
            break;
        case Collecting::Heading:
            if (m_heading.empty())
                m_heading = text;
            break;
        case Collecting::Folder: AddFolder(text.empty() ? "Untitled" : text); break;
        case Collecting::Link: AddLink(text); break;
        case Collecting::Description:
            m_file.bookmarks[m_lastLink].entry->description = Kept(text);
            m_lastLink = kNone;
            break;
        case Collecting::Nothing: break;
        }
    }

    // What `raw` shows, in `into` (kept from call to call, to save allocations).
    std::string_view Shown(std::string_view raw, std::string& into)
    {
        into.clear();
        AppendHtmlText(AsUtf8(raw, m_converted), into);
        return into;
    }

    // `utf8` as a text in the file's memory.
    StoredText Kept(std::string_view utf8)
    {
        m_units.clear();
        AppendUtf8(utf8, true, m_units);
        return m_file.memory.Keep(m_units);
    }

    std::size_t CurrentFolder() const { return m_levels.empty() ? kNoFolder : m_levels.back(); }

    void AddFolder(std::string_view name)
    {
        const std::size_t parent = CurrentFolder();
        if (parent != kNoFolder && m_depths[parent] >= kMaxFolderDepth) {
            ++m_file.tooDeep;
            m_waitingFolder = parent;
            return;
        }
        std::string path = parent == kNoFolder ? std::string(name) : m_paths[parent] + " / ";
        if (parent != kNoFolder)
            path += name;
        const auto known = m_folderByPath.find(path);
        if (known != m_folderByPath.end()) {
            m_waitingFolder = known->second;
            return;
        }
        m_pathBytes += path.size();
        if (m_pathBytes > kMaxFolderPathBytes) {
            m_error = "the folders' names, with the names of the folders they are in, come to more than "
                      + std::to_string(kMaxFolderPathBytes >> 20) + " MiB";
            return;
        }
        m_waitingFolder = m_paths.size();
        m_paths.push_back(std::move(path));
        m_depths.push_back(parent == kNoFolder ? 1 : m_depths[parent] + 1);
        m_folderByPath.emplace(m_paths.back(), m_waitingFolder);
    }

    void AddLink(std::string_view name)
    {
        const std::string_view address = Shown(m_href, m_address);
        if (!m_hasHref || address.empty()) {
            ++m_file.withoutAddress;
            return;
        }
        if (StartsAnyCase(address, "place:")) {
            ++m_file.queries;
            return;
        }
        FileEntry* entry = m_file.memory.Make<FileEntry>();
        entry->name = Kept(name);
        entry->location = Kept(address);
        entry->isUrl = true;
        m_file.bookmarks.push_back({CurrentFolder(), entry});
        m_lastLink = m_file.bookmarks.size() - 1;
    }

    BookmarkFile& m_file;
    std::string m_error;
    bool m_marked = false;  // the file names its format
    Form m_form = Form::Unknown;
    std::size_t m_fed = 0;
    std::string m_pending;  // bytes not parsed yet
    std::size_t m_wanted = 0;

    std::string_view m_text;  // what Parse reads
    bool m_last = false;      // the end of the file is in m_text
    NextPlace m_nextDouble{'"'}, m_nextSingle{'\''}, m_nextLineEnd{'\n'};

    Collecting m_collecting = Collecting::Nothing;
    std::string m_raw;    // the markup's text collected so far
    std::string m_shown;  // what it shows
    std::string m_address;
    std::string m_converted;
    Text m_units;
    bool m_hasHref = false;
    std::string m_href;  // of the link being read

    std::size_t m_lastLink = kNone;       // the link that a <DD> describes
    std::size_t m_waitingFolder = kNone;  // a folder whose heading waits for its list
    std::vector<std::size_t> m_levels;    // the folder of each open list

    std::deque<std::string> m_paths;  // the folders' paths (they stay in place: the map views them)
    std::vector<std::size_t> m_depths;
    std::unordered_map<std::string_view, std::size_t> m_folderByPath;
    std::size_t m_pathBytes = 0;
    std::string m_title;
    std::string m_heading;
};

BookmarkFile::~BookmarkFile()
{
    for (const Bookmark& bookmark : bookmarks)
        if (bookmark.entry)
            bookmark.entry->~FileEntry();
}

BookmarkReader::BookmarkReader(BookmarkFile& file) : m_parser(std::make_unique<Parser>(file)) {}

BookmarkReader::~BookmarkReader() = default;

bool BookmarkReader::Feed(std::string_view bytes) { return m_parser->Feed(bytes); }

std::string BookmarkReader::Finish() { return m_parser->Finish(); }

std::string ReadBookmarks(std::string_view bytes, BookmarkFile& file)
{
    BookmarkReader reader(file);
    reader.Feed(bytes);
    return reader.Finish();
}

} // namespace kvl::cli
