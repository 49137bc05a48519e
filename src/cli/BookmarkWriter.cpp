#include "cli/BookmarkFile.h"

#include "cli/HtmlText.h"
#include "cli/OutputBuffer.h"
#include "model/Encoding.h"

#include <algorithm>
#include <ostream>
#include <string_view>
#include <unordered_map>

namespace kvl::cli {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kDeepestIndent = 16;  // deeper folders are not indented further

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A folder as Windows writes it: "C:\Docs" or "\\server\share".
bool IsWindowsPath(std::string_view path)
{
    return (path.size() >= 3 && IsLetter(path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/'))
           || path.substr(0, 2) == "\\\\";
}

// The file's address, appended to `url`: the folder and the name joined as the
// entry list joins them to open the file, every byte outside the unreserved
// characters encoded. `path` is room to work in.
void AppendFileUrl(const FileEntry& entry, std::string& path, std::string& url)
{
    path.clear();
    AppendAsUtf8(entry.location, path);
    const bool windows = IsWindowsPath(path);
    if (windows)
        std::replace(path.begin(), path.end(), '\\', '/');
    if (!path.empty() && path.back() != '/')
        path += '/';
    AppendAsUtf8(entry.name, path);

    // file:///home/ann/x, file:///C:/Docs/x, file://server/share/x
    url += path.compare(0, 2, "//") == 0 ? "file:" : path[0] == '/' ? "file://" : "file:///";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : path) {
        if (IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/'
            || c == ':') {
            url += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            const char encoded[] = {'%', kHex[byte >> 4], kHex[byte & 0xF]};
            url.append(encoded, sizeof encoded);
        }
    }
}

class Writer {
public:
    Writer(std::ostream& out, const Library& library) : m_out(out), m_library(library) {}

    void Write()
    {
        const std::string title = TextToUtf8(m_library.name.empty() ? Text(u"Bookmarks") : m_library.name);
        m_out.text += "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                      "<TITLE>";
        AppendHtmlEscaped(title, m_out.text);
        m_out.text += "</TITLE>\n<H1>";
        AppendHtmlEscaped(title, m_out.text);
        m_out.text += "</H1>\n<DL><p>\n";
        Nest();
        // Depth first without recursion: a library may nest its categories deeply.
        std::vector<std::pair<std::size_t, std::size_t>> open;  // a folder, and its next child
        for (const std::size_t root : m_roots) {
            OpenFolder(root, 0);
            open.push_back({root, 0});
            while (!open.empty()) {
                auto& [folder, next] = open.back();
                if (next < m_children[folder].size()) {
                    const std::size_t child = m_children[folder][next++];
                    OpenFolder(child, open.size());
                    open.push_back({child, 0});
                } else {
                    Indent(open.size());
                    m_out.text += "</DL><p>\n";
                    open.pop_back();
                }
            }
        }
        m_out.text += "</DL><p>\n";
        m_out.Flush();
    }

private:
    // Puts a category "A / B" inside the folder of "A", when there is such a
    // category, as the folder "B": read back, its path is the same name again.
    void Nest()
    {
        for (const Category* c = m_library.categories.head; c; c = c->next)
            m_categories.push_back(c);
        std::unordered_map<std::u16string_view, std::size_t> byName;
        for (std::size_t i = 0; i < m_categories.size(); ++i)
            byName.emplace(m_categories[i]->name, i);
        m_labels.resize(m_categories.size());
        m_children.resize(m_categories.size());
        for (std::size_t i = 0; i < m_categories.size(); ++i) {
            const std::u16string_view name = m_categories[i]->name;
            m_labels[i] = name;
            std::size_t parent = kNone;
            for (std::size_t cut = name.rfind(u" / "); cut != std::u16string_view::npos && cut > 0;
                 cut = name.rfind(u" / ", cut - 1)) {
                const auto found = byName.find(name.substr(0, cut));
                if (found != byName.end() && cut + 3 < name.size()) {
                    parent = found->second;
                    m_labels[i] = name.substr(cut + 3);
                    break;
                }
            }
            (parent == kNone ? m_roots : m_children[parent]).push_back(i);
        }
    }

    void OpenFolder(std::size_t folder, std::size_t depth)
    {
        Indent(depth + 1);
        m_out.text += "<DT><H3>";
        AppendEscaped(m_labels[folder]);
        m_out.text += "</H3>\n";
        Indent(depth + 1);
        m_out.text += "<DL><p>\n";
        for (const FileEntry* entry = m_categories[folder]->entries.head; entry; entry = entry->next) {
            Indent(depth + 2);
            m_out.text += "<DT><A HREF=\"";
            if (entry->isUrl) {
                AppendEscaped(entry->location);
            } else {
                m_utf8.clear();
                AppendFileUrl(*entry, m_path, m_utf8);
                AppendHtmlEscaped(m_utf8, m_out.text);
            }
            m_out.text += "\">";
            AppendEscaped(entry->name);
            m_out.text += "</A>\n";
            if (!entry->description.empty()) {
                Indent(depth + 2);
                m_out.text += "<DD>";
                AppendEscaped(entry->description);
                m_out.text += '\n';
            }
            m_out.Written();
        }
    }

    void Indent(std::size_t depth) { m_out.text.append(4 * std::min(depth, kDeepestIndent), ' '); }

    void AppendEscaped(std::u16string_view text)
    {
        m_utf8.clear();
        AppendAsUtf8(text, m_utf8);
        AppendHtmlEscaped(m_utf8, m_out.text);
    }

    OutputBuffer m_out;
    const Library& m_library;
    std::string m_utf8, m_path;  // room for a text on its way out

    std::vector<const Category*> m_categories;  // in list order
    std::vector<std::u16string_view> m_labels;  // each one's folder name
    std::vector<std::vector<std::size_t>> m_children;
    std::vector<std::size_t> m_roots;
};

} // namespace

void WriteBookmarks(std::ostream& out, const Library& library) { Writer(out, library).Write(); }

} // namespace kvl::cli
