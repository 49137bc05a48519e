#pragma once
#include <cstdio>
#include <filesystem>

namespace kvl {

// std::fopen for any path the system can name (wide paths on Windows).
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

} // namespace kvl
