#include "cli/Cli.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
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
    const int code = kvl::cli::RunCli(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return code;
}

#else

int main(int argc, char** argv)
{
    return kvl::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                            std::cout, std::cerr);
}

#endif
