/*
 * Builds a complete environment block for posix_spawn. It copies this process's variables except
 * HOME, every XDG_ variable and QT_QPA_PLATFORM, then adds home, config, data and cache folders
 * under `home`, a private runtime folder and offscreen drawing. m_pointers points into the strings
 * of m_variables, so neither vector may change after construction. The destructor removes only the
 * runtime folder and leaves `home` in place.
 */
#include "MadeUpUser.h"

#include <stdlib.h>

#include <system_error>
#include <utility>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The single-instance socket and its lock file live in the runtime folder: on
// a disk, the lock's flush would be timed as part of every start.
fs::path RuntimeFolder(const fs::path& home)
{
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) {
        std::string folder = "/dev/shm/karvello-bench-runtime-XXXXXX";
        // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder; if it
        // fails, a folder under home is used instead.
        if (mkdtemp(folder.data()))
            return folder;
    }
    fs::create_directories(home / "run");
    return home / "run";
}

} // namespace

MadeUpUser::MadeUpUser(const fs::path& home)
{
    for (char** v = environ; *v; ++v) {
        const std::string variable = *v;
        const std::string name = variable.substr(0, variable.find('='));
        // rfind with position 0 is a prefix test, so every XDG_ variable is dropped.
        if (name != "HOME" && name.rfind("XDG_", 0) != 0 && name != "QT_QPA_PLATFORM")
            m_variables.push_back(variable);
    }
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", ""}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"}, {"XDG_CACHE_HOME", ".cache"}};
    for (const auto& [name, folder] : folders) {
        fs::create_directories(home / folder);
        m_variables.push_back(std::string(name) + "=" + (home / folder).string());
    }
    m_runtime = RuntimeFolder(home);
    // Owner-only access (0700), replacing any other bits.
    fs::permissions(m_runtime, fs::perms::owner_all, fs::perm_options::replace);
    m_variables.push_back("XDG_RUNTIME_DIR=" + m_runtime.string());
    m_variables.push_back("QT_QPA_PLATFORM=offscreen");
    // Pointers are taken only after the last push_back, since a reallocation would move the
    // strings.
    for (std::string& variable : m_variables)
        m_pointers.push_back(variable.data());
    m_pointers.push_back(nullptr);
}

MadeUpUser::~MadeUpUser()
{
    std::error_code error;
    fs::remove_all(m_runtime, error);
}
