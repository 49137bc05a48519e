#include "cli/BookmarkFile.h"

#include "cli/HtmlText.h"
#include "model/Encoding.h"

#include <cstdint>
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

// The bytes as UTF-8; `converted` holds them when they had to be converted.
std::string_view AsUtf8(std::string_view bytes, std::string& converted)
{
    const bool little = bytes.substr(0, 2) == "\xFF\xFE";
    if (little || bytes.substr(0, 2) == "\xFE\xFF") {
        std::string units(bytes.substr(2));
        if (!little)
            for (std::size_t i = 0; i + 1 < units.size(); i += 2)
                std::swap(units[i], units[i + 1]);
        Text text;
        AppendUtf16Le(units, text);
        converted = TextToUtf8(text);
        return converted;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return bytes.substr(3);  // what is not UTF-8 after the mark becomes U+FFFD
    if (IsUtf8(bytes))
        return bytes;
    Text text;
    AppendWindows1252(bytes, text);
    converted = TextToUtf8(text);
    return converted;
}

// The elements that carry the bookmarks; all others only hold text.
enum class Tag { Other, Title, H1, H3, Dl, Dt, Dd, A, Hr, Br };

Tag TagNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, Tag> kTags[] = {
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
    NextPlace(std::string_view text, char c) : m_text(text), m_c(c) {}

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

class Reader {
public:
    Reader(std::string_view text, BookmarkFile& file)
        : m_text(text), m_file(file), m_nextDouble(text, '"'), m_nextSingle(text, '\''),
          m_nextLineEnd(text, '\n')
    {
    }

    std::string Read()
    {
        std::size_t at = 0;
        while (at < m_text.size() && m_error.empty()) {
            const std::size_t lt = std::min(m_text.find('<', at), m_text.size());
            if (m_collecting != Collecting::Nothing)
                m_raw.append(m_text.substr(at, lt - at));
            at = lt < m_text.size() ? ReadMarkup(lt) : lt;
        }
        Finish();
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
    enum class Collecting { Nothing, Title, Heading, Folder, Link, Description };

    // Reads the markup that starts with the "<" at `lt`; returns where the text goes on.
    std::size_t ReadMarkup(std::size_t lt)
    {
        const std::size_t end = m_text.size();
        if (m_text.compare(lt, 4, "<!--") == 0) {
            const std::size_t close = m_text.find("-->", lt + 4);
            return close == std::string_view::npos ? end : close + 3;
        }
        std::size_t at = lt + 1;
        const bool closing = at < end && m_text[at] == '/';
        if (closing)
            ++at;
        if (!closing && at < end && (m_text[at] == '!' || m_text[at] == '?')) {
            const std::size_t gt = std::min(m_text.find('>', at), end);
            if (ContainsAnyCase(m_text.substr(at, gt - at), "netscape-bookmark-file-1"))
                m_marked = true;
            return gt < end ? gt + 1 : end;
        }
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
            if (close < end && close < m_nextLineEnd.From(start)) {
                at = close + 1;
                return m_text.substr(start, close - start);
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
        Finish();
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
            m_href = href;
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
            Finish();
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
            Finish();
    }

    // Takes the text collected so far for what it belongs to.
    void Finish()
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
            m_file.bookmarks[m_lastLink].entry->description = TextFromUtf8(text);
            m_lastLink = kNone;
            break;
        case Collecting::Nothing: break;
        }
    }

    // What `raw` shows, in `into` (kept from call to call, to save allocations).
    static std::string_view Shown(std::string_view raw, std::string& into)
    {
        into.clear();
        AppendHtmlText(raw, into);
        return into;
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
        auto entry = std::make_unique<FileEntry>();
        entry->name = TextFromUtf8(name);
        entry->location = TextFromUtf8(address);
        entry->isUrl = true;
        m_file.bookmarks.push_back({CurrentFolder(), std::move(entry)});
        m_lastLink = m_file.bookmarks.size() - 1;
    }

    std::string_view m_text;
    BookmarkFile& m_file;
    NextPlace m_nextDouble, m_nextSingle, m_nextLineEnd;
    std::string m_error;
    bool m_marked = false;  // the file names its format

    Collecting m_collecting = Collecting::Nothing;
    std::string m_raw;    // the markup's text collected so far
    std::string m_shown;  // what it shows
    std::string m_address;
    bool m_hasHref = false;
    std::string_view m_href;  // of the link being read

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

} // namespace

std::string ReadBookmarks(std::string_view bytes, BookmarkFile& file)
{
    if (bytes.size() > kMaxBookmarkFileBytes)
        return "larger than " + std::to_string(kMaxBookmarkFileBytes >> 20) + " MiB";
    std::string converted;
    return Reader(AsUtf8(bytes, converted), file).Read();
}

} // namespace kvl::cli
