/*
 * Tests for finding entries by typed text. A FindQuery built from the typed text matches an entry
 * when each of its words lies inside one of the entry's name, authors, description or location,
 * with case and accents folded away by Folded. ContainsFolded, given a folded word and its
 * AnchorOf, is checked at every position and length against a plain find in the folded text.
 * FindEntries searches a whole library in list order. Narrows tells when a query typed on from an
 * earlier one can be answered from the earlier results, and FindAmong filters those results.
 */
#include "model/EntryFinder.h"
#include "model/TextFolding.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvl {
namespace {

FileEntry MakeEntry(const Text& name, const Text& artist = u"", const Text& description = u"",
                    const Text& location = u"")
{
    // Fields that are not given are left empty.
    FileEntry entry;
    entry.name = name;
    entry.artist = artist;
    entry.description = description;
    entry.location = location;
    return entry;
}

TEST(EntryFinder, MatchesEveryWordInAnyFieldCaseAndAccentsAside)
{
    struct Case {
        const char* what;
        Text typed;
        bool found;
    };
    // Name, authors, description, location.
    const FileEntry entry = MakeEntry(u"Crème Brûlée RECIPE", u"Zoë Ångström", u"Notes from the café",
                                      u"/home/ann/Kochbücher");
    // Each word must lie within one field and within one stretch of the text. Blanks around and
    // between words are ignored. A query with no word finds nothing.
    const Case cases[] = {
        {"a word of the name", u"recipe", true},
        {"case aside", u"RECIPE", true},
        {"within a word", u"ecip", true},
        {"accents aside in the text", u"creme brulee", true},
        {"accents aside in the query", u"Crême", true},
        {"the authors", u"angstrom", true},
        {"the description", u"CAFE", true},
        {"the location", u"kochbucher", true},
        {"words in different fields", u"zoe cafe home", true},
        {"words in any order", u"recipe creme", true},
        {"blanks around and between", u"  recipe \t  zoe ", true},
        {"one word missing", u"recipe pudding", false},
        {"across fields is not one word", u"recipezoe", false},
        {"across words is not one word", u"cremebrulee", false},
        {"a phrase is two words", u"from the", true},
        {"no word", u"   ", false},
        {"nothing typed", u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindQuery(c.typed).Matches(entry), c.found);
    }
}

TEST(EntryFinder, FoldsScriptsMarksAndLongTexts)
{
    struct Case {
        const char* what;
        Text text;
        Text typed;
        bool found;
    };
    // Folding maps full-width Latin to ASCII and Greek final sigma to sigma, and leaves ß, digits,
    // signs and CJK as they are.
    const Case cases[] = {
        {"a combining mark in the text", u"cafe\u0301 noir", u"café", true},
        {"a combining mark in the query", u"café", u"cafe\u0301", true},
        {"Latin Extended-A", u"Łódź Œuvre Şişli", u"lodz œuvre sisli", true},
        {"Romanian comma below", u"Țară și", u"tara si", true},
        {"Greek case and tonos", u"ΆΘΗΝΑ", u"αθηνα", true},
        {"Greek final sigma", u"λόγος", u"ΛΟΓΟΣ", true},
        {"Cyrillic case and yo", u"Ёлка", u"елка", true},
        {"full-width Latin", u"ＫＡＲＶＥＬＬＯ", u"karvello", true},
        {"German sharp s is its own letter", u"Straße", u"strasse", false},
        {"digits and signs as they are", u"v2.0-final", u"2.0-F", true},
        {"CJK as it is", u"日本語の本", u"本語", true},
        // Long enough for the block search, with the word across a block's end.
        {"far into a long text", Text(13, u'x') + u"Élan" + Text(40, u'y'), u"elan", true},
        {"a near miss in a long text", Text(30, u'e') + u"lax" + Text(30, u'n'), u"elan", false},
        {"candidates outside ASCII", Text(20, u'\u00E9') + u"ÉLAN", u"elan", true},
        {"at the very end", Text(23, u'-') + u"Elan", u"elan", true},
        {"cut off at the end", Text(23, u'-') + u"Ela", u"elan", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindQuery(c.typed).Matches(MakeEntry(c.text)), c.found);
    }
    // Case and accents go, and spaces stay.
    EXPECT_EQ(Folded(u"ÀÉÎÕÜ Ç Ñ Ÿ"), u"aeiou c n y");
}

TEST(EntryFinder, FindsAWordWhereverItLiesInATextOfAnyLength)
{
    // Every place in texts of every length up to past three blocks of eight, each
    // word written in several ways, against the folded text searched plainly.
    const Text words[] = {u"\u00C9la\u0301n", u"ELAN", u"e", u"an", u"7-\u00DF"};
    for (const Text& written : words) {
        const Text word = Folded(written);
        // The anchor is computed once for each word and passed with it to every search.
        const std::size_t anchor = AnchorOf(word);
        for (std::size_t size = 0; size <= 28; ++size) {
            // The condition keeps the written word inside the text; sizes smaller than the word
            // give no positions.
            for (std::size_t at = 0; at + written.size() <= size; ++at) {
                Text text(size, u'x');
                text.replace(at, written.size(), written);
                ASSERT_TRUE(ContainsFolded(text, word, anchor)) << size << " " << at;
                // One unit of it changed: found only when the plain search finds it.
                Text spoilt = text;
                // The last unit of the written word is replaced, for example the 'n' after the
                // combining mark.
                spoilt[at + written.size() - 1] = u'q';
                ASSERT_EQ(ContainsFolded(spoilt, word, anchor), Folded(spoilt).find(word) != Text::npos)
                    << size << " " << at;
            }
        }
    }
}

TEST(EntryFinder, FindsInListOrderAndNarrowsTypedQueries)
{
    Library library;
    for (const char16_t* name : {u"Songs", u"Books"}) {
        auto category = std::make_unique<Category>();
        category->name = name;
        // Categories are kept sorted, so Books comes before Songs although Songs was added first.
        library.categories.InsertSorted(category.release());
    }
    Category* books = library.categories.FindByName(u"Books");
    Category* songs = library.categories.FindByName(u"Songs");
    for (const auto& [category, name] : {std::pair{songs, u"Blue Moon"}, {books, u"Moon Palace"},
                                        {books, u"Blue Nights"}, {songs, u"Moonlight"}}) {
        category->entries.InsertSorted(new FileEntry(MakeEntry(name)));
    }

    auto names = [](const std::vector<FoundEntry>& found) {
        std::vector<Text> texts;
        for (const FoundEntry& one : found)
            texts.push_back(one.category->name + u"/" + one.entry->name);
        return texts;
    };
    const std::vector<FoundEntry> moon = FindEntries(library, FindQuery(u"moon"));
    // Results follow category order, then entry order within a category. Blue Nights has no
    // "moon".
    EXPECT_EQ(names(moon), (std::vector<Text>{u"Books/Moon Palace", u"Songs/Blue Moon", u"Songs/Moonlight"}));
    EXPECT_TRUE(FindEntries(library, FindQuery(u"  ")).empty());

    // Typing on narrows: the results come from the earlier ones.
    struct Case {
        Text before, after;
        bool narrows;
    };
    // Expected: adding letters or words narrows, while dropping a word or a letter does not. An
    // empty earlier query found nothing, so it cannot be narrowed. Case does not matter.
    const Case cases[] = {
        {u"moo", u"moon", true}, {u"moon", u"moon blue", true}, {u"moon blue", u"blue", false},
        {u"moon", u"mon", false}, {u"", u"moon", false},        {u"Moon", u"MOONLIGHT", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindQuery(c.after).Narrows(FindQuery(c.before)), c.narrows) << c.after.size();
    // Only the earlier "moon" results are searched, and Blue Moon alone also holds "blue".
    EXPECT_EQ(names(FindAmong(moon, FindQuery(u"moon blue"))), (std::vector<Text>{u"Songs/Blue Moon"}));
}

} // namespace
} // namespace kvl
