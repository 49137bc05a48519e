// karvello-cli merge and diff, in-process and as git's merge driver.
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#ifdef KARVELLO_CLI_PROGRAM
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A library with Dune and a hyperlink in Novels, and an empty Poems, as JSON; each edit
// replaces a piece of its text.
using Edits = std::vector<std::pair<std::string, std::string>>;
// The quotes make the match a whole JSON string, so only the category name is renamed.
const Edits kSand = {{"Desert planet", "Sand"}};
const Edits kVerse = {{"\"Poems\"", "\"Verse\""}};

// Returns the base library when no edits are given.
std::string Library(const Edits& edits = {})
{
    std::string text = R"({"name": "Reading", "categories": [
        {"name": "Novels", "entries": [
            {"name": "Dune", "artist": "Frank Herbert", "description": "Desert planet", "location": "/home/ann/Books"},
            {"name": "Gutenberg", "location": "https://www.gutenberg.org/", "isUrl": true}]},
        {"name": "Poems", "entries": []}]})";
    // Edits apply in order, each to the first occurrence of its text, so a later edit sees the
    // result of earlier ones. For example, {kSand[0], kVerse[0]} gives the library holding both
    // "Sand" and "Verse", which is the clean merge result.
    for (const auto& [from, to] : edits)
        text.replace(text.find(from), from.size(), to);
    return text;
}

// The JSON goes to the tool's write command, so every file is in the tool's own format. A failed
// ASSERT here ends only this helper, not the caller.
void Write(const std::string& path, const std::string& library)
{
    const Outcome written = RunTool({"write", path}, library);
    ASSERT_EQ(written.code, 0) << written.err;
}

// Five files: base, our edit, their edit to other data, a file that changes the same field as
// ours, and a truncated copy of theirs.
class MergeTest : public ToolFolderTest {
protected:
    void SetUp() override
    {
        ToolFolderTest::SetUp();
        Write("base.kvl", Library());
        Write("ours.kvl", Library(kSand));                                 // description here
        Write("theirs.kvl", Library(kVerse));                              // a category renamed there
        Write("conflict.kvl", Library({{"Desert planet", "Spice"}}));      // the same field there
        // Cut from the written file rather than the JSON text, so the break lies inside the tool's
        // file format.
        WriteBytes("partial.kvl", ReadBytes("theirs.kvl").substr(0, 400)); // cut inside an entry
    }
};

// Exit code 0 is a clean merge, 1 a conflict, and 2 unreadable input, bad arguments or an output
// that cannot be written.
TEST_F(MergeTest, ExitCodesAndWhatIsWritten)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out; // expected in standard output
        std::string err; // expected in standard error
        // Only a plain merge, without --dry-run or -o, writes its result back into ours.kvl.
        bool oursChanged;
    };
    const Case cases[] = {
        {{"merge", "base.kvl", "ours.kvl", "theirs.kvl"}, 0, "", "", true},
        {{"merge", "base.kvl", "ours.kvl", "theirs.kvl", "--dry-run"},
         0,
         "~ category \"Poems\" renamed \"Verse\"\n",
         "",
         false},
        {{"merge", "base.kvl", "ours.kvl", "theirs.kvl", "-o", "out.kvl"}, 0, "", "", false},
        {{"merge", "base.kvl", "ours.kvl", "conflict.kvl"},
         1,
         "",
         "karvello-cli: conflict: entry \"Novels\" / \"Dune\" (file in /home/ann/Books): description: "
         "ours \"Sand\", theirs \"Spice\" (ours kept)\n",
         false},
        {{"merge", "base.kvl", "ours.kvl", "partial.kvl"},
         2,
         "",
         "karvello-cli: partial.kvl: reading stopped at line",
         false},
        {{"merge", "partial.kvl", "ours.kvl", "theirs.kvl"}, 2, "", "; nothing merged\n", false},
        {{"merge", "missing.kvl", "ours.kvl", "theirs.kvl"}, 2, "", "missing.kvl: cannot open", false},
        {{"merge", "base.kvl", "missing.kvl", "theirs.kvl"}, 2, "", "missing.kvl: cannot open", false},
        {{"merge", "base.kvl", "ours.kvl", "theirs.kvl", "-o", "no/such/folder/out.kvl"},
         2,
         "",
         "no/such/folder/out.kvl",
         false},
        {{"merge", "base.kvl", "ours.kvl"}, 2, "", "usage: karvello-cli merge BASE OURS THEIRS", false},
        {{"diff", "base.kvl"}, 2, "", "usage: karvello-cli diff A B [--json]", false},
        {{"merge", "base.kvl", "ours.kvl", "theirs.kvl", "-o", ""}, 2, "", "-o needs a file name", false},
        {{"diff", "base.kvl", "partial.kvl"}, 2, "", "; nothing compared\n", false},
    };
    // Saved once, so each case can be compared with it and then restored.
    const std::string ours = ReadBytes("ours.kvl");
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandLine(c.args));
        const Outcome outcome = RunTool(c.args);
        EXPECT_EQ(outcome.code, c.code);
        // An empty expected string is found at position 0, so "" in a case accepts any output.
        EXPECT_NE(outcome.out.find(c.out), std::string::npos) << outcome.out;
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
        EXPECT_EQ(ReadBytes("ours.kvl") != ours, c.oursChanged);
        // The first case merges theirs into ours.kvl; restoring it keeps every later case starting
        // from the same file.
        WriteBytes("ours.kvl", ours);
    }
    // The failed -o into a missing folder must leave no file behind.
    EXPECT_FALSE(fs::exists("no/such/folder/out.kvl"));
}

TEST_F(MergeTest, ResultHoldsBothSidesAndConflictsKeepOurs)
{
    // The result is compared byte for byte with the same library written by the tool, with both
    // edits already applied.
    ASSERT_EQ(RunTool({"merge", "base.kvl", "ours.kvl", "theirs.kvl", "-o", "out.kvl"}).code, 0);
    Write("expected.kvl", Library({kSand[0], kVerse[0]}));
    EXPECT_EQ(ReadBytes("out.kvl"), ReadBytes("expected.kvl"));

    // Without -o the merge writes ours.kvl, which the report names.
    const Outcome conflicted = RunTool({"merge", "base.kvl", "ours.kvl", "conflict.kvl", "--json"});
    EXPECT_EQ(conflicted.code, 1);
    const json report = json::parse(conflicted.out);
    EXPECT_EQ(report["written"], "ours.kvl");
    // No changes are listed, because conflict.kvl differs from base only in the field that
    // conflicts.
    EXPECT_EQ(report["changes"], json::array());
    EXPECT_EQ(
        report["conflicts"],
        json::parse(R"([{"field": "description", "category": "Novels", "ours": "Sand", "theirs": "Spice",
                  "entry": {"name": "Dune", "location": "/home/ann/Books", "isUrl": false}}])"));
    // Ours keeps its own value for the conflicting field.
    EXPECT_EQ(Shown("ours.kvl")["categories"][0]["entries"][0]["description"], "Sand");
}

TEST_F(MergeTest, DiffListsEachChangeOnOneLine)
{
    // Differs from base in the library name, two Dune fields, one added and one removed entry, a
    // renamed category and an added one.
    Write("changed.kvl", R"({"name": "Books", "categories": [
        {"name": "Novels", "entries": [
            {"name": "Dune", "artist": "F. Herbert", "description": "Sand", "location": "/home/ann/Books"},
            {"name": "Emma", "location": "/home/ann/Books"}]},
        {"name": "Verse", "entries": []},
        {"name": "Plays", "entries": [{"name": "Hamlet", "location": "/b"}]}]})");
    const Outcome diff = RunTool({"diff", "base.kvl", "changed.kvl"});
    EXPECT_EQ(diff.code, 0);
    EXPECT_EQ(diff.err, "");
    // One line per change, marked ~ for changed, + for added and - for removed. Both changed
    // fields of one entry share a line, so six lines cover seven field changes.
    EXPECT_EQ(diff.out,
              "~ library name \"Reading\" -> \"Books\"\n"
              "~ entry \"Novels\" / \"Dune\" (file in /home/ann/Books): authors \"Frank Herbert\" -> \"F. "
              "Herbert\", "
              "description \"Desert planet\" -> \"Sand\"\n"
              "+ entry \"Novels\" / \"Emma\" (file in /home/ann/Books)\n"
              "- entry \"Novels\" / \"Gutenberg\" (hyperlink https://www.gutenberg.org/)\n"
              "~ category \"Poems\" renamed \"Verse\"\n"
              "+ category \"Plays\" (1 entry)\n");
    // --json comes before the two files here, so the option is accepted in either position.
    const json changes = json::parse(RunTool({"diff", "--json", "base.kvl", "changed.kvl"}).out)["changes"];
    ASSERT_EQ(changes.size(), 6u);
    EXPECT_EQ(changes[0], json::parse(R"({"change": "library renamed", "from": "Reading", "to": "Books"})"));
    EXPECT_EQ(changes[5], json::parse(R"({"change": "category added", "category": "Plays", "entries": 1})"));
    // A file compared with itself prints nothing.
    EXPECT_EQ(RunTool({"diff", "base.kvl", "base.kvl"}).out, "");
}

#ifdef KARVELLO_CLI_PROGRAM  // git runs the real program
// A program run with fixed arguments (no shell), git's own settings left out and
// its output dropped; its exit status.
int RunProgram(const std::vector<std::string>& args)
{
    // Only the child changes its environment and output, so the test process keeps its own.
    const pid_t child = fork();
    if (child == 0) {
        // Git reads no system or user settings, so the tester's configuration cannot change the
        // result.
        setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
        setenv("GIT_CONFIG_GLOBAL", "/dev/null", 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        // execvp searches PATH for the program.
        execvp(argv[0], argv.data());
        // _exit skips the atexit handlers and stdio buffers copied from the parent. 127 is the
        // status a shell gives for a command it could not run.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // -1 when the child ended by a signal rather than by exiting.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Git(const std::vector<std::string>& args)
{
    // The author identity is passed with each command, because the user settings that would supply
    // it are ignored.
    std::vector<std::string> command = {
        "git", "-C", "repo", "-c", "user.name=Ann", "-c", "user.email=ann@example.org"};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command);
}

// Two branches edit one library; git merges them with karvello-cli as the merge driver.
TEST_F(MergeTest, GitMergeDriver)
{
    // The branch is named main so the later checkouts of main work whatever git's default branch
    // name is.
    ASSERT_EQ(RunProgram({"git", "init", "-q", "-b", "main", "repo"}), 0);
    WriteBytes("repo/.gitattributes", "*.kvl merge=karvello\n");
    ASSERT_EQ(Git({"config", "merge.karvello.name", "Karvello library"}), 0);
    // %O, %A and %B are git's placeholders for base, ours and theirs, and git keeps %A as the
    // result. The path is quoted because git runs the driver command through a shell.
    ASSERT_EQ(Git({"config", "merge.karvello.driver", std::string("'") + KARVELLO_CLI_PROGRAM + "' merge %O %A %B"}),
              0);
    Write("repo/lib.kvl", Library());
    // Adding "." commits .gitattributes with the base library, so both branches use the driver.
    ASSERT_EQ(Git({"add", "."}), 0);
    ASSERT_EQ(Git({"commit", "-q", "-m", "base"}), 0);
    ASSERT_EQ(Git({"checkout", "-q", "-b", "laptop"}), 0);
    Write("repo/lib.kvl", Library(kSand));
    ASSERT_EQ(Git({"commit", "-q", "-am", "laptop"}), 0);
    ASSERT_EQ(Git({"checkout", "-q", "main"}), 0);
    Write("repo/lib.kvl", Library(kVerse));
    ASSERT_EQ(Git({"commit", "-q", "-am", "desktop"}), 0);

    // A clean merge leaves no conflict markers, a file that passes check, and both edits. diff
    // --quiet against HEAD returns 0 only when the merge commit matches the file on disk.
    EXPECT_EQ(Git({"merge", "-q", "--no-edit", "laptop"}), 0);
    const std::string bytes = ReadBytes("repo/lib.kvl");
    EXPECT_EQ(bytes.find("<<<<<<<"), std::string::npos);
    EXPECT_EQ(RunTool({"check", "repo/lib.kvl"}).code, 0);
    const json merged = Shown("repo/lib.kvl");
    EXPECT_EQ(merged["categories"][0]["entries"][0]["description"], "Sand");
    EXPECT_EQ(merged["categories"][1]["name"], "Verse");
    EXPECT_EQ(Git({"diff", "--quiet", "HEAD"}), 0);

    // Both branches change one description: git stops with ours in the file.
    ASSERT_EQ(Git({"checkout", "-q", "-b", "other"}), 0);
    // kVerse is applied on both branches so each differs from the merged main only in the
    // description.
    Write("repo/lib.kvl", Library({{"Desert planet", "Spice"}, kVerse[0]}));
    ASSERT_EQ(Git({"commit", "-q", "-am", "other"}), 0);
    ASSERT_EQ(Git({"checkout", "-q", "main"}), 0);
    Write("repo/lib.kvl", Library({{"Desert planet", "Dust"}, kVerse[0]}));
    ASSERT_EQ(Git({"commit", "-q", "-am", "main"}), 0);
    // The driver's exit code 1 makes git stop with a conflict. main is the current branch, so its
    // "Dust" stays in the file.
    EXPECT_NE(Git({"merge", "-q", "--no-edit", "other"}), 0);
    EXPECT_EQ(Shown("repo/lib.kvl")["categories"][0]["entries"][0]["description"], "Dust");
}
#endif

} // namespace
