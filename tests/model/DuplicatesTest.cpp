// Duplicates: which hyperlinks and files are the same, groups across categories,
// folding, and comparing contents (reading only files whose sizes collide).
#include "LibraryDump.h"

#include "model/DuplicateFolding.h"
#include "model/Duplicates.h"
#include "model/EntryIdentity.h"
#include "support/ProcessFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kvl {
namespace {

namespace fs = std::filesystem;

// One entry to make: category is looked up by name and made on first use, isUrl sets whether it is
// a hyperlink or a file entry, and artist and description default to empty.
struct Made {
    const char* category;
    const char* name;
    const char* location;
    bool isUrl;
    const char* artist = "";
    const char* description = "";
};

// A library of the entries, made one after the other (categories made as needed).
void Fill(Library& library, const std::vector<Made>& entries)
{
    // The name "L" is what test::Dump prints first in the folding test.
    library.name = TextFromUtf8("L");
    for (const Made& made : entries) {
        // An existing category is reused, so entries of the same category share one Category.
        Category* category = library.categories.FindByName(TextFromUtf8(made.category));
        if (!category) {
            category = new Category;
            category->name = TextFromUtf8(made.category);
            library.categories.InsertSorted(category);
        }
        auto* entry = new FileEntry;
        entry->name = TextFromUtf8(made.name);
        entry->location = TextFromUtf8(made.location);
        entry->isUrl = made.isUrl;
        entry->artist = TextFromUtf8(made.artist);
        entry->description = TextFromUtf8(made.description);
        // Entries go in sorted by name and categories are inserted sorted, so the order of the
        // list passed to Fill does not decide the order in the library.
        category->entries.InsertSorted(entry);
    }
}

// "Category/name" of each entry of each group, groups apart by " | ".
std::string Shown(const DuplicateReport& report)
{
    std::string shown;
    for (const DuplicateGroup& group : report.groups) {
        if (!shown.empty())
            shown += " | ";
        for (const DuplicateEntry& e : group.entries) {
            // Comparing addresses with the first entry puts a space between entries but none
            // before the first one.
            if (&e != &group.entries[0])
                shown += ' ';
            shown += TextToUtf8(e.category->name);
            shown += '/';
            shown += TextToUtf8(e.entry->name);
        }
    }
    return shown;
}

TEST(Duplicates, LinksAreTheSameAfterNormalising)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"http://example.org/a", "http://example.org/a", true},
        {"HTTP://Example.ORG/a", "http://example.org/a", true},
        {"https://example.org/a", "http://example.org/a", true},
        {"https://www.example.org/a", "http://example.org/a", true},
        {"www.example.org/a", "https://example.org/a", true},
        {"example.org/a", "http://example.org/a", true},
        {"http://example.org:80/a", "http://example.org/a", true},
        {"https://example.org:443/a", "http://example.org/a", true},
        {"ftp://example.org:21/f", "ftp://example.org/f", true},
        {"http://example.org:8080/a", "http://example.org/a", false},
        {"http://example.org:443/a", "http://example.org/a", false},
        {"http://example.org/a/", "http://example.org/a", true},
        {"http://example.org/", "http://example.org", true},
        {"http://example.org/a/?q=1", "http://example.org/a?q=1", true},
        {"http://example.org/a//", "http://example.org/a", false},
        {"http://example.org/a#part", "http://example.org/a", true},
        {"http://example.org/a?utm_source=x&utm_medium=y", "http://example.org/a", true},
        {"http://example.org/a?id=3&fbclid=Zx&gclid=Q", "http://example.org/a?id=3", true},
        {"http://example.org/a?UTM_Campaign=x&id=3", "http://example.org/a?id=3", true},
        {"http://example.org/a?id=3&utm_source=x&page=2", "http://example.org/a?id=3&page=2", true},
        {"http://example.org/A", "http://example.org/a", false},
        {"http://example.org/a?id=3", "http://example.org/a?id=4", false},
        {"http://example.org/a?id=3&page=2", "http://example.org/a?page=2&id=3", false},
        {"http://example.org/a?fbclidx=1", "http://example.org/a", false},
        {"http://shop.example.org/a", "http://example.org/a", false},
        {"http://www2.example.org/a", "http://example.org/a", false},
        {"http://user@example.org/a", "http://example.org/a", false},
        {"http://[::1]:80/a", "http://[::1]/a", true},
        {"ftp://example.org/f", "http://example.org/f", false},
        {"mailto:Ann@Example.org", "MAILTO:Ann@Example.org", true},
        {"mailto:ann@example.org", "mailto:Ann@Example.org", false},
        {"  http://example.org/a  ", "http://example.org/a", true},
        {"http://example.org/a b", "http://example.org/a%20b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const std::string a = SameLinkKey(TextFromUtf8(c.a)), b = SameLinkKey(TextFromUtf8(c.b));
        // Each address in the table has some text, so each gets a non-empty key.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a == b, c.same) << a << " / " << b;
    }
    // Blanks alone give an empty key. The grouping test shows that entries with such locations
    // form no group.
    EXPECT_EQ(SameLinkKey(u"  "), "");
}

TEST(Duplicates, FilesAreTheSameWhereTheyJoinToOnePath)
{
    struct Case {
        const char* locationA;
        const char* nameA;
        const char* locationB;
        const char* nameB;
        bool same;
        bool sameOnWindows;  // where case does not tell files apart
    };
    // One trailing separator on the location makes no difference, but two do. A subfolder may sit
    // in the name or in the location. Case keeps paths apart except on Windows.
    const Case cases[] = {
        {"/home/ann/papers", "a.pdf", "/home/ann/papers", "a.pdf", true, true},
        {"/home/ann/papers/", "a.pdf", "/home/ann/papers", "a.pdf", true, true},  // picked alone, picked with others
        {"/home/ann/papers//", "a.pdf", "/home/ann/papers", "a.pdf", false, false},
        {"/home/ann/papers", "b.pdf", "/home/ann/papers", "a.pdf", false, false},
        {"/home/ann", "papers/a.pdf", "/home/ann/papers", "a.pdf", true, true},  // joined as opening joins them
        {"/home/ann/Papers", "a.pdf", "/home/ann/papers", "a.pdf", false, true},
        {"/home/ann/papers", "A.pdf", "/home/ann/papers", "a.pdf", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locationA) + " " + c.nameA + " / " + c.locationB + " " + c.nameB);
        FileEntry a, b;
        a.location = TextFromUtf8(c.locationA);
        a.name = TextFromUtf8(c.nameA);
        b.location = TextFromUtf8(c.locationB);
        b.name = TextFromUtf8(c.nameB);
#ifdef _WIN32
        const bool same = c.sameOnWindows;
#else
        const bool same = c.same;
#endif
        // keyB starts with other text, so equal keys show that SameFileKey replaces what the
        // out-parameter held rather than appending to it.
        Text keyA, keyB = u"left from before";
        SameFileKey(a, keyA);
        SameFileKey(b, keyB);
        EXPECT_EQ(keyA == keyB, same);
    }
}

TEST(Duplicates, GroupsAcrossCategoriesInTheLibrarysOrder)
{
    Library library;
    // Expected: Tune and Song match as links, Papers/a.pdf and Inbox/a.pdf are the same file
    // ("/p/" and "/p"), Pie is another file, Paper is a hyperlink and never a file, and the two
    // blank links form no group.
    Fill(library, {{"Recipes", "Tune", "http://example.org/song", true},
                   {"Music", "Song", "https://www.example.org/song/", true},
                   {"Music", "Another", "http://example.org/other", true},
                   {"Papers", "a.pdf", "/p/", false},
                   {"Recipes", "Pie", "/p", false},  // another name: another file
                   {"Music", "Paper", "/p/q", true},  // a hyperlink is never a file entry
                   {"Inbox", "a.pdf", "/p", false},
                   {"Inbox", "Empty", "", true},
                   {"Music", "Empty", " ", true}});
    const DuplicateReport all = FindDuplicates(library);
    // Groups follow the sorted library: the file group starts at Inbox and comes before the link
    // group, which starts at Music. Within a group, entries follow category order.
    EXPECT_EQ(Shown(all), "Inbox/a.pdf Papers/a.pdf | Music/Song Recipes/Tune");
#ifdef _WIN32
    // On Windows the key is upper case with backslashes; elsewhere it keeps the joined path as
    // written.
    EXPECT_EQ(all.groups[0].key, "file:\\P\\A.PDF");
#else
    EXPECT_EQ(all.groups[0].key, "file:/p/a.pdf");
#endif
    EXPECT_EQ(all.groups[1].key, "link:http://example.org/song");
    // With no choice made, the first entry of a group is the one kept.
    EXPECT_EQ(all.groups[1].kept, 0u);

    const std::unordered_set<std::string> notDuplicates = {"link:http://example.org/song"};
    DuplicateOptions options;
    options.notDuplicates = &notDuplicates;
    // A group whose key is in notDuplicates is left out of the report. The file group still shows.
    EXPECT_EQ(Shown(FindDuplicates(library, options)), "Inbox/a.pdf Papers/a.pdf");
}

TEST(Duplicates, OtherCategoriesHoldingWhatWasAdded)
{
    Library library;
    Fill(library, {{"Music", "Song", "http://example.org/song", true},
                   {"Music", "a.pdf", "/p", false},
                   {"Music", "Empty", "", true},
                   {"Recipes", "Tune", "https://example.org/song/", true},
                   {"Recipes", "Tune again", "example.org/song", true},
                   {"Video", "Clip", "http://www.example.org/song", true},
                   {"Video", "Quiet", " ", true},
                   {"Video", "b.pdf", "/p", false}});
    Category* music = library.categories.FindByName(u"Music");
    std::vector<const FileEntry*> added;
    // The added entries are Music's entries in sorted order: Empty, Song, a.pdf.
    for (const FileEntry* entry = music->entries.head; entry; entry = entry->next)
        added.push_back(entry);
    const auto holding = OtherCategoriesHolding(library, music, added);
    // One list comes back for each added entry, in the same order as added.
    ASSERT_EQ(holding.size(), 3u);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < added.size(); ++i) {
        std::string names = TextToUtf8(added[i]->name) + ":";
        for (const Category* category : holding[i])
            names += " " + TextToUtf8(category->name);
        shown.push_back(names);
    }
    // Recipes is listed once for Song although two of its entries match. Empty matches nothing
    // because blank links form no group. a.pdf matches nothing because Video's entry at "/p" is
    // b.pdf, another file.
    EXPECT_EQ(shown, (std::vector<std::string>{"Empty:", "Song: Recipes Video", "a.pdf:"}));
}

TEST(Duplicates, FoldingJoinsTextsOnceIntoTheKeptEntry)
{
    Library library;
    Fill(library, {{"Music", "Song", "http://example.org/song", true, "Ann", "Live; remastered"},
                   {"Music", "Zebra", "http://example.org/zebra", true},
                   {"Recipes", "Song", "https://example.org/song", true, "Ann; Bo", "remastered"},
                   {"Video", "Clip", "http://www.example.org/song#t=1", true, "", "Clip of it"},
                   {"Video", "Other", "http://example.org/other", true, "Cy"}});
    DuplicateReport report = FindDuplicates(library);
    ASSERT_EQ(report.groups.size(), 1u);
    // The group's entries are Music/Song, Recipes/Song and Video/Clip in that order, so index 1 is
    // Recipes/Song.
    report.groups[0].kept = 1;  // Recipes/Song
    LibraryFoldEdits edits;
    FoldGroup(report.groups[0], edits);
    // The other entries are removed from their categories, and the kept entry keeps its own
    // location. Its authors "Ann; Bo" absorb "Ann" without repeating it. The descriptions join as
    // the kept "remastered" followed by the new parts "Live" and "Clip of it", each appearing
    // once.
    EXPECT_EQ(test::Dump(library),
              "L: Music(url:Zebra///http://example.org/zebra) "
              "Recipes(url:Song/Ann; Bo/remastered; Live; Clip of it/https://example.org/song) "
              "Video(url:Other/Cy//http://example.org/other)");
    EXPECT_EQ(test::LinkErrors(library), "");

    struct Case {
        const char* kept;
        std::vector<std::u16string_view> others;
        const char* folded;
    };
    // Texts split at "; ". Each part is added once, with exact case, so "ann" stays beside "Ann".
    // Empty parts are skipped, and the kept parts come first. "Ann;Bo" has no space after the
    // semicolon, so it stays one part and "Bo" is added.
    const Case cases[] = {
        {"Ann", {u"Ann", u"ann"}, "Ann; ann"},
        {"", {u"", u"Bo", u"Bo"}, "Bo"},
        {"Ann; Bo", {u"Bo; Cy", u"Cy; Ann"}, "Ann; Bo; Cy"},
        {"Ann;Bo", {u"Bo"}, "Ann;Bo; Bo"},
        {"", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToUtf8(FoldedText(TextFromUtf8(c.kept), c.others)), c.folded);
}

TEST(Duplicates, FoldingTwinsOfOneCategoryLeavesOne)
{
    Library library;
    // The first three entries are one file, since "/p/" joins like "/p". b.pdf is another file.
    Fill(library, {{"Papers", "a.pdf", "/p", false, "Ann"},
                   {"Papers", "a.pdf", "/p", false, "Bo"},
                   {"Papers", "a.pdf", "/p/", false, "Cy"},
                   {"Papers", "b.pdf", "/p", false}});
    const DuplicateReport report = FindDuplicates(library);
    ASSERT_EQ(report.groups.size(), 1u);
    ASSERT_EQ(report.groups[0].entries.size(), 3u);
    const Text keptAuthor = report.groups[0].entries[0].entry->artist;
    LibraryFoldEdits edits;
    FoldGroup(report.groups[0], edits);
    const FileEntry* head = library.categories.head->entries.head;
    ASSERT_EQ(library.categories.head->entries.Count(), 2u);
    EXPECT_EQ(TextToUtf8(head->name), "a.pdf");
    // The kept entry's author comes first. The total length shows that all three authors, each
    // once, were joined with "; ".
    EXPECT_EQ(head->artist.view().substr(0, keptAuthor.size()), keptAuthor);
    EXPECT_EQ(head->artist.size(), std::u16string_view(u"Ann; Bo; Cy").size());
    EXPECT_EQ(test::LinkErrors(library), "");
}

#ifndef _WIN32
// The effective user is another while it lives, when the tests run as root (whom
// permissions do not stop from reading).
class NotRoot {
public:
    // When the effective user is root, it is switched to 65534 for the object's lifetime, and the
    // constructor expects that switch to succeed.
    NotRoot() : m_wasRoot(geteuid() == 0) { EXPECT_TRUE(!m_wasRoot || seteuid(65534) == 0); }
    ~NotRoot()
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    // Copying is deleted, so only one object restores root.
    NotRoot(const NotRoot&) = delete;
    NotRoot& operator=(const NotRoot&) = delete;

private:
    bool m_wasRoot;
};

TEST(Duplicates, ContentsAreReadOnlyWhereSizesCollide)
{
    const fs::path dir = ProcessFolder("karvello-duplicates-contents");
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The folder stays open to every user, so the switched user can still reach the readable files
    // in it.
    fs::permissions(dir, fs::perms::all);
    const auto write = [&](const char* name, const std::string& bytes) { std::ofstream(dir / name) << bytes; };
    write("one.txt", "same bytes");
    write("two.txt", "same bytes");
    // Sizes: "same bytes" and "some bytes" have 10 bytes each, "same bytes!!!" has 13 (alone), the
    // two "same bytes, too" files have 15, and the empty files have 0.
    write("other.txt", "some bytes");      // the same size, other bytes
    write("secret.txt", "same bytes!!!");   // a size of its own
    write("locked.txt", "same bytes, too");
    write("locked2.txt", "same bytes, tOo");  // collides with locked.txt in size
    write("empty1.txt", "");
    write("empty2.txt", "");
    // Only secret.txt and locked.txt lose all permissions. secret.txt's size is unique, so it must
    // never be opened.
    fs::permissions(dir / "secret.txt", fs::perms::none);
    fs::permissions(dir / "locked.txt", fs::perms::none);

    Library library;
    const std::string folder = dir.string();
    Fill(library, {{"A", "one.txt", folder.c_str(), false},
                   {"A", "secret.txt", folder.c_str(), false},
                   {"B", "two.txt", (folder + "/").c_str(), false},
                   {"B", "other.txt", folder.c_str(), false},
                   {"C", "one.txt", folder.c_str(), false},
                   {"C", "locked.txt", folder.c_str(), false},
                   {"C", "locked2.txt", folder.c_str(), false},
                   {"C", "missing.txt", folder.c_str(), false},
                   {"C", "empty1.txt", folder.c_str(), false},
                   {"C", "empty2.txt", folder.c_str(), false},
                   {"D", "two.txt", "http://example.org", true}});
    DuplicateOptions options;
    options.compareContents = true;
    DuplicateReport report;
    {
        // The user is switched only around FindDuplicates and is root again before the folder is
        // removed.
        const NotRoot notRoot;
        report = FindDuplicates(library, options);
    }
    // two.txt's location ends in "/" but it matches one.txt by contents. other.txt has the same
    // size but other bytes. The empty files, missing.txt and the hyperlink D/two.txt join no
    // group.
    EXPECT_EQ(Shown(report), "A/one.txt B/two.txt C/one.txt");
    // 10 in the key is the byte size of "same bytes".
    EXPECT_EQ(report.groups[0].key.rfind("contents:10:", 0), 0u) << report.groups[0].key;
    // The file of a size of its own was never read; the one whose size collides was.
    ASSERT_EQ(report.uncompared.size(), 1u);
    // Only locked.txt is reported, failing at opening with EACCES. secret.txt was never opened,
    // and missing.txt is not reported.
    EXPECT_EQ(report.uncompared[0].path, dir / "locked.txt");
    EXPECT_EQ(report.uncompared[0].step, UnreadStep::Open);
    EXPECT_EQ(report.uncompared[0].systemError, std::generic_category().message(EACCES));

    // Not duplicates by contents: the entries of one file still are.
    const std::unordered_set<std::string> notDuplicates = {report.groups[0].key};
    options.notDuplicates = &notDuplicates;
    // With the contents group marked as not duplicates, A/one.txt and C/one.txt still match
    // because they are the same path.
    EXPECT_EQ(Shown(FindDuplicates(library, options)), "A/one.txt C/one.txt");
    // Without comparing contents, only the path match remains.
    EXPECT_EQ(Shown(FindDuplicates(library)), "A/one.txt C/one.txt");
    fs::remove_all(dir);
}
#endif

} // namespace
} // namespace kvl
