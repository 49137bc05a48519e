#pragma once
// The environment of a made-up user for programs started without Qt (POSIX):
// home, settings, data and cache folders under one folder, a runtime folder in
// memory as a desktop session's is (/dev/shm where there is one), drawing
// offscreen, so that the program never hands its file to a running instance or
// touches real settings.
#include <filesystem>
#include <string>
#include <vector>

class MadeUpUser {
public:
    // Makes the folders under `home`.
    explicit MadeUpUser(const std::filesystem::path& home);
    ~MadeUpUser();  // removes the runtime folder
    MadeUpUser(const MadeUpUser&) = delete;
    MadeUpUser& operator=(const MadeUpUser&) = delete;

    // For Run: null-terminated, valid while this object lives.
    char* const* Environment() const { return m_pointers.data(); }

private:
    std::filesystem::path m_runtime;
    std::vector<std::string> m_variables;
    std::vector<char*> m_pointers;
};
