#pragma once
// Made-up libraries for the benchmark programs: documents with short notes and a
// few web addresses, about 460 bytes of file per entry.
#include "model/Library.h"

#include <filesystem>

// `entries` entries dealt in turn over `categories` categories.
void GenerateLibrary(kvl::Library& library, int entries, int categories);
// Generates such a library into a file; false when it cannot be written.
bool WriteGeneratedLibrary(const std::filesystem::path& path, int entries, int categories);
