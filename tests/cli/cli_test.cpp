// karvello-cli run in-process: arguments and standard input in, exit code and
// both output streams out.
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Fixtures as an editor might leave them: no mark (8-bit text), LF line ends.
const std::string kHeader =
    "<?xml version=\"1.0\" standalone=\"yes\" ?>\n"
    "<library name=\"Reading\">\n";
// The second file element carries the url attribute, which show prints as a Hyperlink and show
// --json reports as isUrl true.
const std::string kNovels =  // lines 3 to 16
    "<category name=\"Novels\">\n"
    "<file>\n<name>Dune</name>\n<artist>Frank Herbert</artist>\n"
    "<discreption>Desert planet</discreption>\n<location>/home/ann/Books</location>\n</file>\n"
    "<file url>\n<name>Gutenberg</name>\n<artist></artist>\n<discreption></discreption>\n"
    "<location>https://www.gutenberg.org/</location>\n</file>\n"
    "</category>\n";
// A complete library with one category and two entries, ending without a final line break.
const std::string kGood = kHeader + kNovels + "</library>";
// The second entry block of Poems lacks its artist line (line 20).
const std::string kBodyFails = kHeader + kNovels +
    "<category name=\"Poems\">\n"
    "<file>\n<name>Odes</name>\n<discreption>no artist</discreption>\n"
    "<location>/home/ann/Poems</location>\n</file>\n"
    "</category>\n</library>";
const std::string kHeaderFails = "<?xml version=\"1.0\" ?>\n<libary name=\"Reading\">\n</library>";

// Fixtures are written fresh into each test's own folder. stray.kvl is the good library in
// UTF-16LE plus one trailing byte, giving an odd byte count. mark-and-a-byte.kvl is a byte order
// mark followed by a single byte.
class CliTest : public ToolFolderTest {
protected:
    void SetUp() override
    {
        ToolFolderTest::SetUp();
        WriteBytes("good.kvl", kGood);
        WriteBytes("body.kvl", kBodyFails);
        WriteBytes("header.kvl", kHeaderFails);
        WriteBytes("stray.kvl", Utf16File(kGood) + "x");
        WriteBytes("mark-and-a-byte.kvl", "\xFF\xFEx");
    }
};

// The cases show the exit codes: 0 for success, 1 when a file was reached but not read completely,
// and 2 for wrong usage, a file that cannot be opened, or bad input to write.
TEST_F(CliTest, CommandTable)
{
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int code;
        std::string out;  // expected to occur in standard output
        std::string err;  // expected to occur in standard error
    };
    const Case cases[] = {
        {{}, "", 2, "", "karvello-cli: missing command"},
        {{"frobnicate"}, "", 2, "", "unknown command 'frobnicate'"},
        {{"show"}, "", 2, "", "usage: karvello-cli show [--json] FILE"},
        {{"copy", "good.kvl"}, "", 2, "", "usage: karvello-cli copy IN OUT"},
        {{"check", "good.kvl", "more.kvl"}, "", 2, "", "usage: karvello-cli check FILE"},
        {{"check", "--json", "good.kvl"}, "", 2, "", "unknown option '--json' for check"},
        {{"--version"}, "", 0, "karvello-cli 1.0.0.1\n", ""},
        {{"--help"}, "", 0, "Usage: karvello-cli COMMAND", ""},
        {{"show", "--help"}, "", 0, "show --json FILE", ""},
        {{"show", "missing.kvl"}, "", 2, "", "karvello-cli: missing.kvl: cannot open \"missing.kvl\": No such file"},
        {{"check", "missing.kvl"}, "", 2, "", "missing.kvl: cannot open"},
        {{"copy", "missing.kvl", "out.kvl"}, "", 2, "", "missing.kvl: cannot open"},
        {{"show", "header.kvl"}, "", 1, "", "Parsing header.kvl failed."},
        {{"check", "good.kvl"}, "", 0,
         "good.kvl: read completely: the library \"Reading\" with 1 category and 2 entries\n", ""},
        {{"check", "body.kvl"}, "", 1,
         "body.kvl: reading stopped at line 20: ", ""},
        {{"check", "body.kvl"}, "", 1,
         "message: Parsing body.kvl failed.\n"
         "kept: the library \"Reading\" with 2 categories and 2 entries\n", ""},
        {{"check", "header.kvl"}, "", 1, "header.kvl: not opened at line 2: ", ""},
        {{"check", "header.kvl"}, "", 1, "kept: nothing\n", ""},
        {{"check", "stray.kvl"}, "", 1,
         "stray.kvl: every line was read, but 1 byte at the end of the file made no whole "
         "character and was dropped\nkept: the library \"Reading\" with 1 category and 2 entries\n", ""},
        {{"check", "mark-and-a-byte.kvl"}, "", 1,
         "mark-and-a-byte.kvl: not opened at line 1: the file holds no whole character; 1 byte at "
         "the end of the file made no whole character and was dropped\n", ""},
        {{"copy", "header.kvl", "out.kvl"}, "", 1, "", "not opened at line 2"},
        {{"write", "out.kvl"}, "", 2, "",
         "karvello-cli: standard input: bad JSON at line 1, column 1: "},
        {{"write", "out.kvl"}, "{\n  \"name\": tru\n}", 2, "", "bad JSON at line 2, column 14: "},
        {{"write", "out.kvl"}, "{\"n\u00e9\": 1 x}", 2, "", "bad JSON at line 1, column 10: "},
        {{"write", "out.kvl"}, "[]", 2, "", "library: expected an object"},
        {{"write", "out.kvl"}, "{\"name\": \"L\"}", 2, "", "library: missing \"categories\""},
        {{"write", "out.kvl"}, "{\"name\": \"L\", \"categories\": [], \"colour\": 1}", 2, "",
         "library: unknown member \"colour\""},
        {{"write", "out.kvl"},
         "{\"name\": \"L\", \"categories\": [{\"name\": \"C\", \"entries\": [{\"name\": \"n\"}]}]}",
         2, "", "library.categories[0].entries[0]: missing \"location\""},
        {{"write", "out.kvl"},
         "{\"name\": \"L\", \"categories\": [{\"name\": \"C\", \"entries\": "
         "[{\"name\": \"n\", \"location\": \"/x\", \"isUrl\": 1}]}]}",
         2, "", "library.categories[0].entries[0].isUrl: expected true or false"},
        {{"write", "out.kvl"},
         "{\"name\": \"L\", \"categories\": [{\"name\": \"C\", \"entries\": "
         "[{\"name\": \"n\", \"location\": \"\"}]}]}",
         2, "", "library.categories[0].entries[0].location: must not be empty"},
        {{"write", "no/such/folder/out.kvl"}, "{\"name\": \"L\", \"categories\": []}", 2, "",
         "no/such/folder/out.kvl"},
        {{"write", ""}, "{\"name\": \"L\", \"categories\": []}", 2, "", "no file name was given"},
        {{"write", "out.kvl"}, "{\"name\":\"x\",\"isNew\":1e999999,\"categories\":[]}", 2, "",
         "standard input: bad JSON: number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandLine(c.args));
        const Outcome outcome = RunTool(c.args, c.input);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_NE(outcome.out.find(c.out), std::string::npos) << outcome.out;
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
        // Any failure ending in code 2 is reported as exactly one line on standard error.
        if (c.code == 2) {
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        }
    }
    // No case leaves out.kvl behind: neither the failed writes nor the failed copy of header.kvl
    // create the file.
    EXPECT_FALSE(fs::exists("out.kvl"));
}

TEST_F(CliTest, OutputThatCannotBeWrittenFailsTheCommand)
{
    const std::vector<std::string> commands[] = {
        {"show", "good.kvl"}, {"show", "--json", "good.kvl"}, {"check", "good.kvl"}, {"--help"}};
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0] + " " + args.back());
        std::istringstream in;
        // An ostream without a buffer sets badbit on every write. Each printing command must
        // therefore notice the failure and exit 2 with this one message.
        std::ostream full(nullptr);  // every write fails, as on a full disk
        std::ostringstream err;
        EXPECT_EQ(kvl::cli::RunCli(args, in, full, err), 2);
        EXPECT_EQ(err.str(), "karvello-cli: cannot write standard output\n");
    }
}

TEST_F(CliTest, ShowPrintsOutline)
{
    const Outcome outcome = RunTool({"show", "good.kvl"});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.err, "");
    // The url entry prints as Hyperlink and the artist tag is labelled Author. Empty fields print
    // their label with nothing after it.
    EXPECT_EQ(outcome.out,
              "Library \"Reading\"\n"
              "  Category \"Novels\"\n"
              "    File \"Dune\"\n"
              "      Author:      Frank Herbert\n"
              "      Discreption: Desert planet\n"
              "      Location:    /home/ann/Books\n"
              "    Hyperlink \"Gutenberg\"\n"
              "      Author:\n"
              "      Discreption:\n"
              "      Location:    https://www.gutenberg.org/\n");

    // A line break or an escape sequence in a text cannot break the outline or steer the terminal.
    WriteBytes("odd.kvl", kHeader + "<category name=\"x&#10;y\x1b[31m\">\n</category>\n</library>");
    // &#10; decodes to a line feed and \x1b is a raw escape. The outline shows them as the Unicode
    // control pictures U+240A and U+241B and keeps the rest of the text.
    EXPECT_EQ(RunTool({"show", "odd.kvl"}).out,
              "Library \"Reading\"\n  Category \"x\u240Ay\u241B[31m\"\n");
}

TEST_F(CliTest, ShowJsonGivesWhatOpeningGives)
{
    // show --json names the fixture's discreption tag description and adds isUrl, taken from the
    // url attribute.
    const json dune = {{"name", "Dune"}, {"artist", "Frank Herbert"}, {"description", "Desert planet"},
                       {"location", "/home/ann/Books"}, {"isUrl", false}};
    const json gutenberg = {{"name", "Gutenberg"}, {"artist", ""}, {"description", ""},
                            {"location", "https://www.gutenberg.org/"}, {"isUrl", true}};
    const json novels = {{"name", "Novels"}, {"entries", {dune, gutenberg}}};
    const json poems = {{"name", "Poems"}, {"entries", json::array()}};
    // This is what show --json reports when nothing was opened: an empty name, isNew true and no
    // categories.
    const json untouched = {{"name", ""}, {"isNew", true}, {"categories", json::array()}};
    struct Case {
        std::string path;
        int code;
        json expected;
    };
    // show --json exits 0 for body.kvl even though check exits 1 for it. The file was opened, the
    // message says parsing failed, and Poems is kept without the entry that lacked its artist
    // line.
    const Case cases[] = {
        {"good.kvl", 0,
         {{"opened", true}, {"message", nullptr},
          {"library", {{"name", "Reading"}, {"isNew", false}, {"categories", {novels}}}}}},
        {"body.kvl", 0,
         {{"opened", true}, {"message", "Parsing body.kvl failed."},
          {"library", {{"name", "Reading"}, {"isNew", false}, {"categories", {novels, poems}}}}}},
        {"header.kvl", 1,
         {{"opened", false}, {"message", "Parsing header.kvl failed."}, {"library", untouched}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome = RunTool({"show", "--json", c.path});
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.err, "");
        // json::parse throws on anything after the first value, so this also checks that the
        // output is one object and nothing more.
        EXPECT_EQ(json::parse(outcome.out), c.expected);  // one object, nothing else
    }

    // A file that cannot be opened still yields a JSON object on standard output, with exit code
    // 2.
    const Outcome missing = RunTool({"show", "--json", "missing.kvl"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(json::parse(missing.out)["opened"], false);
    EXPECT_EQ(json::parse(missing.out)["library"], untouched);
}

TEST_F(CliTest, WriteAndShowRoundTripAwkwardTexts)
{
    // Unsorted input comes back in list order; texts the format reserves
    // characters for come back unchanged.
    const json library = {
        {"name", "Mine \"quoted\" \u00e9\u4e2d"},
        {"isNew", false},
        {"categories",
         {{{"name", "zeta"}, {"entries", json::array()}},
          {{"name", "Alpha <b>"},
           {"entries",
            {{{"name", "two\nlines"}, {"artist", "A & B &lt; C"}, {"description", "x<y\r\n\"z\""},
              {"location", "/home/ann/odd\tdir"}, {"isUrl", false}},
             {{"name", ""}, {"artist", ""}, {"description", "\U0001F600"},
              {"location", "https://example.org/?a=1&amp;b=2"}, {"isUrl", true}}}}}}}};
    // The dump becomes write's standard input. Its texts hold quotes, angle brackets, ampersands,
    // entity-like text, CR LF, a tab, CJK and a character outside the Basic Multilingual Plane.
    ASSERT_EQ(RunTool({"write", "mine.kvl"}, library.dump()).code, 0);

    const Outcome shown = RunTool({"show", "--json", "mine.kvl"});
    ASSERT_EQ(shown.code, 0);
    json expected = library;
    // Reading back puts "Alpha <b>" before "zeta" and the unnamed entry before "two\nlines", so
    // the expectation swaps both pairs of the input.
    std::swap(expected["categories"][0], expected["categories"][1]);
    std::swap(expected["categories"][0]["entries"][0], expected["categories"][0]["entries"][1]);
    EXPECT_EQ(json::parse(shown.out), json({{"opened", true}, {"message", nullptr}, {"library", expected}}));
    // check must also read the written file completely.
    EXPECT_EQ(RunTool({"check", "mine.kvl"}).code, 0);
}

TEST_F(CliTest, CopySavesWhatOpeningKept)
{
    EXPECT_EQ(RunTool({"copy", "good.kvl", "good-copy.kvl"}).code, 0);
    // The writer's form: UTF-16LE with its mark.
    EXPECT_EQ(ReadBytes("good-copy.kvl").substr(0, 4), std::string("\xFF\xFE<\0", 4));

    const Outcome partial = RunTool({"copy", "body.kvl", "body-copy.kvl"});
    // Copying a partly read file exits 1 and names on standard error where reading stopped, yet
    // the copy is still written.
    EXPECT_EQ(partial.code, 1);
    EXPECT_NE(partial.err.find("body.kvl: reading stopped at line 20"), std::string::npos) << partial.err;
    const json kept = json::parse(RunTool({"show", "--json", "body.kvl"}).out)["library"];
    const json copied = json::parse(RunTool({"show", "--json", "body-copy.kvl"}).out);
    // The copy reads back with no message and the same library, so everything that was kept was
    // saved.
    EXPECT_EQ(copied["message"], nullptr);
    EXPECT_EQ(copied["library"], kept);
}

TEST_F(CliTest, NamesOutsideLatin1)
{
    // plain.kvl is the reference copy under an ASCII name, and each copy under a non-Latin-1 name
    // must match it byte for byte.
    ASSERT_EQ(RunTool({"copy", "good.kvl", "plain.kvl"}).code, 0);
    for (const std::string name : {"日本語.kvl", "Łódź.kvl", "Preis €.kvl"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunTool({"copy", "good.kvl", name}).code, 0);
        // u8path treats the string as UTF-8, so the file is opened under the same name that copy
        // was given.
        EXPECT_EQ(ReadBytes(fs::u8path(name)), ReadBytes("plain.kvl"));
        // 18 is the length of ": read completely:", so this compares the start of check's output
        // with the name exactly as given.
        EXPECT_EQ(RunTool({"check", name}).out.substr(0, name.size() + 18), name + ": read completely:");
        // Error messages must quote the name unchanged.
        EXPECT_NE(RunTool({"show", "missing " + name}).err.find("cannot open \"missing " + name + "\""),
                  std::string::npos);
    }
}

TEST(CliSample, SampleIsWrittenFromItsSource)
{
    // This test does not use ToolFolderTest. The examples are found through KARVELLO_SOURCE_DIR,
    // and the output goes to the test temp folder under an absolute path.
    const fs::path examples = fs::path(KARVELLO_SOURCE_DIR) / "examples";
    const fs::path written = fs::path(testing::TempDir()) / "karvello-cli-sample.kvl";
    ASSERT_EQ(RunTool({"write", written.string()}, ReadBytes(examples / "sample.json")).code, 0);
    // The checked-in sample.kvl must be exactly what write makes of sample.json.
    EXPECT_EQ(ReadBytes(written), ReadBytes(examples / "sample.kvl"));
    fs::remove(written);
}

} // namespace
