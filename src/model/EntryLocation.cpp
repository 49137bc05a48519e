/*
 * Works out where an entry leads as opening it would: a filesystem path for a file entry, or a URL
 * with a lower-case scheme for a hyperlink. EntryLinkAddress tells a local path, an address with
 * its own scheme and a bare web address apart, prefixing the last with a scheme. It then
 * percent-encodes what follows the authority through Encoded. CheckFilePath tells a missing path
 * from one that cannot be examined.
 */
#include "model/EntryLocation.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kvl {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c)
{
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// "/x", "\\server\share", "C:\x" or "C:/x": a path on this machine, not an address.
bool IsLocalPath(std::string_view text)
{
    // This reads text[0] unchecked because its only caller passes non-empty text. A leading '/' or
    // '\' is enough to make a local path.
    if (text[0] == '/' || text[0] == '\\')
        return true;
    return text.size() >= 3 && IsAsciiLetter(text[0]) && text[1] == ':'
           && (text[2] == '\\' || text[2] == '/');
}

// The length of the scheme in front of the first ':', or 0 when there is none.
std::size_t SchemeLength(std::string_view text)
{
    if (!IsAsciiLetter(text[0]))
        return 0;
    std::size_t i = 1;
    while (i < text.size()
           && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]) || text[i] == '+' || text[i] == '-'
               || text[i] == '.'))
        ++i;
    return i < text.size() && text[i] == ':' ? i : 0;
}

// Whether "http://" + text names a port: then "localhost:8080" or "example.org:80/x"
// is a host and a port rather than a scheme and a path.
bool NamesPort(std::string_view text)
{
    std::string_view authority = text.substr(0, text.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (const std::size_t bracket = authority.rfind(']'); bracket != std::string_view::npos)
        authority.remove_prefix(bracket + 1);
    const std::size_t colon = authority.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view port = authority.substr(colon + 1);
    // With at most five digits stoul cannot overflow, and the 65535 test decides. "localhost:8080"
    // names a port, while "mailto:x" does not.
    if (port.empty() || port.size() > 5)
        return false;
    for (char c : port)
        if (!IsAsciiDigit(c))
            return false;
    return std::stoul(std::string(port)) <= 65535;
}

// Percent-encodes what a URL cannot carry as it stands; a '%' already starting
// an escape is kept.
std::string Encoded(std::string_view text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A '%' stays only before two hex digits, so "%41" is kept and "%zz" becomes "%25zz".
        const bool escape = text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1])
                            && IsHexDigit(text[i + 2]);
        // Only 0x21 to 0x7E pass, minus the listed characters. A space, a control character or
        // each byte of a UTF-8 sequence becomes %XX in upper-case hex, so "a b" gives "a%20b".
        const bool plain = byte > 0x20 && byte < 0x7F
                           && std::string_view("\"<>\\^`{|}").find(text[i]) == std::string_view::npos
                           && (text[i] != '%' || escape);
        if (plain) {
            encoded += text[i];
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

} // namespace

FileFinding CheckFilePath(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // The error code keeps status from throwing; a path that exists passes whatever its type.
    if (std::filesystem::exists(status))
        return {};
    if (status.type() == std::filesystem::file_type::not_found)
        return {FileProblem::Missing, {}};
    // Any failure other than not found makes the path Unreadable, with the system's message.
    return {FileProblem::Unreadable, error.message()};
}

CheckedSchemes::CheckedSchemes(std::initializer_list<const char*> schemes)
    : m_schemes(schemes.begin(), schemes.end())
{
}

bool CheckedSchemes::Has(const std::string& scheme) const
{
    // The comparison is exact and case-sensitive, so the scheme must already be lower case.
    return std::find(m_schemes.begin(), m_schemes.end(), scheme) != m_schemes.end();
}

const char* LinkFailureName(LinkFailure failure)
{
    switch (failure) {
    case LinkFailure::None: break;
    case LinkFailure::BadAddress: return "bad-address";
    case LinkFailure::NoSuchHost: return "no-such-host";
    case LinkFailure::ConnectionRefused: return "connection-refused";
    case LinkFailure::CannotConnect: return "cannot-connect";
    case LinkFailure::Tls: return "tls";
    case LinkFailure::Timeout: return "timeout";
    case LinkFailure::HttpStatus: return "http-status";
    case LinkFailure::Other: break;
    }
    // None, Other and any value outside the enumeration are all reported as "failed".
    return "failed";
}

bool IsPathSeparator(char16_t c) noexcept
{
#ifdef _WIN32
    return c == u'\\' || c == u'/';
#else
    return c == u'/';
#endif
}

std::filesystem::path EntryFilePath(const FileEntry& entry)
{
#ifdef _WIN32
    // Each UTF-16 unit becomes one 16-bit wchar_t, and a separator is added even after a trailing
    // one.
    std::wstring path(entry.location.begin(), entry.location.end());
    path += L'\\';
    path.append(entry.name.begin(), entry.name.end());
    return path;
#else
    return TextToUtf8(entry.location) + '/' + TextToUtf8(entry.name);
#endif
}

LinkAddress EntryLinkAddress(const Text& location)
{
    std::string text = TextToUtf8(TrimmedView(location));
    if (text.empty())
        return {};
    if (IsLocalPath(text))
        return {text, "file"};
    // Example: "localhost:8080" reads as scheme "localhost", so NamesPort decides that it is a
    // host with a port.
    std::size_t schemeLength = SchemeLength(text);
    if (schemeLength == 0 || NamesPort(text)) {
        const std::string firstLabel = Lower(std::string_view(text).substr(0, text.find('.')));
        const std::string scheme = firstLabel == "ftp" ? "ftp" : "http";
        text = scheme + "://" + text;
        schemeLength = scheme.size();
    }
    // The scheme and the host stay as they are; what follows them is encoded.
    std::size_t rest = schemeLength + 1;
    if (text.compare(rest, 2, "//") == 0)
        rest = std::min(text.find_first_of("/?#", rest + 2), text.size());
    return {text.substr(0, rest) + Encoded(std::string_view(text).substr(rest)),
            Lower(std::string_view(text).substr(0, schemeLength))};
}

} // namespace kvl
