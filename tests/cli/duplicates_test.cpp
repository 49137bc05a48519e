// duplicates and dedupe: the groups a library holds, folding them, the exit codes.
#include "CliRun.h"
#include "cli/DuplicateReport.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class DuplicatesTest : public ToolFolderTest {
protected:
    // The categories are wrapped in a library named L and built with the write command, so the
    // fixtures go through the tool's own writer.
    void Write(const std::string& path, const json& categories)
    {
        ASSERT_EQ(RunTool({"write", path}, json({{"name", "L"}, {"categories", categories}}).dump()).code, 0);
    }

    // This hides the free Shown of CliRun.h and, unlike it, does not check the exit code.
    json Shown(const std::string& path) { return json::parse(RunTool({"show", "--json", path}).out)["library"]; }
};

const json kSong = {{"name", "Song"}, {"location", "https://www.example.org/song/"}, {"isUrl", true},
                    {"artist", "Ann"}, {"description", "Live"}};
const json kTune = {{"name", "Tune"}, {"location", "http://example.org/song?utm_source=feed"}, {"isUrl", true},
                    {"artist", "Bo"}, {"description", "Live"}};
const json kOther = {{"name", "Other"}, {"location", "http://example.org/other"}, {"isUrl", true}};

// The model says where reading failed; the tool words it.
TEST(UncomparedText, SaysWhereAndWhy)
{
    // The text gives only the failed step and the system's reason; the path in the first field
    // does not appear in it.
    EXPECT_EQ(kvl::cli::UncomparedText({"a.txt", kvl::UnreadStep::Open, "Permission denied"}),
              "cannot open: Permission denied");
    EXPECT_EQ(kvl::cli::UncomparedText({"a.txt", kvl::UnreadStep::Read, "Input/output error"}),
              "cannot read: Input/output error");
}

TEST_F(DuplicatesTest, ExitCodes)
{
    // dupes.kvl splits the Song and Tune pair across two categories. clean.kvl holds only Song and
    // Other, so it has no group.
    Write("dupes.kvl", {{{"name", "Music"}, {"entries", {kSong}}}, {{"name", "Recipes"}, {"entries", {kTune, kOther}}}});
    Write("clean.kvl", {{{"name", "Music"}, {"entries", {kSong, kOther}}}});
    WriteBytes("partial.kvl", "<?xml?>\n<library name=\"P\">\n<category name=\"C\">\n<file>\n");
    const std::string partial = ReadBytes("partial.kvl");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // duplicates exits 1 when it finds a group and 0 when it finds none. dedupe on a partly read
    // file exits 1 and folds nothing, with or without -o.
    const Case cases[] = {
        {{"duplicates", "dupes.kvl"}, 1, ""},
        {{"duplicates", "clean.kvl", "--json"}, 0, ""},
        {{"duplicates", "none.kvl"}, 2, "none.kvl: cannot open"},
        {{"duplicates"}, 2, "usage: karvello-cli duplicates FILE [--contents] [--json]"},
        {{"duplicates", "dupes.kvl", "--links"}, 2, "unknown option '--links' for duplicates"},
        {{"dedupe", "dupes.kvl", "--json"}, 2, "unknown option '--json' for dedupe"},
        {{"dedupe", "dupes.kvl", "-o"}, 2, "option '-o' needs a value"},
        {{"dedupe", "dupes.kvl", "-o", "no/such/folder.kvl"}, 2, "no/such/folder.kvl"},
        {{"dedupe", "partial.kvl"}, 1, "partial.kvl: reading stopped at line 4"},
        {{"dedupe", "partial.kvl", "-o", "out.kvl"}, 1, "; nothing folded"},
        {{"dedupe", "none.kvl"}, 2, "none.kvl: cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandLine(c.args));
        const Outcome outcome = RunTool(c.args);
        EXPECT_EQ(outcome.code, c.code) << outcome.err;
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    }
    // Neither dedupe run on partial.kvl changed it, and neither wrote out.kvl.
    EXPECT_EQ(ReadBytes("partial.kvl"), partial);
    EXPECT_FALSE(fs::exists("out.kvl"));
    // A group prints its key, then one line per entry giving name, category, artist and location,
    // and finally a summary line.
    EXPECT_EQ(RunTool({"duplicates", "dupes.kvl"}).out,
              "link:http://example.org/song\n"
              "  \"Song\" in \"Music\", by Ann: https://www.example.org/song/\n"
              "  \"Tune\" in \"Recipes\", by Bo: http://example.org/song?utm_source=feed\n"
              "dupes.kvl: 1 group of duplicates, 2 entries\n");
}

TEST_F(DuplicatesTest, DedupeFoldsIntoTheOldestAndSaves)
{
    Write("dupes.kvl", {{{"name", "Music"}, {"entries", {kSong}}}, {{"name", "Recipes"}, {"entries", {kTune, kOther}}}});
    const std::string before = ReadBytes("dupes.kvl");
    // With -o the folded library goes to out.kvl, and dupes.kvl keeps its bytes.
    const Outcome copied = RunTool({"dedupe", "dupes.kvl", "-o", "out.kvl"});
    EXPECT_EQ(copied.code, 0) << copied.err;
    EXPECT_EQ(copied.out, "dupes.kvl: 1 group of duplicates folded, 1 entry removed; saved as out.kvl\n");
    EXPECT_EQ(ReadBytes("dupes.kvl"), before);

    // Without -o the file is rewritten in place, ending up byte for byte equal to out.kvl.
    const Outcome folded = RunTool({"dedupe", "dupes.kvl"});
    EXPECT_EQ(folded.code, 0) << folded.err;
    EXPECT_EQ(ReadBytes("dupes.kvl"), ReadBytes("out.kvl"));
    const json library = Shown("dupes.kvl");
    // Song survives the fold. The artists are joined as "Ann; Bo", while the equal descriptions
    // stay a single "Live".
    const json song = {{"name", "Song"}, {"artist", "Ann; Bo"}, {"description", "Live"},
                       {"location", "https://www.example.org/song/"}, {"isUrl", true}};
    EXPECT_EQ(library["categories"][0]["entries"], json::array({song}));
    // Recipes keeps only Other.
    EXPECT_EQ(library["categories"][1]["entries"].size(), 1u);
    EXPECT_EQ(RunTool({"duplicates", "dupes.kvl"}).code, 0);

    // Nothing to fold: the file is left as it is.
    const fs::file_time_type written = fs::last_write_time("dupes.kvl");
    // With no group left, dedupe reports zeros.
    EXPECT_EQ(RunTool({"dedupe", "dupes.kvl"}).out, "dupes.kvl: 0 groups of duplicates folded, 0 entries removed\n");
    // The unchanged write time shows that the file was not rewritten.
    EXPECT_EQ(fs::last_write_time("dupes.kvl"), written);
}

TEST_F(DuplicatesTest, ContentsJoinDifferentFilesOfTheSameBytes)
{
    fs::create_directories("a");
    fs::create_directories("b");
    WriteBytes("a/paper.pdf", "%PDF same");
    WriteBytes("b/copy of paper.pdf", "%PDF same");
    // Each entry names a file inside the absolute folder given as its location.
    const std::string a = fs::absolute("a").string(), b = fs::absolute("b").string();
    Write("files.kvl", {{{"name", "Papers"}, {"entries", {{{"name", "paper.pdf"}, {"location", a}}}}},
                        {{"name", "Inbox"}, {"entries", {{{"name", "copy of paper.pdf"}, {"location", b}}}}}});
    // The names and locations differ, so without --contents there is no group.
    EXPECT_EQ(RunTool({"duplicates", "files.kvl"}).code, 0);
    const Outcome outcome = RunTool({"duplicates", "files.kvl", "--contents", "--json"});
    EXPECT_EQ(outcome.code, 1);
    const json report = json::parse(outcome.out);
    EXPECT_EQ(report["contents"], true);
    ASSERT_EQ(report["groups"].size(), 1u);
    // Both files hold the same 9 bytes, and the group's key is checked to begin with contents:9:.
    EXPECT_EQ(report["groups"][0]["key"].get<std::string>().rfind("contents:9:", 0), 0u);
    // Within the group, Inbox's entry comes before Papers', although Papers is written first.
    EXPECT_EQ(report["groups"][0]["entries"][0]["category"], "Inbox");
    EXPECT_EQ(report["groups"][0]["entries"][1]["category"], "Papers");
}

} // namespace
