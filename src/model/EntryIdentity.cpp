/*
 * Builds the keys under which two entries count as the same reference. A link's key starts from
 * the address EntryLinkAddress gives, so it compares what opening would request. The key then
 * lowers the scheme and host, folds https into http and drops the parts that leave the page
 * unchanged. A file's key joins the location and the name and, on Windows, also folds separators
 * and case.
 */
#include "model/EntryIdentity.h"

#include "model/EntryLocation.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kvl {
namespace {

void LowerAscii(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

bool IsTrackingParameter(std::string_view parameter)
{
    // Without an '=' the whole parameter is its name, and lowering it makes "UTM_Source=x" and
    // "FBCLID" count too.
    std::string name(parameter.substr(0, parameter.find('=')));
    LowerAscii(name);
    return name.compare(0, 4, "utm_") == 0 || name == "fbclid" || name == "gclid";
}

// The query without its tracking parameters, the others in their order.
std::string WithoutTracking(std::string_view query)
{
    std::string kept;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view parameter = query.substr(0, end);
        if (!IsTrackingParameter(parameter)) {
            if (!kept.empty())
                kept += '&';
            kept += parameter;
        }
        // This skips the '&' as well. Example: "utm_source=a&id=7&gclid=b" keeps only "id=7".
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return kept;
}

bool IsDefaultPort(const std::string& scheme, std::string_view port)
{
    // An empty port, as in "host:", counts as default, so its colon goes too.
    return port.empty() || (scheme == "http" && port == "80") || (scheme == "https" && port == "443")
           || (scheme == "ftp" && port == "21");
}

// "//user@Host:port" as user@host, without "www." or a default port.
std::string NormalAuthority(const std::string& scheme, std::string_view authority)
{
    const std::size_t at = authority.rfind('@');
    const std::size_t hostStart = at == std::string_view::npos ? 0 : at + 1;
    std::string normal(authority.substr(0, hostStart));
    std::string_view hostAndPort = authority.substr(hostStart);
    // An IPv6 host in brackets holds colons of its own.
    const std::size_t bracket = hostAndPort.rfind(']');
    // Searching for the colon only after a closing bracket keeps "[::1]:8080" from splitting
    // inside the address.
    const std::size_t colon = hostAndPort.find(':', bracket == std::string_view::npos ? 0 : bracket);
    std::string host(hostAndPort.substr(0, colon));
    LowerAscii(host);
    if (host.size() > 4 && host.compare(0, 4, "www.") == 0)
        host.erase(0, 4);
    normal += host;
    if (colon != std::string_view::npos && !IsDefaultPort(scheme, hostAndPort.substr(colon + 1)))
        normal += hostAndPort.substr(colon);
    return normal;
}

} // namespace

std::string SameLinkKey(std::u16string_view location)
{
    const LinkAddress address = EntryLinkAddress(Text(location));
    if (address.url.empty())
        return {};
    const std::string_view url(address.url);
    std::size_t rest = address.scheme.size() + 1;
    // A local path ("/x", "C:\x") is taken as it stands.
    std::string scheme(url.substr(0, rest));
    LowerAscii(scheme);
    // A local path comes back from EntryLinkAddress with scheme "file" but without a "file:"
    // prefix, so the two differ and the prefix is added here.
    if (scheme != address.scheme + ':')
        return "file:" + address.url;
    std::string key = address.scheme == "https" ? "http:" : address.scheme + ':';
    if (url.compare(rest, 2, "//") == 0) {
        const std::size_t end = std::min(url.find_first_of("/?#", rest + 2), url.size());
        key += "//" + NormalAuthority(address.scheme, url.substr(rest + 2, end - rest - 2));
        rest = end;
    }
    std::string_view tail = url.substr(rest);
    tail = tail.substr(0, tail.find('#'));
    const std::size_t question = tail.find('?');
    std::string_view path = tail.substr(0, question);
    if (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    key += path;
    if (question != std::string_view::npos) {
        if (const std::string query = WithoutTracking(tail.substr(question + 1)); !query.empty())
            key += '?' + query;
    }
    return key;
}

void SameFileKey(const FileEntry& entry, Text& key)
{
    std::u16string_view location = entry.location;
    if (!location.empty() && IsPathSeparator(location.back()))
        location.remove_suffix(1);
    key.assign(location);
#ifdef _WIN32
    key += u'\\';
    key += entry.name;
    for (char16_t& c : key)
        if (c == u'/')
            c = u'\\';
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    // This upper-cases the key's units in place; the static_assert makes the cast from char16_t to
    // wchar_t match in size.
    CharUpperBuffW(reinterpret_cast<wchar_t*>(key.data()), static_cast<DWORD>(key.size()));
#else
    key += u'/';
    key += entry.name;
#endif
}

} // namespace kvl
