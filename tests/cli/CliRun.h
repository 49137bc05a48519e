#pragma once
// karvello-cli run in-process, in a folder of the test's own.
#include "cli/Cli.h"
#include "support/ProcessFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

inline Outcome RunTool(const std::vector<std::string>& args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = kvl::cli::RunCli(args, in, out, err);
    return {code, out.str(), err.str()};
}

// The arguments as one line, for telling the cases of a table apart.
inline std::string CommandLine(const std::vector<std::string>& args)
{
    std::string line;
    for (const std::string& arg : args)
        line += arg + ' ';
    return line;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// ASCII text as a marked UTF-16LE file, as the program writes it.
inline std::string Utf16File(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii)
        bytes += {c, '\0'};
    return bytes;
}

// The library that `show --json` gives for a file that opens.
inline nlohmann::json Shown(const std::string& path)
{
    const Outcome shown = RunTool({"show", "--json", path});
    EXPECT_EQ(shown.code, 0) << shown.err;
    return nlohmann::json::parse(shown.out)["library"];
}

// Each test runs in an empty folder of its own, with relative paths, so that
// messages show the paths exactly as given.
class ToolFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::filesystem::current_path();
        m_dir = ProcessFolder("karvello-cli-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_home);
        std::filesystem::remove_all(m_dir);
    }

private:
    std::filesystem::path m_home;
    std::filesystem::path m_dir;
};
