#pragma once
// Made-up libraries for the benchmark programs: reports with short notes, every
// fifth a web address, about 440 bytes of file per entry. Entries and categories
// are numbered, and their names sort in the order of their numbers.
#include "model/Library.h"

#include <filesystem>
#include <string>
#include <vector>

// `entries` entries dealt in turn over `categories` categories.
void GenerateLibrary(kvl::Library& library, int entries, int categories);
// Generates such a library into a file; false when it cannot be written.
bool WriteGeneratedLibrary(const std::filesystem::path& path, int entries, int categories);

// A category by its number, holding the entries of the given numbers.
struct GeneratedCategory {
    int number;
    std::vector<int> entries;
};
// The bytes of a library file in the writer's format, holding the categories
// and entries in the order given (the writer itself only writes sorted lists).
std::string GeneratedLibraryBytes(const std::vector<GeneratedCategory>& categories);
