/*
 * Tests saving a library: the exact bytes the writer produces, which characters it escapes, and
 * how a save on disk creates, replaces or refuses its target. The SaveTest fixture gives each test
 * a fresh folder and a small library, and its Listing and Contents helpers let checks compare the
 * folder and file bytes after a save. Most saves go through WriteLibraryFile, whose WriteResult
 * carries ok plus an error with a failure kind, the path as given and a system message. One test
 * drives AtomicFile directly (Open, Write, Commit) to inspect its temporary file mid-save, and one
 * checks OpenFile's exclusive "x" mode.
 */
#include "LibraryDump.h"
#include "model/AtomicFile.h"
#include "model/LibraryFile.h"
#include "model/OpenFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#ifndef _WIN32
#include <sys/stat.h>  // umask, mkfifo
#endif

namespace kvl {
namespace {

namespace fs = std::filesystem;
using test::Utf16File;

// Returns a heap-allocated entry with artist and description left empty; every caller passes it
// straight to InsertSorted.
FileEntry* NewEntry(const Text& name, const Text& location, bool isUrl = false)
{
    auto* e = new FileEntry;
    e->name = name;
    e->location = location;
    e->isUrl = isUrl;
    return e;
}

Category* NewCategory(const Text& name)
{
    auto* c = new Category;
    c->name = name;
    return c;
}

void FillReading(Library& library)
{
    library.name = u"Reading";
    Category* novels = NewCategory(u"Novels");
    FileEntry* file = NewEntry(u"Zola.pdf", u"/home/anna/books");
    file->artist = u"\u00C9mile Zola";
    file->description = u"Germinal";
    novels->entries.InsertSorted(file);
    // Inserted after Zola.pdf, yet the expected bytes list Gutenberg first: entries are written in
    // name order, and "G" sorts before "Z".
    novels->entries.InsertSorted(NewEntry(u"Gutenberg", u"https://www.gutenberg.org/", true));
    library.categories.InsertSorted(novels);
}

TEST(Writer, WritesTheExactBytes)
{
    Library library;
    // An empty library still gets the header line and a name attribute with nothing in it.
    EXPECT_EQ(LibraryToBytes(library),
              Utf16File("<?xml version=\"1.0\" standalone=\"yes\" ?>\n<library name=\"\">\n</library>"));

    FillReading(library);
    // Added after Novels but written before it, since categories are also kept in name order; an
    // empty category still gets its opening and closing tags. The expected bytes fix every tag
    // name, including discreption and the bare url attribute, so any changed spelling fails here.
    library.categories.InsertSorted(NewCategory(u"Empty"));
    EXPECT_EQ(LibraryToBytes(library), Utf16File(R"(<?xml version="1.0" standalone="yes" ?>
<library name="Reading">
<category name="Empty">
</category>
<category name="Novels">
<file url>
<name>Gutenberg</name>
<artist></artist>
<discreption></discreption>
<location>https://www.gutenberg.org/</location>
</file>
<file>
<name>Zola.pdf</name>
<artist>Émile Zola</artist>
<discreption>Germinal</discreption>
<location>/home/anna/books</location>
</file>
</category>
</library>)"));
}

// Element text escapes only "<" and attribute values only the quote; line breaks become &#13; and
// &#10; in both. An "&" stays as it is unless it starts a sequence the reader decodes: "&lt;" is
// written as "&#38;lt;", while "&amp;" and "&#x41;" pass unchanged. The last case checks that
// escaping works on code units, so units that merely contain the byte of "<", "&" or a line end
// are left alone.
TEST(Writer, EscapesOnlyWhatWouldBeLost)
{
    struct Case {
        Text text;
        std::string entryLine;     // as the description of an entry
        std::string categoryLine;  // as the name of a category
    };
    const Case cases[] = {
        {u"plain & simple > x", "<discreption>plain & simple > x</discreption>",
         "<category name=\"plain & simple > x\">"},
        {u"a<b", "<discreption>a&lt;b</discreption>", "<category name=\"a<b\">"},
        {u"say \"hi\"", "<discreption>say \"hi\"</discreption>", "<category name=\"say &quot;hi&quot;\">"},
        {u"one\r\ntwo\n", "<discreption>one&#13;&#10;two&#10;</discreption>",
         "<category name=\"one&#13;&#10;two&#10;\">"},
        {u"?a=1&amp;b=2&#x41;", "<discreption>?a=1&amp;b=2&#x41;</discreption>",
         "<category name=\"?a=1&amp;b=2&#x41;\">"},
        {u"&lt; &quot; &#10; &#13; &#38; &#38", "<discreption>&#38;lt; &#38;quot; &#38;#10; &#38;#13; &#38;#38; &#38</discreption>",
         "<category name=\"&#38;lt; &#38;quot; &#38;#10; &#38;#13; &#38;#38; &#38\">"},
        // Units that share a byte with "<", "&" or a line end.
        {u"\u263C\u3C26 \u0A0D\u0D0A<\"", "<discreption>\u263C\u3C26 \u0A0D\u0D0A&lt;\"</discreption>",
         "<category name=\"\u263C\u3C26 \u0A0D\u0D0A<&quot;\">"},
    };
    for (const Case& c : cases) {
        Library library;
        Category* category = NewCategory(c.text);
        FileEntry* entry = NewEntry(u"n", u"l");
        entry->description = c.text;
        category->entries.InsertSorted(entry);
        library.categories.InsertSorted(category);
        const std::string bytes = LibraryToBytes(library);
        // Framing the expected line with line breaks makes it match only a whole line; substr(2)
        // drops the first two bytes of the encoded fragment so that only the framed line is
        // searched for.
        EXPECT_NE(bytes.find(Utf16File("\n" + c.entryLine + "\n").substr(2)), std::string::npos) << c.entryLine;
        EXPECT_NE(bytes.find(Utf16File("\n" + c.categoryLine + "\n").substr(2)), std::string::npos) << c.categoryLine;
    }
}

class SaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the test so that tests never share files, and remove_all runs
        // first to clear anything an aborted earlier run left there.
        m_dir = fs::path(testing::TempDir())
            / ("karvello-save-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        FillReading(m_library);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Contents(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        // Read in binary so that the comparison is byte for byte, with no line-end translation.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<fs::path> Listing() const
    {
        std::vector<fs::path> names;
        for (const auto& item : fs::directory_iterator(m_dir))
            names.push_back(item.path().filename());
        // Sorted so that comparisons do not depend on the order the directory returns.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
    Library m_library;
};

TEST_F(SaveTest, CreatesANewFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX permission bits";
#else
    // Setting the umask to 022 makes the expected mode of a new file 0644 whatever the runner's
    // umask is; the old mask is restored straight after the save.
    const mode_t mask = umask(022);
    const WriteResult result = WriteLibraryFile(m_dir / "new.kvl", m_library);
    umask(mask);
    ASSERT_TRUE(result.ok) << result.error.systemError;
    EXPECT_EQ(result.error.failure, SaveFailure::None);
    EXPECT_EQ(Contents(m_dir / "new.kvl"), LibraryToBytes(m_library));
    EXPECT_EQ(fs::status(m_dir / "new.kvl").permissions(), fs::perms(0644));
    // A listing of just the target shows that no temporary file was left behind.
    EXPECT_EQ(Listing(), std::vector<fs::path>{"new.kvl"});
#endif
}

TEST_F(SaveTest, ReplacesAFileKeepingItsPermissions)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX permission bits";
#endif
    const fs::path target = m_dir / "lib.kvl";
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms(0640));
    ASSERT_TRUE(WriteLibraryFile(target, m_library).ok);
    EXPECT_EQ(Contents(target), LibraryToBytes(m_library));
    // Replacing a 0640 file keeps 0640 instead of taking the mode a new file would get.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(Listing(), std::vector<fs::path>{"lib.kvl"});
}

TEST_F(SaveTest, WritesThroughASymbolicLink)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows that tests do not have";
#endif
    std::ofstream(m_dir / "real.kvl") << "old";
    // The link's relative target resolves against its own folder; afterwards the link must still
    // be a link and the real file must hold the new bytes.
    fs::create_symlink("real.kvl", m_dir / "link.kvl");
    ASSERT_TRUE(WriteLibraryFile(m_dir / "link.kvl", m_library).ok);
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.kvl"));
    EXPECT_EQ(Contents(m_dir / "real.kvl"), LibraryToBytes(m_library));
}

TEST_F(SaveTest, FailureLeavesEverythingAsItWas)
{
    std::ofstream(m_dir / "plain-file") << "not a folder";
    fs::create_directory(m_dir / "folder.kvl");
    std::ofstream(m_dir / "folder.kvl" / "inside") << "kept";
    // A missing parent, a parent that is a plain file, and a target that is a folder must each
    // fail, report the path exactly as given, and leave the listing as it was.
    const fs::path targets[] = {
        m_dir / "missing folder" / "lib.kvl",
        m_dir / "plain-file" / "lib.kvl",
        m_dir / "folder.kvl",  // cannot be replaced by a file
    };
    const std::vector<fs::path> before = Listing();
    for (const fs::path& target : targets) {
        const WriteResult result = WriteLibraryFile(target, m_library);
        EXPECT_FALSE(result.ok) << target;
        EXPECT_NE(result.error.failure, SaveFailure::None);
        EXPECT_EQ(result.error.path, target);
        EXPECT_EQ(Listing(), before) << target;
    }
    EXPECT_EQ(Contents(m_dir / "folder.kvl" / "inside"), "kept");
}

TEST_F(SaveTest, CreatesAndReplacesByRelativeAndSlashSeparatedPaths)
{
    fs::create_directory(m_dir / "sub");
    const fs::path home = fs::current_path();
    // Relative paths resolve against m_dir from here on; each one is saved twice, so the first
    // call creates and the second replaces, and "./sub/../lib.kvl" names the same file as
    // "lib.kvl". The working folder is restored before the contents are checked.
    fs::current_path(m_dir);
    for (const char* path : {"lib.kvl", "sub/lib.kvl", "./sub/../lib.kvl"}) {
        for (const char* step : {"creates", "replaces"}) {
            const WriteResult result = WriteLibraryFile(path, m_library);
            EXPECT_TRUE(result.ok) << path << " " << step << ": " << result.error.systemError;
        }
    }
    fs::current_path(home);
    EXPECT_EQ(Contents(m_dir / "lib.kvl"), LibraryToBytes(m_library));
    EXPECT_EQ(Contents(m_dir / "sub" / "lib.kvl"), LibraryToBytes(m_library));
    EXPECT_EQ(Listing(), (std::vector<fs::path>{"lib.kvl", "sub"}));
}

TEST_F(SaveTest, ExclusiveCreationNeverOpensAnExistingFile)
{
    const fs::path taken = m_dir / "taken";
    std::ofstream(taken) << "kept";
    // errno is cleared first so that EEXIST can only come from this OpenFile call; the "x" mode
    // must fail on an existing file and leave it untouched.
    errno = 0;
    std::FILE* file = OpenFile(taken, "wbx");
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(errno, EEXIST);
    if (file)
        std::fclose(file);
    EXPECT_EQ(Contents(taken), "kept");

    file = OpenFile(m_dir / "free", "wbx");
    ASSERT_NE(file, nullptr);
    EXPECT_GE(std::fputs("new", file), 0);
    std::fclose(file);
    EXPECT_EQ(Contents(m_dir / "free"), "new");
}

TEST_F(SaveTest, RefusesWhatItMustNotReplace)
{
    const fs::path locked = m_dir / "locked.kvl";
    std::ofstream(locked) << "old";
    fs::permissions(locked, fs::perms(0444));
    fs::create_directory(m_dir / "folder");
#ifndef _WIN32
    // As a device would be (/dev/null): a save must not replace it by a file.
    const fs::path pipe = m_dir / "pipe.kvl";
    // A FIFO stands in for a non-regular target that a save must not replace with a regular file.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
#endif
    struct Case {
        fs::path target;
        SaveFailure failure;
    } const cases[] = {
#ifdef _WIN32
        {locked, SaveFailure::ReadOnly},
#else
        {locked, SaveFailure::WriteProtected},
        {pipe, SaveFailure::NotRegularFile},
#endif
        {m_dir / "folder", SaveFailure::IsFolder},
        {m_dir / "folder" / "", SaveFailure::NamesFolder},
        {fs::path(), SaveFailure::NoFileName},
    };
    const std::vector<fs::path> before = Listing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const WriteResult result = WriteLibraryFile(c.target, m_library);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.failure, c.failure);
        EXPECT_EQ(result.error.path, c.target);
        EXPECT_EQ(result.error.systemError, "");
        EXPECT_EQ(Listing(), before);
    }
    EXPECT_EQ(Contents(locked), "old");
    EXPECT_TRUE(fs::is_empty(m_dir / "folder"));
#ifndef _WIN32
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
#endif
    // Windows removes no read-only file, not even when the test's folder goes.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
}

// While a save is written, its temporary file is readable by no one the target is not.
TEST_F(SaveTest, TheTemporaryFileIsNoMoreOpenThanItsTarget)
{
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permission bits";
#else
    const mode_t mask = umask(022);
    struct Case {
        const char* name;
        int targetMode;  // -1: a new file
        fs::perms whileWriting;
        fs::perms after;
    } const cases[] = {
        {"private.kvl", 0600, fs::perms(0600), fs::perms(0600)},
        {"group.kvl", 0640, fs::perms(0600), fs::perms(0640)},
        {"new.kvl", -1, fs::perms(0644), fs::perms(0644)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = m_dir / c.name;
        if (c.targetMode >= 0) {
            std::ofstream(target) << "old";
            fs::permissions(target, fs::perms(c.targetMode));
        }
        AtomicFile file(target);
        ASSERT_TRUE(file.Open()) << file.Error().systemError;
        fs::path temp;
        for (const auto& item : fs::directory_iterator(m_dir))
            if (item.path().extension() == ".tmp")
                temp = item.path();
        ASSERT_FALSE(temp.empty());
        EXPECT_EQ(fs::status(temp).permissions(), c.whileWriting);
        ASSERT_TRUE(file.Write("new") && file.Commit()) << file.Error().systemError;
        EXPECT_EQ(fs::status(target).permissions(), c.after);
        EXPECT_FALSE(fs::exists(temp));
    }
    umask(mask);
#endif
}

// Temporary files of a killed save are removed by the next save of the same file:
// only those named as ours for that file, and only once their writer is gone.
TEST_F(SaveTest, RemovesTemporaryFilesThatKilledSavesLeft)
{
#ifdef _WIN32
    GTEST_SKIP() << "temporary files are left only by killed saves on POSIX systems here";
#else
    // Linux gives process ids below pid_max, so an id equal to pid_max belongs to no process,
    // while id 1 always has a running process.
    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    limit >> pidMax;
    ASSERT_GT(pidMax, 1);
    const std::string gone = std::to_string(pidMax);  // no process has this id
    const std::string names[] = {
        ".lib.kvl." + gone + ".123.tmp",   // removed
        ".lib.kvl.1.123.tmp",              // its writer runs
        ".other.kvl." + gone + ".123.tmp", // another file's
        ".lib.kvl." + gone + ".tmp",       // not named as ours
        "lib.kvl." + gone + ".123.tmp",
    };
    for (const std::string& name : names)
        std::ofstream(m_dir / name) << "left";
    ASSERT_TRUE(WriteLibraryFile(m_dir / "lib.kvl", m_library).ok);
    // Only the first name, a dead writer's temporary file for lib.kvl, may disappear; the others
    // stay, and the saved lib.kvl joins them.
    std::vector<fs::path> expected{names + 1, std::end(names)};
    expected.push_back("lib.kvl");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(), expected);
#endif
}

} // namespace
} // namespace kvl
