#pragma once
// A temporary folder name that is this process's own: runs of the same tests side by
// side (two work trees on one machine) never remove each other's files.
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

inline std::filesystem::path ProcessFolder(const std::string& name)
{
#ifdef _WIN32
    const int pid = _getpid();
#else
    const int pid = int(getpid());
#endif
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(pid));
}
