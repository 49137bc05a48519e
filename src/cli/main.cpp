#include "cli/Cli.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "model/Text.h"

#include <fcntl.h>
#include <io.h>
#include <string_view>
#include <windows.h>

namespace {

// wchar_t holds UTF-16 here, which the model converts as it converts its texts.
std::string Utf8(const wchar_t* text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    const std::wstring_view wide(text);
    return kvl::TextToUtf8({reinterpret_cast<const char16_t*>(wide.data()), wide.size()});
}

// The console shows the tool's UTF-8 while it runs; the user's code page comes back after.
class Utf8Console {
public:
    Utf8Console() : m_codePage(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() { SetConsoleOutputCP(m_codePage); }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT m_codePage;
};

} // namespace

// Windows hands the arguments over as UTF-16 (wmain; MinGW links it with -municode).
// The tool works in UTF-8, as on other systems, and its data passes byte for byte.
int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8(argv[i]));
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    const Utf8Console console;
    const int code = kvl::cli::RunCli(args, std::cin, std::cout, std::cerr, _isatty(_fileno(stderr)) != 0);
    std::cout.flush();
    return code;
}

#else

#include <unistd.h>

int main(int argc, char** argv)
{
    return kvl::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                            std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}

#endif
