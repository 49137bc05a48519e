/*
 * Tests reading a library from bytes or from a file. Most cases go through Check, which reads into
 * a library that FillBefore has already filled, then compares the ending, the stop line, the Dump
 * text, isNew, the link errors and the message with one Case. CheckFingerprint reads the same
 * bytes again with ReadLibraryFingerprintBytes, and both reads must end alike. The tests cover
 * failed headers, how body lines are followed, the byte encodings, large files read in pieces, the
 * reserved sequences, unread lines, files that cannot be opened, and the watcher that sees every
 * byte read.
 */
#include "LibraryDump.h"
#include "model/Fingerprint.h"
#include "model/LibraryFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kvl {
namespace {

using test::Dump;
using test::Utf16File;

const std::string kHeader = "<?xml version=\"1.0\" standalone=\"yes\" ?>\n<library name=\"Reading\">\n";

std::string Entry(const std::string& name, const std::string& location, bool url = false)
{
    return std::string(url ? "<file url>\n" : "<file>\n") + "<name>" + name + "</name>\n<artist>A</artist>\n"
        + "<discreption>D</discreption>\n<location>" + location + "</location>\n</file>\n";
}

// A library that was there before reading: a failed header must leave it.
const char* const kBefore = "Old: Kept()";

// Leaves the state that Dump prints as kBefore. The category is allocated here and handed to the
// library's sorted list.
void FillBefore(Library& library)
{
    library.name = u"Old";
    auto* c = new Category;
    c->name = u"Kept";
    library.categories.InsertSorted(c);
}

// taken is whether the read replaced the library, and Check expects isNew to be its negation. line
// is the result's line where reading ended. library is the expected Dump text.
struct Case {
    const char* what;
    std::string bytes;
    bool taken;
    ReadEnding ending;
    std::size_t line;
    std::string library;  // Dump() afterwards
};

// Reading only the fingerprint ends as reading the library does, and the
// fingerprint is that of the library read (or left, where none was taken).
void CheckFingerprint(const Case& c, const ReadResult& read, const Library& before, const Library& after)
{
    // The fingerprint starts from the library as it was before reading. Where no header is taken,
    // it must still equal the print of the untouched library afterwards.
    LibraryFingerprint print = LibraryFingerprint::Of(before);
    const ReadResult result = ReadLibraryFingerprintBytes(c.bytes, print);
    EXPECT_EQ(result.taken, read.taken) << c.what;
    EXPECT_EQ(result.ending, read.ending) << c.what;
    EXPECT_EQ(result.line, read.line) << c.what;
    EXPECT_EQ(result.stop, read.stop) << c.what;
    EXPECT_EQ(ReadCompletely(result), ReadCompletely(read)) << c.what;
    EXPECT_TRUE(print == LibraryFingerprint::Of(after)) << c.what;
}

void Check(const Case& c)
{
    // Both libraries are filled alike. before stays untouched as the fingerprint's reference, and
    // library is the one read into.
    Library before;
    FillBefore(before);
    Library library;
    FillBefore(library);
    const ReadResult result = ReadLibraryBytes(c.bytes, library);
    CheckFingerprint(c, result, before, library);
    EXPECT_EQ(result.taken, c.taken) << c.what;
    EXPECT_EQ(result.ending, c.ending) << c.what << ": stop " << static_cast<int>(result.stop);
    EXPECT_EQ(result.line, c.line) << c.what;
    EXPECT_EQ(Dump(library), c.library) << c.what;
    EXPECT_EQ(library.isNew, !c.taken) << c.what;
    EXPECT_EQ(test::LinkErrors(library), "") << c.what;
    // Only HeaderFailed and BodyFailed expect ParsingFailed. BadEncoding, StoppedQuietly and
    // Finished all expect no message.
    const ReadMessage message = c.ending == ReadEnding::HeaderFailed || c.ending == ReadEnding::BodyFailed
        ? ReadMessage::ParsingFailed
        : ReadMessage::None;
    EXPECT_EQ(result.message, message) << c.what;
}

TEST(Reader, HeaderFailuresLeaveTheLibrary)
{
    const Case cases[] = {
        {"empty file", "", false, ReadEnding::HeaderFailed, 1, kBefore},
        {"empty UTF-16 file", Utf16File(""), false, ReadEnding::HeaderFailed, 1, kBefore},
        {"one line", Utf16File("<?xml version=\"1.0\" ?>\n"), false, ReadEnding::HeaderFailed, 2, kBefore},
        {"no declaration", Utf16File("<xml>\n<library name=\"R\">\n"), false, ReadEnding::HeaderFailed, 1, kBefore},
        {"library tag in capitals", Utf16File("<?xml?>\n<LIBRARY name=\"R\">\n"), false, ReadEnding::HeaderFailed, 2, kBefore},
        {"no name=", Utf16File("<?xml?>\n<library nam=\"R\">\n"), false, ReadEnding::HeaderFailed, 2, kBefore},
        {"name= before the tag", Utf16File("<?xml?>\nname=\"R\" <library>\n"), false, ReadEnding::HeaderFailed, 2, kBefore},
        {"one quote", Utf16File("<?xml?>\n<library name=\"R>\n"), false, ReadEnding::HeaderFailed, 2, kBefore},
        {"big-endian mark", std::string("\xFE\xFF\0<", 4), false, ReadEnding::BadEncoding, 0, kBefore},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(Reader, FollowsTheLinesOfTheBody)
{
    const std::string novels = "<category name=\"Novels\">\n" + Entry("b", "/books") + Entry("a", "http://a", true)
        + "</category>\n";
    const Case cases[] = {
        {"empty library", Utf16File(kHeader + "</library>"), true, ReadEnding::Finished, 3, "Reading:"},
        {"written file", Utf16File(kHeader + novels + "</library>"), true, ReadEnding::Finished, 17,
         "Reading: Novels(url:a/A/D/http://a; b/A/D//books)"},
        {"no closing library tag", Utf16File(kHeader + novels), true, ReadEnding::Finished, 0,
         "Reading: Novels(url:a/A/D/http://a; b/A/D//books)"},
        {"declaration in capitals, hand-indented", Utf16File("<?XML VERSION='1.0'?>\n  <library  name=\" Reading \" >\n"
            "  <category name=\"Novels\">\n    <file>\n\t<name>b</name>\n  <artist>A</artist>\n"
            "  <discreption>D</discreption>\n  <location>/books</location>\n    </file>\n  </category>\n</library>"),
         true, ReadEnding::Finished, 11, "Reading: Novels(b/A/D//books)"},
        {"blank names", Utf16File("<?xml?>\n<library name=\" \t \">\n<category name=\"  \">\n</category>\n"), true,
         ReadEnding::Finished, 0, "Untitled: Untitled()"},
        {"empty line between categories", Utf16File(kHeader + "<category name=\"A\">\n</category>\n\n"
            "<category name=\"B\">\n</category>\n</library>"), true, ReadEnding::Finished, 5, "Reading: A()"},
        {"category after category", Utf16File(kHeader + "<category name=\"B\">\n</category>\n"
            "<category name=\"A\">\n</category>\n</library>"), true, ReadEnding::Finished, 7, "Reading: A() B()"},
        {"category line without name", Utf16File(kHeader + novels + "<category title=\"X\">\n</category>\n"), true,
         ReadEnding::BodyFailed, 17, "Reading: Novels(url:a/A/D/http://a; b/A/D//books)"},
        {"category line with one quote", Utf16File(kHeader + "<category name=\"X>\n"), true, ReadEnding::BodyFailed,
         3, "Reading:"},
        {"stray line in a category", Utf16File(kHeader + "<category name=\"A\">\n" + Entry("a", "/x")
            + "<entry>\n" + Entry("b", "/x") + "</category>\n"), true, ReadEnding::Finished, 10, "Reading: A(a/A/D//x)"},
        {"file ends after an opening file line", Utf16File(kHeader + novels + "<category name=\"C\">\n<file>\n"),
         true, ReadEnding::BodyFailed, 18, "Reading: C() Novels(url:a/A/D/http://a; b/A/D//books)"},
        {"file ends inside an entry", Utf16File(kHeader + "<category name=\"C\">\n<file>\n<name>a</name>\n"
            "<artist></artist>\n<discreption></discreption>\n<location>x</location>\n"), true,
         ReadEnding::BodyFailed, 4, "Reading: C()"},
        {"empty name is kept", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("", "http://x", true)
            + "</category>\n"), true, ReadEnding::Finished, 0, "Reading: C(url:/A/D/http://x)"},
        {"name without a closing tag", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("a", "/x")
            + "<file>\n<name>b\n<artist></artist>\n<discreption></discreption>\n<location>x</location>\n</file>\n"
            + Entry("c", "/x")), true, ReadEnding::StoppedQuietly, 11, "Reading: C(a/A/D//x)"},
        {"name without >", Utf16File(kHeader + "<category name=\"C\">\n<file>\n<name\n<artist></artist>\n"
            "<discreption></discreption>\n<location>x</location>\n</file>\n"), true, ReadEnding::StoppedQuietly, 5,
         "Reading: C()"},
        {"empty location", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("a", "")), true,
         ReadEnding::StoppedQuietly, 8, "Reading: C()"},
        {"values cut at <, > kept", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("a>b", "/x")
            + Entry("c<d", "/y") + "</category>\n"), true, ReadEnding::Finished, 0, "Reading: C(a>b/A/D//x; c/A/D//y)"},
        {"categories out of order, equal names newest first", Utf16File(kHeader + "<category name=\"B\">\n"
            + Entry("b", "/x") + "</category>\n<category name=\"A\">\n" + Entry("a", "/x") + "</category>\n"
            "<category name=\"B\">\n" + Entry("c", "/x") + "</category>\n<category name=\"A\">\n</category>\n"
            "</library>"), true, ReadEnding::Finished, 29, "Reading: A() A(a/A/D//x) B(c/A/D//x) B(b/A/D//x)"},
        {"entries out of order, one key twice", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("b", "/x")
            + Entry("a", "/x") + "<file>\n<name>a</name>\n<artist>Z</artist>\n<discreption></discreption>\n"
            "<location>/x</location>\n</file>\n</category>\n"), true, ReadEnding::Finished, 0,
         "Reading: C(a/Z///x; a/A/D//x; b/A/D//x)"},
        {"equal names come back reversed", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("a", "/1")
            + Entry("a", "/2") + "</category>\n"), true, ReadEnding::Finished, 0, "Reading: C(a/A/D//2; a/A/D//1)"},
        {"artist and description without tags' >", Utf16File(kHeader + "<category name=\"C\">\n<file>\n<name>n</name>\n"
            "x<artist\n<discreption>y\n<location>l</location>\n</file>\n</category>\n"), true, ReadEnding::Finished, 0,
         "Reading: C(n/x//l)"},
        {"url anywhere on the file line", Utf16File(kHeader + "<category name=\"C\">\n<file curl>\n<name>n</name>\n"
            "<artist></artist>\n<discreption></discreption>\n<location>l</location>\n</file>\n</category>\n"), true,
         ReadEnding::Finished, 0, "Reading: C(url:n///l)"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(Reader, EachTagCheckOfAnEntryFailsTheBody)
{
    const char* const lines[] = {"<name>n</name>", "<artist>a</artist>", "<discreption>d</discreption>",
                                 "<location>l</location>", "</file>"};
    for (std::size_t broken = 0; broken < 5; ++broken) {
        std::string block = "<file>\n";
        for (std::size_t i = 0; i < 5; ++i)
            block += (i == broken ? std::string("<other>x</other>") : lines[i]) + std::string("\n");
        Check({"broken entry line", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("a", "/x") + block
                                               + "</category>\n"),
               true, ReadEnding::BodyFailed, 11 + broken, "Reading: C(a/A/D//x)"});
    }
}

TEST(Reader, DecodesTheMarkedAndUnmarkedEncodings)
{
    // The same characters are written in three ways: UTF-8 after its mark, Windows-1252 bytes
    // without a mark (é as E9, € as 80), and UTF-16. Each must give the same expected Dump.
    const std::string body = "<category name=\"Caf\xC3\xA9\">\n" + Entry("\xE2\x82\xAC", "/x") + "</category>\n";
    const std::string expected = "Reading: Caf\xC3\xA9(\xE2\x82\xAC/A/D//x)";
    const Case cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + kHeader + body, true, ReadEnding::Finished, 0, expected},
        {"no mark: Windows-1252", kHeader + "<category name=\"Caf\xE9\">\n" + Entry("\x80", "/x") + "</category>\n",
         true, ReadEnding::Finished, 0, expected},
        {"UTF-16 with LF only", Utf16File(kHeader + body, false), true, ReadEnding::Finished, 0, expected},
        {"lone CR stays in its line", Utf16File(kHeader + "<category name=\"C\">\n" + Entry("a\rb", "/x\r")
            + "</category>\n"), true, ReadEnding::Finished, 0, "Reading: C(a\rb/A/D//x\r)"},
        {"odd last byte", Utf16File(kHeader + "</library>") + "\x01", true, ReadEnding::Finished, 3, "Reading:"},
    };
    for (const Case& c : cases)
        Check(c);
}

// Files far larger than one piece of reading, with characters and line ends
// that fall across the pieces' borders.
TEST(Reader, ReadsLargeFilesPieceByPiece)
{
    std::string text = kHeader + "<category name=\"C\">\n";
    std::string expected = "Reading: C(";
    for (int i = 0; i < 6000; ++i) {
        // Each name mixes 2-, 3- and 4-byte UTF-8 characters, so piece borders fall inside
        // characters. Adding 100000 keeps every number at six digits, so sorted order equals loop
        // order and expected can be built in the loop.
        const std::string name = std::to_string(100000 + i) + " caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
        text += Entry(name, "/x");
        expected += (i ? "; " : "") + name + "/A/D//x";
    }
    text += "</category>\n</library>";
    expected += ")";
    // 2 header lines, 1 category line, six lines for each of the 6000 entries, then </category>
    // and </library>: 36005 lines.
    const std::size_t lines = 2 + 1 + 6000 * 6 + 2;
    // Run once for the UTF-16 bytes and once for UTF-8 after its mark.
    for (const std::string& bytes : {Utf16File(text), "\xEF\xBB\xBF" + text}) {
        Library library;
        const ReadResult result = ReadLibraryBytes(bytes, library);
        EXPECT_EQ(result.ending, ReadEnding::Finished) << static_cast<int>(result.stop);
        EXPECT_EQ(result.line, lines);
        EXPECT_EQ(Dump(library), expected);
    }
}

TEST(Reader, TurnsBackOnlyTheReservedSequences)
{
    const std::string body = "<category name=\"&quot;Q&quot; &#10;\">\n"
        + Entry("&lt;b&gt; &#38;lt; &#13;&#10;", "http://x/?a=1&amp;b=2&#38;") + "</category>\n";
    // In the expected text, &quot;, &lt;, &#10;, &#13; and &#38; are turned back. &gt; and &amp;
    // stay as written. A sequence is turned back only once, so &#38;lt; ends as &lt;. Spaces
    // around the library name are dropped, leaving "\r".
    Check({"reserved sequences", Utf16File("<?xml?>\n<library name=\" &#13; \">\n" + body), true,
           ReadEnding::Finished, 0, "\r: \"Q\" \n(<b&gt; &lt; \r\n/A/D/http://x/?a=1&amp;b=2&)"});
}

TEST(Reader, SaysWhetherLinesWereLeftUnread)
{
    Library library;
    // One library is reused; only the flag is checked. Nothing after </library>, or only a line
    // end, leaves no unread lines.
    EXPECT_FALSE(ReadLibraryBytes(Utf16File(kHeader + "</library>"), library).unreadLines);
    EXPECT_FALSE(ReadLibraryBytes(Utf16File(kHeader + "</library>\n"), library).unreadLines);
    // A line after </library> is unread. So are the lines after an entry whose <name> has no
    // closing tag, where reading stops quietly.
    EXPECT_TRUE(ReadLibraryBytes(Utf16File(kHeader + "</library>\n<category name=\"A\">"), library).unreadLines);
    EXPECT_TRUE(ReadLibraryBytes(Utf16File(kHeader + "<category name=\"A\">\n<file>\n<name>\n<artist>\n"
                                           "<discreption>\n<location>x</location>\n</file>\n</category>\n"),
                                 library)
                    .unreadLines);
}

TEST(Reader, ReportsFilesItCannotOpen)
{
    Library library;
    FillBefore(library);
    // A path inside a folder that does not exist. The result carries the system's error text and
    // is not taken.
    const std::filesystem::path missing = std::filesystem::path(testing::TempDir()) / "no such folder" / "x.kvl";
    ReadResult result = ReadLibraryFile(missing, library);
    EXPECT_EQ(result.ending, ReadEnding::CannotOpen);
    EXPECT_FALSE(result.taken);
    EXPECT_EQ(result.stop, ReadStop::CannotOpen);
    EXPECT_FALSE(result.systemError.empty());

    // A folder is not a readable file either, and the library keeps what FillBefore put in it.
    result = ReadLibraryFile(testing::TempDir(), library);  // a folder
    EXPECT_EQ(result.ending, ReadEnding::CannotOpen);
    EXPECT_EQ(Dump(library), kBefore);
}

// Reading a file can show every byte of it as it goes (to fingerprint what was
// read): all of them, in order, also where reading stops before the end.
TEST(Reader, ShowsEveryByteOfTheFile)
{
    const std::string whole = Utf16File(kHeader + "<category name=\"A\">\n" + Entry("a", "/a") + "</category>\n");
    std::string rest;
    for (int i = 0; i < 5000; ++i)
        rest += Entry("b", "/b");
    // The "broken" line stops reading early, and 5000 more entries follow it. Even so, the watcher
    // must be shown every byte up to the end.
    const std::string stopsEarly = Utf16File(kHeader + "<category name=\"A\">\n" + Entry("a", "/a") + "broken\n" + rest);
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "seen.kvl";
    for (const std::string& bytes : {whole, stopsEarly}) {
        // The temporary stream is flushed and closed at the end of this statement, before the file
        // is read.
        std::ofstream(path, std::ios::binary) << bytes;
        std::string seen;
        Library library;
        // The watcher is given the bytes in pieces. Appending them in call order must rebuild the
        // file exactly.
        const ReadResult result = ReadLibraryFile(path, library, [&seen](std::string_view b) { seen += b; });
        EXPECT_TRUE(result.taken);
        EXPECT_EQ(seen.size(), bytes.size());
        EXPECT_TRUE(seen == bytes);
    }
    std::filesystem::remove(path);
}

} // namespace
} // namespace kvl
