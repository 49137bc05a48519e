#pragma once
// When two entries are the same reference: hyperlinks that lead to the same page,
// file entries that name the same file. Each entry gets a key; equal keys, the same.
#include "model/Library.h"

#include <string>
#include <string_view>

namespace kvl {

// A hyperlink's address (as opening takes it), normalised: scheme and host in lower
// case, http and https alike, a leading "www." of the host, a default port, one
// trailing "/" of the path, the fragment and the tracking parameters (utm_*, fbclid,
// gclid) left out; the path's case and other parameters kept. UTF-8; empty for a
// location that holds no address.
std::string SameLinkKey(std::u16string_view location);

// A file entry's file, in `key` (its memory used again): its location without one
// trailing separator, the separator and its name; on Windows, where names are the
// same whatever their case, with '/' as '\' and in upper case.
void SameFileKey(const FileEntry& entry, Text& key);

} // namespace kvl
