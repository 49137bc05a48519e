#include "MadeUpUser.h"

#include <utility>

extern char** environ;

namespace fs = std::filesystem;

MadeUpUser::MadeUpUser(const fs::path& home)
{
    for (char** v = environ; *v; ++v) {
        const std::string variable = *v;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "HOME" && name.rfind("XDG_", 0) != 0 && name != "QT_QPA_PLATFORM")
            m_variables.push_back(variable);
    }
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", ""}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"}, {"XDG_RUNTIME_DIR", "run"}};
    for (const auto& [name, folder] : folders) {
        fs::create_directories(home / folder);
        m_variables.push_back(std::string(name) + "=" + (home / folder).string());
    }
    fs::permissions(home / "run", fs::perms::owner_all);
    m_variables.push_back("QT_QPA_PLATFORM=offscreen");
    for (std::string& variable : m_variables)
        m_pointers.push_back(variable.data());
    m_pointers.push_back(nullptr);
}
