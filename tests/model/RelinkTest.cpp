// Finding moved files again: the bounded search of a folder, and choices that carry
// over to the entries that shared a folder.
#include "model/Relink.h"
#include "support/ProcessFolder.h"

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
        m_root = ProcessFolder("karvello-relink-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        {u"a.pdf", T(old)},           {u"b.pdf", T(old)}, {u"c.pdf", T(old / "2019")},
        {u"d.pdf", T(m_root / "old/music")}, {u"e.pdf", T(old)},
    };
    FoundFiles found = FindFilesByName(T(m_root / "new/lib"), {u"a.pdf", u"b.pdf", u"c.pdf", u"d.pdf", u"e.pdf"},
                                       FileSearchLimits());
    const FoundFiles spare = FindFilesByName(T(m_root / "spare"), {u"b.pdf", u"c.pdf"}, FileSearchLimits());
    for (const auto& [name, folders] : spare.folders)
        found.folders[name].insert(found.folders[name].end(), folders.begin(), folders.end());

    RelinkProposal choices = ProposeRelinks(missing, std::make_shared<FoundFiles>(std::move(found)));
    auto chosen = [&choices](std::size_t i) {
        return choices[i].chosen < 0 ? Text(u"-") : choices[i].Candidate(choices[i].chosen);
    };
    EXPECT_EQ(chosen(0), T(m_root / "new/lib/papers"));
    EXPECT_EQ(chosen(1), T(m_root / "new/lib/papers"));       // followed a.pdf
    EXPECT_EQ(chosen(2), T(m_root / "new/lib/papers/2019"));  // below the moved folder
    EXPECT_EQ(chosen(3), T(m_root / "new/music"));            // there, though not searched
    EXPECT_EQ(chosen(4), u"-");

    // Choosing the spare b.pdf carries that move over to the entries that shared its folder.
    ASSERT_EQ(choices[1].Candidate(1), T(m_root / "spare"));
    EXPECT_EQ(choices.Choose(1, 1), std::vector<std::size_t>({1, 2}));
    EXPECT_EQ(chosen(0), T(m_root / "new/lib/papers"));  // a.pdf is not in spare: stays
    EXPECT_EQ(chosen(2), T(m_root / "spare/2019"));
}

// However many entries have one name, they share the one list of folders found for
// it; a choice among very many places carries over as one among few does.
TEST_F(RelinkTest, EntriesOfOneNameShareWhatWasFound)
{
    auto found = std::make_shared<FoundFiles>();
    std::vector<Text>& folders = found->folders[u"index.html"];
    std::vector<RelinkChoice> missing;
    for (int i = 0; i < 1000; ++i) {
        const std::string site = "site" + std::to_string(i);
        folders.push_back(T(m_root / "new/www" / site));
        if (i < 40)
            missing.emplace_back(u"index.html", T(m_root / "old/www" / site));
    }
    std::size_t done = 0;
    RelinkProposal choices
        = ProposeRelinks(missing, found, [&done](std::size_t rows, std::size_t) { done = rows; });
    EXPECT_EQ(done, missing.size());
    ASSERT_EQ(choices.size(), missing.size());
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i].found, &folders);  // the same list, not a copy
        EXPECT_EQ(choices[i].CandidateCount(), folders.size());
        EXPECT_EQ(choices[i].chosen, -1);
    }

    // site7 found in new/www/site7: the others moved alike.
    EXPECT_EQ(choices.Choose(7, 7).size(), missing.size());
    for (std::size_t i = 0; i < choices.size(); ++i)
        EXPECT_EQ(choices[i].Candidate(choices[i].chosen), folders[i]);
}

} // namespace
} // namespace kvl
