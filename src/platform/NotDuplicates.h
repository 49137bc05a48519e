#pragma once
// Groups of duplicates that the user marked "not duplicates", kept in the settings
// per library file: the file's format has no place for them.
#include <QString>

#include <string>
#include <unordered_set>

// The keys (kvl::DuplicateGroup::key) marked for the library file.
std::unordered_set<std::string> LoadNotDuplicates(const QString& libraryFile);
void MarkNotDuplicates(const QString& libraryFile, const std::string& key);
