#pragma once
// Where an entry points, taken exactly as opening the entry takes it, so that a
// check of the locations finds what opening would find.
#include "model/Library.h"

#include <filesystem>
#include <string>

namespace kvl {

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

} // namespace kvl
