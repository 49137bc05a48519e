// Finding moved files again: the bounded search of a folder, and choices that carry
// over to the entries that shared a folder.
#include "model/Relink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kvl {
namespace {

namespace fs = std::filesystem;

// A folder as the system writes it (backslashes on Windows).
Text T(fs::path path)
{
    return TextFromUtf8(path.make_preferred().u8string());
}

class RelinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path()
                 / ("karvello-relink-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    void Make(const fs::path& relative)
    {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative) << "x";
    }

    fs::path m_root;
};

TEST_F(RelinkTest, SearchIsBoundedAndFollowsNoFolderLinks)
{
    Make("a/x.pdf");
    Make("a/b/c/x.pdf");
    Make("a/y.pdf");
    fs::create_directories(m_root / "a/x.pdf.d");  // a folder of a wanted name is no file
    std::error_code error;
    fs::create_directory_symlink(m_root / "a", m_root / "a/b/loop", error);  // a loop, where links can be made

    FoundFiles found = FindFilesByName(T(m_root), {u"x.pdf", u"x.pdf.d", u"z.pdf"}, FileSearchLimits());
    EXPECT_TRUE(found.complete);
    ASSERT_EQ(found.folders.size(), 1u);
    std::vector<Text> folders = found.folders[u"x.pdf"];
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<Text>{T(m_root / "a"), T(m_root / "a/b/c")}));

    FileSearchLimits shallow;
    shallow.maxDepth = 1;  // a and a/b are searched, a/b/c is not
    found = FindFilesByName(T(m_root), {u"x.pdf"}, shallow);
    EXPECT_FALSE(found.complete);
    EXPECT_EQ(found.folders[u"x.pdf"], std::vector<Text>{T(m_root / "a")});

    FileSearchLimits few;
    few.maxEntries = 2;
    EXPECT_FALSE(FindFilesByName(T(m_root), {u"x.pdf"}, few).complete);

    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(FindFilesByName(T(m_root), {u"x.pdf"}, FileSearchLimits(), &cancelled).complete);
    EXPECT_FALSE(found.error);

    // A folder that is not there is an error, not a search that found nothing.
    for (const fs::path& folder : {m_root / "gone", m_root / "a/y.pdf"}) {
        found = FindFilesByName(T(folder), {u"x.pdf"}, FileSearchLimits());
        EXPECT_TRUE(found.error) << folder;
        EXPECT_FALSE(found.complete) << folder;
    }
}

// old/lib/papers moved to new/lib/papers (so old moved to new): a.pdf is found
// there only, b.pdf there and in spare; c.pdf lived in a subfolder, found there and
// in spare/2019; d.pdf, elsewhere in the moved tree, was not reached by the search
// but is there; e.pdf is not found at all.
TEST_F(RelinkTest, ChoicesCarryOverToTheCorrespondingPlace)
{
    for (const char* file : {"new/lib/papers/a.pdf", "new/lib/papers/b.pdf", "spare/b.pdf",
                             "new/lib/papers/2019/c.pdf", "spare/2019/c.pdf", "new/music/d.pdf"})
        Make(file);
    const fs::path old = m_root / "old/lib/papers";
    const std::vector<RelinkChoice> missing = {
        {u"a.pdf", T(old), {}, -1},       {u"b.pdf", T(old), {}, -1},
        {u"c.pdf", T(old / "2019"), {}, -1}, {u"d.pdf", T(m_root / "old/music"), {}, -1},
        {u"e.pdf", T(old), {}, -1},
    };
    FoundFiles found = FindFilesByName(T(m_root / "new/lib"), {u"a.pdf", u"b.pdf", u"c.pdf", u"d.pdf", u"e.pdf"},
                                       FileSearchLimits());
    const FoundFiles spare = FindFilesByName(T(m_root / "spare"), {u"b.pdf", u"c.pdf"}, FileSearchLimits());
    for (const auto& [name, folders] : spare.folders)
        found.folders[name].insert(found.folders[name].end(), folders.begin(), folders.end());

    std::vector<RelinkChoice> choices = ProposeRelinks(missing, found);
    auto chosen = [&choices](std::size_t i) {
        return choices[i].chosen < 0 ? Text(u"-") : choices[i].candidates[choices[i].chosen];
    };
    EXPECT_EQ(chosen(0), T(m_root / "new/lib/papers"));
    EXPECT_EQ(chosen(1), T(m_root / "new/lib/papers"));       // followed a.pdf
    EXPECT_EQ(chosen(2), T(m_root / "new/lib/papers/2019"));  // below the moved folder
    EXPECT_EQ(chosen(3), T(m_root / "new/music"));            // there, though not searched
    EXPECT_EQ(chosen(4), u"-");

    // Choosing the spare b.pdf carries that move over to the entries that shared its folder.
    choices[1].chosen = 1;
    ASSERT_EQ(choices[1].candidates[1], T(m_root / "spare"));
    FollowChoice(choices, 1);
    EXPECT_EQ(chosen(0), T(m_root / "new/lib/papers"));  // a.pdf is not in spare: stays
    EXPECT_EQ(chosen(2), T(m_root / "spare/2019"));
}

} // namespace
} // namespace kvl
