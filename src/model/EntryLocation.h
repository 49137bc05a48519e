#pragma once
// Where an entry points, taken exactly as opening the entry takes it, so that a
// check of the locations finds what opening would find.
#include "model/Library.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

namespace kvl {

// A separator of paths on this system: '/', and on Windows '\\' too.
bool IsPathSeparator(char16_t c) noexcept;

// A file entry's file: its location, the system's separator and its name, joined
// as they stand (a location ending in a separator gives a doubled one).
std::filesystem::path EntryFilePath(const FileEntry& entry);

// A hyperlink's address as opening hands it over: trimmed; an address without a
// scheme (www.example.org, example.org:8080/x) is a web address, ftp:// when its
// first label is "ftp" and http:// otherwise; a local path is a file. Characters
// a URL cannot carry (spaces, controls, non-ASCII) are percent-encoded after the
// host; the host stays as typed (an international name is the client's to encode).
struct LinkAddress {
    std::string url;     // UTF-8; empty when the location holds no address
    std::string scheme;  // lower case: "http", "https", "ftp", "file", "mailto", ...
};
LinkAddress EntryLinkAddress(const Text& location);

// What a check of a file entry found at its path.
enum class FileProblem {
    None,        // the file is there
    Missing,     // no such file
    Unreadable,  // the path cannot be looked at: systemError says why
};

struct FileFinding {
    FileProblem problem = FileProblem::None;
    std::string systemError;  // the system's words for an Unreadable path, else empty
};
FileFinding CheckFilePath(const std::filesystem::path& path);

// Why a web address did not answer, as a location check reports it.
enum class LinkFailure {
    None,               // the address answered with a status below 400
    BadAddress,         // not a URL the client can request
    NoSuchHost,
    ConnectionRefused,
    CannotConnect,      // no route, network unreachable and the like
    Tls,                // the secure connection could not be made or verified
    Timeout,
    HttpStatus,         // a status of 400 or more after redirects
    Other,              // anything else the transfer reported (an FTP server's refusal, ...)
};

struct LinkOutcome {
    LinkFailure failure = LinkFailure::None;
    long status = 0;      // the final HTTP status, 0 when none came
    std::string message;  // the client's own words for a failed transfer, where it gave some
};

// The schemes a check of hyperlinks requests (lower case, as LinkAddress gives them).
class CheckedSchemes {
public:
    CheckedSchemes(std::initializer_list<const char*> schemes);
    bool Has(const std::string& scheme) const;
    const std::vector<std::string>& Schemes() const { return m_schemes; }

private:
    std::vector<std::string> m_schemes;
};

// The failure's name in reports: "no-such-host", "http-status", ...
const char* LinkFailureName(LinkFailure failure);

} // namespace kvl
