#pragma once
// The environment of a made-up user for programs started without Qt (POSIX):
// home, settings, data, cache and runtime folders under one folder, drawing
// offscreen, so that the program never hands its file to a running instance or
// touches real settings.
#include <filesystem>
#include <string>
#include <vector>

class MadeUpUser {
public:
    // Makes the folders under `home`.
    explicit MadeUpUser(const std::filesystem::path& home);
    MadeUpUser(const MadeUpUser&) = delete;
    MadeUpUser& operator=(const MadeUpUser&) = delete;

    // For Run: null-terminated, valid while this object lives.
    char* const* Environment() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_variables;
    std::vector<char*> m_pointers;
};
