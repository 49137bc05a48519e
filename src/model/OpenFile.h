#pragma once
#include <cstdio>
#include <filesystem>

namespace kvl {

// std::fopen for any path the system can name (wide paths on Windows). "wbx"
// creates the file only where nothing of that name exists, on Windows too.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

} // namespace kvl
