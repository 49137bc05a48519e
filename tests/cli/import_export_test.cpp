// karvello-cli import (browser bookmark files) and export (bookmark HTML, CSV, JSON).
#include "CliRun.h"
#include "cli/BookmarkFile.h"
#include "cli/LibraryJson.h"

#include <nlohmann/json.hpp>

#include <map>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kFixtures = fs::path(KARVELLO_SOURCE_DIR) / "tests" / "cli" / "bookmarks";

// A library's JSON in one line a category: "Category: name <location> "description"; ..."
// (files, which bookmarks never give, marked " file").
std::string Outline(const json& library)
{
    std::string text;
    for (const json& category : library["categories"]) {
        text += category["name"].get<std::string>() + ":";
        for (const json& entry : category["entries"]) {
            text += " " + entry["name"].get<std::string>() + " <" + entry["location"].get<std::string>() + ">";
            if (!entry["description"].get<std::string>().empty())
                text += " \"" + entry["description"].get<std::string>() + "\"";
            if (!entry["artist"].get<std::string>().empty())
                text += " by " + entry["artist"].get<std::string>();
            // Imported bookmarks always have isUrl set, so " file" appearing in an import outline
            // would mean an entry came back as a file. HtmlRoundTrip relies on no such marker
            // showing up.
            if (!entry["isUrl"].get<bool>())
                text += " file";
            text += ";";
        }
        text += "\n";
    }
    return text;
}

std::string Nested(std::size_t depth, const std::string& name, const std::string& inside)
{
    // Wraps `inside` in `depth` folders that all have the same name, opening each folder with an
    // H3 and a DL and then closing them all. For example, depth 2 with the name "L" gives the
    // outer DL, then L, its DL, L again and its DL, then `inside`, then two "</DL><p>" lines and
    // the final "</DL>".
    std::string html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    for (std::size_t i = 0; i < depth; ++i)
        html += "<DT><H3>" + name + "</H3>\n<DL><p>\n";
    html += inside;
    for (std::size_t i = 0; i < depth; ++i)
        html += "</DL><p>\n";
    return html + "</DL>\n";
}

using ImportTest = ToolFolderTest;

TEST_F(ImportTest, ImportCases)
{
    struct Case {
        const char* what;
        std::string html;
        int code;
        std::string outline;  // of the library made, as read back (equal names reversed)
        std::string said;     // occurs in standard output (code 0) or standard error
    };
    // The first case gathers two "Bar" folders into one category. Nested folders become "Bar /
    // News" style paths, and empty folders and folders that hold only folders still become
    // categories. Links outside any folder go to a category named after the TITLE. That gives 5
    // links and 6 categories. In "duplicates", the first of two links with the same name and
    // address wins, so the later one that has a description is dropped. The fourth case shows that
    // the TITLE category and a folder with the same name are one category.
    const Case cases[] = {
        {"folders and nesting",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>My marks</TITLE>\n<H1>Menu</H1>\n<DL><p>\n"
         "<DT><A HREF=\"https://loose.example/\">Loose</A>\n"
         "<DT><H3>Bar</H3>\n<DL><p>\n"
         "  <DT><A HREF=\"https://a.example/\">A</A>\n"
         "  <DT><H3>News</H3>\n  <DL><p>\n    <DT><A HREF=\"https://n.example/\">N</A>\n  </DL><p>\n"
         "  <DT><H3>Empty</H3>\n  <DL><p>\n  </DL><p>\n"
         "  <DT><H3>Only folders</H3>\n  <DL><p>\n"
         "    <DT><H3>Deep</H3>\n    <DL><p>\n      <DT><A HREF=\"https://d.example/\">D</A>\n    </DL><p>\n"
         "  </DL><p>\n"
         "</DL><p>\n"
         "<DT><H3>Bar</H3>\n<DL><p>\n  <DT><A HREF=\"https://b.example/\">B</A>\n</DL><p>\n"
         "</DL><p>\n",
         0,
         "Bar: A <https://a.example/>; B <https://b.example/>;\n"
         "Bar / Empty:\n"
         "Bar / News: N <https://n.example/>;\n"
         "Bar / Only folders:\n"
         "Bar / Only folders / Deep: D <https://d.example/>;\n"
         "My marks: Loose <https://loose.example/>;\n",
         "in.html: 5 links added to out.kvl (6 new categories), 0 duplicates dropped\n"},
        {"entities",
         "<DL><p><DT><H3>R&amp;D &lt;lab&gt;</H3><DL><p>\n"
         "<DT><A HREF=\"https://x.example/?a=1&amp;b=2&c=3\">Tom &amp; Jerry &lt;3 &#233;&#x4E2D; &copy; "
         "&bogus; AT&T &#0; &#xD800;</A>\n"
         "<DD>Line one&#10;line two &quot;quoted&quot;&nbsp;\n"
         "</DL><p></DL><p>\n",
         0,
         "R&D <lab>: Tom & Jerry <3 \u00e9\u4e2d \u00a9 &bogus; AT&T \ufffd \ufffd <https://x.example/?a=1&b=2&c=3>"
         " \"Line one\nline two \"quoted\"\u00a0\";\n",
         "1 link added"},
        {"duplicates",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
         "<DT><H3>F</H3>\n<DL><p>\n"
         "<DT><A HREF=\"https://d.example/\">Same</A>\n"
         "<DT><A HREF=\"https://d.example/\">Same</A>\n<DD>a second time, with a description\n"
         "<DT><A HREF=\"https://d.example/\">Other name</A>\n"
         "<DT><A HREF=\"https://e.example/\">Same</A>\n"
         "</DL><p>\n"
         "<DT><H3>G</H3>\n<DL><p>\n<DT><A HREF=\"https://d.example/\">Same</A>\n</DL><p>\n"
         "<DT><H3>F</H3>\n<DL><p>\n<DT><A HREF=\"https://d.example/\">Same</A>\n</DL><p>\n"
         "</DL>\n",
         0,
         "F: Other name <https://d.example/>; Same <https://d.example/>; Same <https://e.example/>;\n"
         "G: Same <https://d.example/>;\n",
         "4 links added to out.kvl (2 new categories), 2 duplicates dropped\n"},
        {"duplicates between a folder and the links outside, named alike",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>F</TITLE>\n<DL><p>\n"
         "<DT><A HREF=\"https://d.example/\">Same</A>\n<DD>the first\n"
         "<DT><H3>F</H3>\n<DL><p>\n"
         "<DT><A HREF=\"https://d.example/\">Same</A>\n<DT><A HREF=\"https://e.example/\">Same</A>\n"
         "</DL><p>\n"
         "<DT><A HREF=\"https://e.example/\">Same</A>\n"
         "</DL>\n",
         0, "F: Same <https://d.example/> \"the first\"; Same <https://e.example/>;\n",
         "2 links added to out.kvl (1 new category), 2 duplicates dropped\n"},
        {"broken markup",
         "<!doctype netscape-bookmark-file-1>\n<title>\n   Broken\n   export </title>\n<dl><p>\n"
         "<dt><h3 folded>Lower case</h3>\n<dl><p>\n"
         "<dt><a add_date=1 href=https://unquoted.example/path>Unquoted</a>\n"
         "<dt><a href='https://single.example/' >Single quoted\n"
         "<dt><A ICON=\"data:x\" HreF=\"https://mixed.example/\">Mixed <b>case</b></A>\n"
         "<dt><a href=\"https://lost.example/>Lost quote</a>\n"
         "<dt><a href=\"https://next.example/\">Next after lost</a>\n"
         "<!-- <dt><a href=\"https://commented.example/\">Commented out</a> -->\n"
         "<dt><a href=\"https://lt.example/\">a < b</a>\n"
         "<dt><a>No address</a>\n"
         "<dt><a href=\"place:sort=8\">Query</a>\n"
         "</dl><p>\n</dl><p>\n</dl><p>\n"
         "<dt><a href=\"https://after.example/\">After the lists</a>\n"
         "<dt><h3>Never closed</h3>\n<dl><p>\n<dt><a href=\"https://open.example/\">Open",
         0,
         "Broken export: After the lists <https://after.example/>;\n"
         "Lower case: Lost quote <https://lost.example/>; Mixed case <https://mixed.example/>;"
         " Next after lost <https://next.example/>; Single quoted <https://single.example/>;"
         " Unquoted <https://unquoted.example/path>; a < b <https://lt.example/>;\n"
         "Never closed: Open <https://open.example/>;\n",
         "left out: 1 link without an address\nleft out: 1 Firefox query (place:)\n"},
        {"UTF-16 with its mark",
         Utf16File("<!DOCTYPE NETSCAPE-Bookmark-file-1><TITLE>Wide</TITLE><DL><p>"
                 "<DT><A HREF=\"https://w.example/\">W &#8364;</A></DL>"),
         0, "Wide: W \u20ac <https://w.example/>;\n", "1 link added"},
        {"folders nested too deep",
         Nested(kvl::cli::kMaxFolderDepth + 3, "L", "<DT><A HREF=\"https://deep.example/\">Deep</A>\n"), 0,
         "", "merged: 3 folders nested deeper than 100 levels, into the folder at that level\n"},
        {"folder paths too long",
         Nested(kvl::cli::kMaxFolderDepth, std::string(700000, 'n'), ""), 2, "",
         "karvello-cli: in.html: the folders' names, with the names of the folders they are in, come to "
         "more than 64 MiB\n"},
        {"not a bookmark file", "<html><body>Hello <b>world</b></body></html>", 2, "",
         "karvello-cli: in.html: not a bookmark file"},
    };
    // Each case rewrites in.html and deletes out.kvl first. Otherwise a library left by the
    // previous case would make import refuse the output, since it only adds to an existing file
    // when --merge is given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("in.html", c.html);
        fs::remove("out.kvl");
        const Outcome outcome = RunTool({"import", "in.html", "out.kvl"});
        EXPECT_EQ(outcome.code, c.code) << outcome.err;
        // `said` is a substring and not the whole text. It is looked for in standard output when
        // the expected code is 0 and in standard error otherwise, so a case only has to give the
        // part it cares about.
        EXPECT_NE((c.code == 0 ? outcome.out : outcome.err).find(c.said), std::string::npos)
            << outcome.out << outcome.err;
        if (c.code != 0) {
            // A failed import must not leave a partial library behind.
            EXPECT_FALSE(fs::exists("out.kvl"));
        } else if (!c.outline.empty()) {
            EXPECT_EQ(Outline(Shown("out.kvl")), c.outline);
        }
    }
    // The deepest folder kept holds the link of the folders below it.
    WriteBytes("in.html", cases[6].html);
    fs::remove("out.kvl");
    ASSERT_EQ(RunTool({"import", "in.html", "out.kvl"}).code, 0);
    const json deep = Shown("out.kvl")["categories"];
    // There is one category per kept level, named "L", "L / L" and so on. Sorted by name, the
    // deepest one is last, and it holds the link from the 3 levels that were merged into it.
    ASSERT_EQ(deep.size(), kvl::cli::kMaxFolderDepth);
    EXPECT_EQ(deep.back()["entries"][0]["name"], "Deep");
}

TEST_F(ImportTest, BrowserExports)
{
    struct Case {
        const char* file;
        std::string outline;
        std::string said;
    };
    const Case cases[] = {
        {"chrome.html",
         "Bookmarks bar: Debian -- The Universal Operating System <https://www.debian.org/>;\n"
         "Bookmarks bar / News: Hacker News & friends <https://news.ycombinator.com/item?id=1&p=2>;"
         " LWN.net <https://lwn.net/>;\n"
         "Other bookmarks: Caf\u00e9 \u2013 Wikipedia <https://en.wikipedia.org/wiki/Caf%C3%A9>;\n",
         "4 links added to out.kvl (3 new categories), 0 duplicates dropped\n"},
        {"firefox.html",
         "Bookmarks: Mozilla <https://www.mozilla.org/en-US/> \"Internet for people, not profit\";\n"
         "Bookmarks Toolbar: GNU <https://www.gnu.org/>;\n"
         "Mozilla Firefox: About Us <https://www.mozilla.org/about/> \"Who we are & what we do\";"
         " Get Help <https://support.mozilla.org/products/firefox>;\n"
         "Other Bookmarks:\n",
         "left out: 1 Firefox query (place:)\n"},
        {"safari.html",
         "Favorites: Apple <https://www.apple.com/>;\n"
         "Favorites / Reading: Project Gutenberg <https://www.gutenberg.org/>;\n"
         "Reading List: A long read <https://example.org/long-read>;\n",
         "3 links added"},
        {"internet-explorer.html",  // Windows-1252, CR LF, no charset given
         "Bookmarks: Example Domain <http://www.example.com/>;\n"
         "Favorites Bar: Caf\u00e9 Gu\u00eda <http://go.microsoft.com/fwlink/?LinkId=1>;\n",
         "2 links added"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each fixture goes into a fresh out.kvl, so the outlines of one file never include links
        // from another.
        fs::remove("out.kvl");
        const Outcome outcome = RunTool({"import", (kFixtures / c.file).string(), "out.kvl"});
        EXPECT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_NE(outcome.out.find(c.said), std::string::npos) << outcome.out;
        const json library = Shown("out.kvl");
        EXPECT_EQ(library["name"], "Bookmarks");
        EXPECT_EQ(Outline(library), c.outline);
    }
}

// A bookmark file's reading, as one text.
std::string Described(const kvl::cli::BookmarkFile& file)
{
    // Flattens everything the reader collected into one text: the title, the folder paths in
    // order, each bookmark with its folder number, name, location and description, and then the
    // counts of links without an address, queries and folders nested too deep. Two readings that
    // differ anywhere then compare as different strings.
    std::string text = kvl::TextToUtf8(file.title) + "\n";
    for (const kvl::Text& folder : file.folders)
        text += "folder " + kvl::TextToUtf8(folder) + "\n";
    for (const kvl::cli::Bookmark& link : file.bookmarks)
        text += std::to_string(link.folder) + " " + kvl::TextToUtf8(link.entry->name) + " <"
                + kvl::TextToUtf8(link.entry->location) + "> " + kvl::TextToUtf8(link.entry->description) + "\n";
    return text + std::to_string(file.withoutAddress) + " " + std::to_string(file.queries) + " "
           + std::to_string(file.tooDeep);
}

TEST_F(ImportTest, ReadInPiecesAsWhole)
{
    // The tool reads a file in pieces; markup cut anywhere between two of them
    // must read as if it came whole.
    const std::string tricky =
        "\xEF\xBB\xBF<!DOCTYPE NETSCAPE-Bookmark-file-1><!-- <a href=x>no</a> --><TITLE>T &amp; t</TITLE>\n"
        "<DL><p><DT><H3 FOLDED>F</H3><DL><p>\n"
        "<DT><a href=\"https://y.example/?a>b\" ICON='data:x'>In quotes</a><DD>said &lt; so\n"
        "<DT><a href=unquoted.example>Unquoted</a> a < b\n"
        "<DT><a href=\"https://lost.example/>Lost quote</a>\n"
        "</DL><p><DT><A HREF=\"place:x\">Query</A><dt><a>None</a><DT><A HREF=\"https://z.example/\">Caf\xE9";
    for (const std::string& bytes : {tricky, ReadBytes(kFixtures / "firefox.html")}) {
        kvl::cli::BookmarkFile whole;
        // ReadBookmarks reports success with an empty string. Its one-call result is the reference
        // that every split reading must match.
        ASSERT_EQ(kvl::cli::ReadBookmarks(bytes, whole), "");
        const std::string expected = Described(whole);
        // Every cut from 0 to the full size inclusive is tried, so one of the two pieces is empty
        // at each end. Every position inside a tag, an attribute, an entity or a comment gets
        // tried. Each cut parses the whole input again, so the loop costs the square of the
        // input's size.
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            kvl::cli::BookmarkFile pieces;
            // The reader fills `pieces` as it goes. Finish comes after the last Feed and completes
            // whatever the input left open, such as the unclosed final link, and returns an empty
            // string on success.
            kvl::cli::BookmarkReader reader(pieces);
            reader.Feed(std::string_view(bytes).substr(0, cut));
            reader.Feed(std::string_view(bytes).substr(cut));
            ASSERT_EQ(reader.Finish(), "");
            ASSERT_EQ(Described(pieces), expected) << "cut at " << cut;
        }
    }
}

TEST_F(ImportTest, ExistingLibraryOnlyWithMerge)
{
    // The entry has the same name and address as one of the chrome fixture's links but also has an
    // artist. This shows whether the merge keeps what is already there.
    const json mine = {{"name", "Mine"},
                       {"categories",
                        {{{"name", "Bookmarks bar"},
                          {"entries",
                           {{{"name", "Debian -- The Universal Operating System"},
                             {"location", "https://www.debian.org/"},
                             {"artist", "Debian"},
                             {"isUrl", true}}}}}}}};
    ASSERT_EQ(RunTool({"write", "mine.kvl"}, mine.dump()).code, 0);
    const std::string before = ReadBytes("mine.kvl");
    const std::string chrome = (kFixtures / "chrome.html").string();

    // Without --merge, an existing library is refused with exit code 2, and the file stays the
    // same byte for byte.
    const Outcome refused = RunTool({"import", chrome, "mine.kvl"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "karvello-cli: mine.kvl: exists already; add to it with --merge\n");
    EXPECT_EQ(ReadBytes("mine.kvl"), before);

    const Outcome merged = RunTool({"import", "--merge", chrome, "mine.kvl"});
    EXPECT_EQ(merged.code, 0) << merged.err;
    // The fixture's 4 links, less the Debian one already present, give 3 added. "Bookmarks bar"
    // already exists, so only "Bookmarks bar / News" and "Other bookmarks" are new.
    EXPECT_NE(merged.out.find("3 links added to mine.kvl (2 new categories), 1 duplicate dropped"),
              std::string::npos) << merged.out;
    const json library = Shown("mine.kvl");
    EXPECT_EQ(library["name"], "Mine");
    EXPECT_EQ(library["categories"][0]["entries"][0]["artist"], "Debian");  // the one there stays
    // A second merge finds all 4 links already present. --merge is also accepted after the file
    // names.
    EXPECT_NE(RunTool({"import", chrome, "mine.kvl", "--merge"})
                  .out.find(": 0 links added to mine.kvl (0 new categories), 4 duplicates dropped\n"),
              std::string::npos);

    // Saving a library read only in part would lose the rest: nothing is added.
    const std::string partial = "<?xml?>\n<library name=\"P\">\n<category name=\"C\">\n<file>\n";
    WriteBytes("partial.kvl", partial);
    const Outcome stopped = RunTool({"import", "--merge", chrome, "partial.kvl"});
    EXPECT_EQ(stopped.code, 1);
    EXPECT_NE(stopped.err.find("partial.kvl: reading stopped at line 4"), std::string::npos) << stopped.err;
    EXPECT_NE(stopped.err.find("; nothing added"), std::string::npos) << stopped.err;
    EXPECT_EQ(ReadBytes("partial.kvl"), partial);
}

// A library with the texts that each format has to take care of.
const json kAwkward = {
    {"name", "Ann's \"links\" & more"},
    {"categories",
     {{{"name", "A"},
       {"entries",
        {{{"name", "  two  spaces, \"quoted\" "},
          {"artist", "Ann, Bo"},
          {"description", "line\r\nbreak\ttab & <tag> \u00e9"},
          {"location", "https://x.example/?q=a&amp;b\"c<d>"},
          {"isUrl", true}},
         {{"name", "My file #1 \u00fc.pdf"}, {"location", "/home/ann/Docs and more"}, {"isUrl", false}},
         {{"name", "a.txt"}, {"location", "C:\\Docs\\"}, {"isUrl", false}}}}},
      {{"name", "A / B"}, {"entries", {{{"name", "In B"}, {"location", "https://b.example/"}, {"isUrl", true}}}}},
      {{"name", "X / Y"}, {"entries", {{{"name", "In Y"}, {"location", "https://y.example/"}, {"isUrl", true}}}}},
      {{"name", "Empty"}, {"entries", json::array()}}}}};

TEST_F(ImportTest, HtmlRoundTrip)
{
    ASSERT_EQ(RunTool({"write", "awkward.kvl"}, kAwkward.dump()).code, 0);
    const Outcome exported = RunTool({"export", "awkward.kvl", "--format", "html"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // rfind with position 0 only matches at the start, so this checks that the export begins with
    // the doctype line.
    EXPECT_EQ(exported.out.rfind("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n", 0), 0u);
    // "A / B" is a folder inside "A"; "X / Y" has no "X" to go into.
    EXPECT_NE(exported.out.find("<DT><H3>A</H3>\n    <DL><p>\n"), std::string::npos) << exported.out;
    EXPECT_NE(exported.out.find("        <DT><H3>B</H3>\n"), std::string::npos) << exported.out;
    EXPECT_NE(exported.out.find("    <DT><H3>X / Y</H3>\n"), std::string::npos) << exported.out;
    // The `--format=html` spelling together with -o must produce the same bytes as writing to
    // standard output.
    ASSERT_EQ(RunTool({"export", "awkward.kvl", "--format=html", "-o", "awkward.html"}).code, 0);
    EXPECT_EQ(ReadBytes("awkward.html"), exported.out);

    ASSERT_EQ(RunTool({"import", "awkward.html", "back.kvl"}).code, 0);
    const json back = Shown("back.kvl");
    EXPECT_EQ(back["name"], kAwkward["name"]);
    // The same hyperlinks in the same categories; files come back as their
    // file:// addresses, and authors are not part of the format.
    EXPECT_EQ(Outline(back),
              "A:   two  spaces, \"quoted\"  <https://x.example/?q=a&amp;b\"c<d>>"
              " \"line\r\nbreak\ttab & <tag> \u00e9\";"
              " My file #1 \u00fc.pdf <file:///home/ann/Docs%20and%20more/My%20file%20%231%20%C3%BC.pdf>;"
              " a.txt <file:///C:/Docs/a.txt>;\n"
              "A / B: In B <https://b.example/>;\n"
              "Empty:\n"
              "X / Y: In Y <https://y.example/>;\n");
}

// Rows of RFC 4180 CSV.
std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    // Starts with one row of one empty field. A CR LF outside quotes starts a new row, so a
    // well-formed file leaves a final row with just an empty field, which is checked and removed
    // at the end. For example, `"a,""b""",c` followed by CR LF reads as the fields `a,"b"` and
    // `c`: commas and doubled quotes inside quotes are text.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes, a doubled quote stands for one quote character. It is tested before the
        // plain toggle, which would otherwise end the quoted part.
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            rows.back().back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            rows.back().emplace_back();
        } else if (!quoted && c == '\r' && text.compare(i, 2, "\r\n") == 0) {
            rows.emplace_back(1);
            ++i;
        } else {
            rows.back().back() += c;
        }
    }
    EXPECT_EQ(rows.back(), std::vector<std::string>(1)) << "the last row ends with CR LF";
    rows.pop_back();
    return rows;
}

TEST_F(ImportTest, CsvRoundTrip)
{
    ASSERT_EQ(RunTool({"write", "awkward.kvl"}, kAwkward.dump()).code, 0);
    ASSERT_EQ(RunTool({"export", "awkward.kvl", "--format", "csv", "-o", "awkward.csv"}).code, 0);
    const std::string csv = ReadBytes("awkward.csv");
    // The export starts with the UTF-8 byte order mark, which is cut off before the rows are
    // parsed.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // Fields with spaces at their ends, commas, quotes or line breaks are quoted, and inner quotes
    // are doubled. The spaces and the CR LF stay inside the field as written.
    EXPECT_NE(csv.find("\"  two  spaces, \"\"quoted\"\" \",\"Ann, Bo\",\"line\r\nbreak\ttab"), std::string::npos)
        << csv;

    std::vector<std::vector<std::string>> expected = {
        {"category", "name", "authors", "description", "location", "kind"}};
    const json library = Shown("awkward.kvl");
    // The expected rows come from the library as read back, in its category and entry order, with
    // isUrl mapped to the kind column.
    for (const json& category : library["categories"])
        for (const json& entry : category["entries"])
            expected.push_back({category["name"], entry["name"], entry["artist"], entry["description"],
                                entry["location"], entry["isUrl"] ? "hyperlink" : "file"});
    EXPECT_EQ(CsvRows(csv.substr(3)), expected);
    // There is one header row and five entries. This guards against both sides being empty because
    // the library read back had no entries.
    EXPECT_EQ(expected.size(), 6u);
}

TEST_F(ImportTest, CsvKeepsFormulasFromSpreadsheets)
{
    // Text starting with '=', '+', '-', '@', a tab or a CR gets a leading apostrophe in the
    // default export. Text with '=' later on, text that already starts with an apostrophe, and
    // empty text are written as they are.
    struct Case {
        std::string text;  // an entry's authors and description
        std::string safe;  // as the default export writes it; --raw writes the text
    } const cases[] = {
        {"=HYPERLINK(\"http://x.example\",\"y\")", "'=HYPERLINK(\"http://x.example\",\"y\")"},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "'\r=1"},
        {"a=b+c", "a=b+c"},
        {"'=1", "'=1"},
        {"", ""},
    };
    json entries = json::array();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        entries.push_back({{"name", "e" + std::to_string(i)}, {"artist", cases[i].text},
                           {"description", cases[i].text}, {"location", "/x"}});
    // The other columns too.
    const json categories = {{{"name", "=cat"}, {"entries", {{{"name", "+name"}, {"location", "-loc"}}}}},
                             {{"name", "Texts"}, {"entries", entries}}};
    ASSERT_EQ(RunTool({"write", "formulas.kvl"}, json({{"name", "F"}, {"categories", categories}}).dump()).code, 0);
    for (const bool raw : {false, true}) {
        SCOPED_TRACE(raw ? "--raw" : "safe");
        std::vector<std::string> args = {"export", "formulas.kvl", "--format", "csv"};
        if (raw)
            args.push_back("--raw");
        const Outcome exported = RunTool(args);
        ASSERT_EQ(exported.code, 0) << exported.err;
        // The rows are keyed by the name column as exported. In the default mode the "+name" entry
        // is therefore found under "'+name".
        std::map<std::string, std::vector<std::string>> rows;  // by the entry's name as written
        for (const std::vector<std::string>& row : CsvRows(exported.out.substr(3)))
            rows[row.at(1)] = row;
        EXPECT_EQ(rows[raw ? "+name" : "'+name"],
                  raw ? std::vector<std::string>({"=cat", "+name", "", "", "-loc", "file"})
                      : std::vector<std::string>({"'=cat", "'+name", "", "", "'-loc", "file"}));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].text);
            const std::string name = "e" + std::to_string(i);
            const std::string& field = raw ? cases[i].text : cases[i].safe;
            EXPECT_EQ(rows[name], std::vector<std::string>({"Texts", name, field, field, "/x", "file"}));
        }
    }
    // --raw only applies to CSV. With HTML it is a usage error with exit code 2.
    const Outcome html = RunTool({"export", "formulas.kvl", "--format", "html", "--raw"});
    EXPECT_EQ(html.code, 2);
    EXPECT_NE(html.err.find("--raw is for --format csv"), std::string::npos) << html.err;
}

TEST_F(ImportTest, JsonRoundTrip)
{
    ASSERT_EQ(RunTool({"write", "awkward.kvl"}, kAwkward.dump()).code, 0);
    ASSERT_EQ(RunTool({"export", "awkward.kvl", "--format", "json", "-o", "awkward.json"}).code, 0);
    // The JSON export must be the same bytes as `show --json`.
    EXPECT_EQ(ReadBytes("awkward.json"), RunTool({"show", "--json", "awkward.kvl"}).out);
    const json exported = json::parse(ReadBytes("awkward.json"));
    // Writing the exported "library" member again must give exactly the original file, so nothing
    // is lost or reordered on the way.
    ASSERT_EQ(RunTool({"write", "again.kvl"}, exported["library"].dump()).code, 0);
    EXPECT_EQ(ReadBytes("again.kvl"), ReadBytes("awkward.kvl"));
}

// The JSON writer quotes a library's texts itself, straight from UTF-16: each
// must come out byte for byte as nlohmann quotes the text's UTF-8.
TEST(LibraryJson, TextsQuotedAsNlohmannQuotes)
{
    // Covers the empty string, quote and backslash (nlohmann leaves '/' alone), a NUL inside the
    // text (its length of 10 is given so the string does not end there), control characters and
    // DEL, BMP and astral characters, lone and swapped surrogates, and a high surrogate at the
    // very end.
    const std::u16string texts[] = {
        u"plain words",
        u"",
        u"\"quoted\", back\\slash and /slash",
        std::u16string(u"nul\0inside", 10),
        u"\x01\x07\b\t\n\x0B\f\r\x1B\x1F \x7F",
        u"caf\u00e9 \u4e2d \U0001F600 \U0010FFFF",
        u"lone \xD800 high, lone \xDC00 low, swapped \xDC00\xD800",
        u"ends high \xD83D",
    };
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(kvl::TextToUtf8(text));
        kvl::Library library;
        library.name = u"Library";
        auto* category = new kvl::Category;
        category->name = text;
        library.categories.InsertSorted(category);
        auto* entry = new kvl::FileEntry;
        entry->name = entry->artist = entry->description = entry->location = text;
        category->entries.InsertSorted(entry);
        std::ostringstream out;
        kvl::cli::WriteOpenedJson(out, true, "", library);

        // The category's name, then the entry's four texts.
        const std::string quoted = ": " + json(kvl::TextToUtf8(text)).dump() + ",\n";
        std::size_t found = 0;
        // Searching again from at + 1 counts every occurrence. Exactly 5 means each field was
        // quoted just as nlohmann quotes the UTF-8 form.
        for (std::size_t at = out.str().find(quoted); at != std::string::npos; at = out.str().find(quoted, at + 1))
            ++found;
        EXPECT_EQ(found, 5u) << out.str();
        // Parsing the whole output checks that the document is valid JSON and that the name reads
        // back as the UTF-8 form of the text.
        EXPECT_EQ(json::parse(out.str())["library"]["categories"][0]["entries"][0]["name"], kvl::TextToUtf8(text));
    }
}

TEST_F(ImportTest, CommandErrors)
{
    WriteBytes("header.kvl", "<?xml?>\n<libary name=\"x\">\n");
    WriteBytes("body.kvl", "<?xml?>\n<library name=\"L\">\n<category name=\"C\">\n<file>\n");
    ASSERT_EQ(RunTool({"write", "good.kvl"}, kAwkward.dump()).code, 0);
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"import", "missing.html", "out.kvl"}, 2, "karvello-cli: missing.html: cannot open \"missing.html\": No such file"},
        {{"import", "x.html"}, 2, "usage: karvello-cli import BOOKMARKS OUT [--merge]"},
        {{"import", "--json", "x.html", "out.kvl"}, 2, "unknown option '--json' for import"},
        {{"export", "good.kvl"}, 2, "usage: karvello-cli export FILE --format html|csv|json [-o OUT]"},
        {{"export", "good.kvl", "--format", "xml"}, 2, "unknown format 'xml' (html, csv or json)"},
        {{"export", "good.kvl", "--format"}, 2, "option '--format' needs a value"},
        {{"export", "good.kvl", "--merge", "--format", "csv"}, 2, "unknown option '--merge' for export"},
        {{"export", "missing.kvl", "--format", "csv"}, 2, "missing.kvl: cannot open"},
        {{"export", "header.kvl", "--format", "csv", "-o", "out.csv"}, 1, "header.kvl: not opened at line 2"},
        {{"export", "good.kvl", "--format", "html", "-o", "no/such/folder/out.html"}, 2, "no/such/folder/out.html"},
        {{"export", "good.kvl", "--format", "json", "-o", "./good.kvl"}, 2,
         "karvello-cli: ./good.kvl: is the library itself; export it to another file"},
    };
    // Every case fails with the expected code, prints nothing to standard output, and has the
    // expected text somewhere in its error.
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandLine(c.args));
        const Outcome outcome = RunTool(c.args);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    }
    // None of the refused commands created the files they were given.
    EXPECT_FALSE(fs::exists("out.kvl"));
    EXPECT_FALSE(fs::exists("out.csv"));
    // The refused export "to ./good.kvl" left the library intact: it still passes check.
    EXPECT_EQ(RunTool({"check", "good.kvl"}).code, 0);

    // What a partial reading kept is exported, and the stop is told.
    const Outcome partial = RunTool({"export", "body.kvl", "--format", "csv"});
    EXPECT_EQ(partial.code, 1);
    EXPECT_EQ(partial.out, "\xEF\xBB\xBF" "category,name,authors,description,location,kind\r\n");
    EXPECT_NE(partial.err.find("body.kvl: reading stopped at line 4"), std::string::npos) << partial.err;
    EXPECT_NE(partial.err.find("exported the library \"L\" with 1 category and 0 entries"), std::string::npos)
        << partial.err;
}

} // namespace
