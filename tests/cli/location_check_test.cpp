// check-locations against files made here and, with --links, a small HTTP server
// on 127.0.0.1 that the test runs itself: never the internet.
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#ifdef KARVELLO_CHECK_LINKS
#include "support/LocalHttpServer.h"

#include <cstdlib>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Entries point into the test's folder by its whole path, as libraries do.
class LocationCheckTest : public ToolFolderTest {
protected:
    // The base set-up runs first, so m_dir records the folder the test works in. present.pdf
    // exists there and absent.pdf does not.
    void SetUp() override
    {
        ToolFolderTest::SetUp();
        m_dir = fs::current_path();
        WriteBytes(m_dir / "present.pdf", "x");
    }

    // A library with two file entries, present.pdf and absent.pdf, and the hyperlinks given.
    std::string WriteLibrary(const json& links)
    {
        // A file entry's full path is its location joined with its name, as the "no such file"
        // line in FilesAndUsage shows with m_dir / "absent.pdf". Entries without isUrl are files.
        const json files = {{{"name", "present.pdf"}, {"location", m_dir.string()}},
                            {{"name", "absent.pdf"}, {"location", m_dir.string()}}};
        const json library = {{"name", "L"},
                              {"categories", {{{"name", "Files"}, {"entries", files}},
                                              {{"name", "Links"}, {"entries", links}}}}};
        const std::string path = (m_dir / "library.kvl").string();
        EXPECT_EQ(RunTool({"write", path}, library.dump()).code, 0);
        return path;
    }

    fs::path m_dir;
};

TEST_F(LocationCheckTest, FilesAndUsage)
{
    // Without --links the hyperlink is only counted as not checked. Exit code 1 comes from the
    // missing file alone.
    const std::string path = WriteLibrary(json::array({{{"name", "Web"}, {"location", "www.example.org"}, {"isUrl", true}}}));
    const Outcome text = RunTool({"check-locations", path});
    EXPECT_EQ(text.code, 1);
    EXPECT_EQ(text.out, "\"absent.pdf\" in \"Files\": " + (m_dir / "absent.pdf").string() + ": no such file\n" +
                            path + ": 1 of 2 files missing; 1 hyperlink not checked (--links checks them)\n");

    // Without --links the JSON report has a null "links" member, and "problems" lists the missing
    // file.
    const json report = json::parse(RunTool({"check-locations", "--json", path}).out);
    EXPECT_EQ(report["files"], json({{"checked", 2}, {"notFound", 1}}));
    EXPECT_EQ(report["links"], nullptr);
    ASSERT_EQ(report["problems"].size(), 1u);
    EXPECT_EQ(report["problems"][0]["entry"], "absent.pdf");
    EXPECT_EQ(report["problems"][0]["problem"], "missing");

    // Once every file exists and no link is checked, the check succeeds with exit code 0.
    WriteBytes(m_dir / "absent.pdf", "x");
    EXPECT_EQ(RunTool({"check-locations", path}).code, 0);

    WriteBytes(m_dir / "header.kvl", "<?xml version=\"1.0\" ?>\n<libary name=\"x\">\n</library>");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // --timeout rejects 0 and trailing text. --max-time accepts whole seconds from 1 to 604800, so
    // 0, 604801 and -1 (in the `--max-time=-1` form) are usage errors, and all of them exit with
    // 2.
    const Case errors[] = {
        {{"check-locations"},
         "usage: karvello-cli check-locations FILE [--links] [--timeout SECONDS] [--max-time SECONDS] [--json]"},
        {{"check-locations", path, "--timeout"}, "option '--timeout' needs a value"},
        {{"check-locations", path, "--timeout", "0"}, "--timeout takes a number of seconds"},
        {{"check-locations", path, "--timeout", "2x"}, "--timeout takes a number of seconds"},
        {{"check-locations", path, "--max-time", "0"}, "--max-time takes a number of seconds from 1 to 604800"},
        {{"check-locations", path, "--max-time", "604801"}, "--max-time takes a number of seconds"},
        {{"check-locations", path, "--max-time=-1"}, "--max-time takes a number of seconds"},
        {{"show", "--links", path}, "unknown option '--links' for show"},
        {{"check-locations", (m_dir / "none.kvl").string()}, "none.kvl: cannot open"},
        {{"check-locations", (m_dir / "header.kvl").string()}, "header.kvl: not opened at line 2"},
    };
    for (const Case& c : errors) {
        SCOPED_TRACE(c.err);
        const Outcome outcome = RunTool(c.args);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
        // Each usage or open error is exactly one line on standard error.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

#ifdef KARVELLO_CHECK_LINKS

TEST_F(LocationCheckTest, LinksAgainstLocalServer)
{
    setenv("NO_PROXY", "127.0.0.1", 1);  // a proxy from the environment cannot reach the test's server
    LocalHttpServer server;
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
    struct Case {
        std::string location;
        std::string problem;  // empty: found; "not checked": listed as such
        long status;
    };
    // Links to /moved and /no-head are expected to count as found. /gone and /broken fail with
    // their status, the refusing port fails as connection-refused, and mailto is listed under
    // notChecked.
    const Case cases[] = {
        {base + "/silent", "timeout", 0},  // first, so that later requests could overlap it
        {base + "/ok", "", 0},
        {"127.0.0.1:" + std::to_string(server.Port()) + "/ok", "", 0},  // no scheme: http
        {base + "/moved", "", 0},
        {base + "/no-head", "", 0},
        {base + "/gone", "http-status", 404},
        {base + "/broken", "http-status", 500},
        {"http://127.0.0.1:" + std::to_string(RefusingPort()) + "/", "connection-refused", 0},
        {"mailto:ann@example.org", "not checked", 0},
    };
    json links = json::array();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        links.push_back({{"name", "link" + std::to_string(i)}, {"location", cases[i].location}, {"isUrl", true}});
    const std::string path = WriteLibrary(links);

    const Outcome outcome = RunTool({"check-locations", path, "--links", "--timeout", "1", "--json"});
    EXPECT_EQ(outcome.code, 1);
    const json report = json::parse(outcome.out);
    // Of the 9 links, 8 have a scheme that is checked. The 4 failures are the silent one
    // (timeout), 404, 500 and the refused connection.
    EXPECT_EQ(report["links"], json({{"count", 9}, {"checked", 8}, {"failed", 4}, {"notChecked", 1}}));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.location);
        json found;
        // A link is looked for in both lists. It stays null when it appears in neither, which is
        // how a found link is reported.
        for (const char* list : {"problems", "notChecked"})
            for (const json& item : report[list])
                if (item["entry"] == "link" + std::to_string(i))
                    found = item;
        if (c.problem.empty()) {
            EXPECT_TRUE(found.is_null()) << found;
        } else if (c.problem == "not checked") {
            // Not-checked items carry no "problem" key, only the address and the reason.
            EXPECT_EQ(found.value("problem", ""), "");
            EXPECT_EQ(found["url"], c.location);
            EXPECT_EQ(found["message"], "not checked: only http, https and ftp addresses are checked");
        } else {
            EXPECT_EQ(found["problem"], c.problem);
            // value() gives 0 when "status" is absent, so problems that do not come from HTTP
            // compare with a status of 0.
            EXPECT_EQ(found.value("status", 0L), c.status);
        }
    }
    EXPECT_EQ(server.Overlaps(), 0);  // one request at a time to one host
}

// Links to a server that never answers, one waiting behind it on the same host, and
// one on another host (localhost) that answers.
class SlowServerTest : public LocationCheckTest {
protected:
    void SetUp() override
    {
        LocationCheckTest::SetUp();
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        WriteBytes(m_dir / "absent.pdf", "x");  // every file found
        const std::string port = std::to_string(m_server.Port());
        m_path = WriteLibrary(json::array({
            {{"name", "a silent"}, {"location", "http://127.0.0.1:" + port + "/silent"}, {"isUrl", true}},
            {{"name", "b waiting"}, {"location", "http://127.0.0.1:" + port + "/ok"}, {"isUrl", true}},
            {{"name", "c answers"}, {"location", "http://localhost:" + port + "/ok"}, {"isUrl", true}}}));
    }

    // The server is a member, so it is running before SetUp asks for its port.
    LocalHttpServer m_server;
    std::string m_path;
};

TEST_F(SlowServerTest, MaxTimeEndsTheCheckAndTellsWhatWasNotChecked)
{
    // "a silent" never answers, and "b waiting" queues behind it on the same host. Both are still
    // pending when 3 seconds run out, and only "c answers" is checked, so the run exits with 1
    // even though no link failed.
    const std::string notChecked = "not checked: the --max-time of 3 seconds ran out first";
    const Outcome text = RunTool({"check-locations", m_path, "--links", "--max-time", "3"});
    EXPECT_EQ(text.code, 1);
    EXPECT_EQ(text.out, "\"a silent\" in \"Links\": http://127.0.0.1:" + std::to_string(m_server.Port())
                            + "/silent: " + notChecked + "\n\"b waiting\" in \"Links\": http://127.0.0.1:"
                            + std::to_string(m_server.Port()) + "/ok: " + notChecked + "\n" + m_path
                            + ": 0 of 2 files missing; 0 of 3 hyperlinks failed, 2 not checked (--max-time ran out)\n");
    EXPECT_EQ(text.err, "");  // not a terminal: no progress

    const Outcome outcome = RunTool({"check-locations", m_path, "--links", "--max-time=3", "--json"});
    EXPECT_EQ(outcome.code, 1);
    const json report = json::parse(outcome.out);
    // Links that ran out of time are counted as notChecked, not failed, and "problems" stays
    // empty.
    EXPECT_EQ(report["links"], json({{"count", 3}, {"checked", 1}, {"failed", 0}, {"notChecked", 2}}));
    EXPECT_EQ(report["problems"], json::array());
    ASSERT_EQ(report["notChecked"].size(), 2u);
    for (const json& item : report["notChecked"]) {
        EXPECT_EQ(item["message"], notChecked);
        EXPECT_EQ(item.count("problem"), 0u);
    }
}

#ifdef KARVELLO_CLI_PROGRAM
TEST_F(SlowServerTest, ProgressShowsOnATerminal)
{
    // The real program with standard error on a terminal of its own.
    int terminal = -1;
    int side = -1;
    ASSERT_EQ(openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // In the child, standard error goes to the terminal and standard output to /dev/null, so all
    // the test reads back is the progress. _exit with 127 reports a failed exec without running
    // the test process's exit handlers in the child.
    if (child == 0) {
        dup2(side, STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execl(KARVELLO_CLI_PROGRAM, KARVELLO_CLI_PROGRAM, "check-locations", m_path.c_str(), "--links",
              "--max-time", "3", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes its copy of the terminal side so that, once the program exits, no open
    // copy remains and the read loop ends.
    close(side);
    std::string shown;
    char buffer[512];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(got));  // ends with EIO once the program has ended
    close(terminal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    // The first progress line comes at the very start of the output, with 0 answered after 0 s. By
    // 2 s "c answers" has answered, giving 1 of 3.
    EXPECT_EQ(shown.rfind("\rchecking hyperlinks: 0 of 3 answered, 0 s", 0), 0u) << shown;
    EXPECT_NE(shown.find("\rchecking hyperlinks: 1 of 3 answered, 2 s"), std::string::npos) << shown;
    // Cleared at the end.
    const std::string last = "\rchecking hyperlinks: 1 of 3 answered, 2 s";
    // The output ends with a CR, spaces and a CR. The search starts before the final CR to find
    // the one that opens the blanking. The number of spaces equals the length of the progress line
    // without its leading CR, so the line is blanked before the program ends.
    EXPECT_EQ(shown.substr(shown.rfind('\r', shown.size() - 2)), "\r" + std::string(last.size() - 1, ' ') + "\r")
        << shown;
}
#endif

#endif

} // namespace
