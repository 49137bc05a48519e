// check-locations against files made here and, with --links, a small HTTP server
// on 127.0.0.1 that the test runs itself: never the internet.
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#ifdef KARVELLO_CHECK_LINKS
#include "support/LocalHttpServer.h"

#include <cstdlib>
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Entries point into the test's folder by its whole path, as libraries do.
class LocationCheckTest : public ToolFolderTest {
protected:
    void SetUp() override
    {
        ToolFolderTest::SetUp();
        m_dir = fs::current_path();
        WriteBytes(m_dir / "present.pdf", "x");
    }

    // A library with two file entries, present.pdf and absent.pdf, and the hyperlinks given.
    std::string WriteLibrary(const json& links)
    {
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
    const std::string path = WriteLibrary(json::array({{{"name", "Web"}, {"location", "www.example.org"}, {"isUrl", true}}}));
    const Outcome text = RunTool({"check-locations", path});
    EXPECT_EQ(text.code, 1);
    EXPECT_EQ(text.out, "\"absent.pdf\" in \"Files\": " + (m_dir / "absent.pdf").string() + ": no such file\n" +
                            path + ": 1 of 2 files missing; 1 hyperlink not checked (--links checks them)\n");

    const json report = json::parse(RunTool({"check-locations", "--json", path}).out);
    EXPECT_EQ(report["files"], json({{"checked", 2}, {"notFound", 1}}));
    EXPECT_EQ(report["links"], nullptr);
    ASSERT_EQ(report["problems"].size(), 1u);
    EXPECT_EQ(report["problems"][0]["entry"], "absent.pdf");
    EXPECT_EQ(report["problems"][0]["problem"], "missing");

    WriteBytes(m_dir / "absent.pdf", "x");
    EXPECT_EQ(RunTool({"check-locations", path}).code, 0);

    WriteBytes(m_dir / "header.kvl", "<?xml version=\"1.0\" ?>\n<libary name=\"x\">\n</library>");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case errors[] = {
        {{"check-locations"}, "usage: karvello-cli check-locations FILE [--links] [--timeout SECONDS] [--json]"},
        {{"check-locations", path, "--timeout"}, "option '--timeout' needs a value"},
        {{"check-locations", path, "--timeout", "0"}, "--timeout takes a number of seconds"},
        {{"check-locations", path, "--timeout", "2x"}, "--timeout takes a number of seconds"},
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
    EXPECT_EQ(report["links"], json({{"count", 9}, {"checked", 8}, {"failed", 4}, {"notChecked", 1}}));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.location);
        json found;
        for (const char* list : {"problems", "notChecked"})
            for (const json& item : report[list])
                if (item["entry"] == "link" + std::to_string(i))
                    found = item;
        if (c.problem.empty()) {
            EXPECT_TRUE(found.is_null()) << found;
        } else if (c.problem == "not checked") {
            EXPECT_EQ(found.value("problem", ""), "");
            EXPECT_EQ(found["url"], c.location);
            EXPECT_EQ(found["message"], "not checked: only http, https and ftp addresses are checked");
        } else {
            EXPECT_EQ(found["problem"], c.problem);
            EXPECT_EQ(found.value("status", 0L), c.status);
        }
    }
    EXPECT_EQ(server.Overlaps(), 0);  // one request at a time to one host
}

#endif

} // namespace
