/*
 * Tests the three-way merge of libraries. Build parses the one-line form that Dump writes back
 * into a library. Merge plans from the base's fingerprint and the two sides, writes each conflict
 * as text, resolves all conflicts to one chosen side, applies the plan to ours and dumps the
 * result. Merge.Rules runs a table with one row per rule. Sides makes a random base and deals
 * separate edits to ours and theirs, copying each edit into a third library, so a merge in either
 * direction must equal that library with no conflicts.
 */
#include "model/Merge.h"
#include "LibraryDump.h"
#include "model/Encoding.h"
#include "model/LibraryFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kvl {
namespace {

// Builds a library from the form Dump writes: "Lib: Cat(name/authors/description/location; url:...) Cat()".
void Build(const std::string& text, Library& library)
{
    // Clearing first lets one library be built again; the text before the first colon is the name,
    // so "L: A()" gives the name L.
    library.Clear();
    const std::size_t colon = text.find(':');
    library.name = TextFromUtf8(text.substr(0, colon));
    std::size_t at = colon + 1;
    while (true) {
        // The parse ends when no '(' is left; each category runs from the next non-space to '('
        // and its entries run to the next ')', so no field may contain a parenthesis.
        const std::size_t open = text.find('(', at);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find(')', open);
        auto* category = new Category;
        category->name = TextFromUtf8(
            text.substr(text.find_first_not_of(' ', at), open - text.find_first_not_of(' ', at)));
        const std::string inside = text.substr(open + 1, close - open - 1);
        // Entries are split on "; ", and end + 2 skips the separator: "x///l; url:y///l" gives
        // "x///l" and "url:y///l". An empty pair of parentheses makes no entry.
        for (std::size_t from = 0; from < inside.size();) {
            std::size_t end = inside.find("; ", from);
            if (end == std::string::npos)
                end = inside.size();
            std::string entry = inside.substr(from, end - from);
            auto* e = new FileEntry;
            // rfind from position 0 only matches a "url:" prefix, which marks a hyperlink and is
            // cut off before the fields are split.
            if (entry.rfind("url:", 0) == 0) {
                e->isUrl = true;
                entry.erase(0, 4);
            }
            std::vector<std::string> parts;
            // The first three fields are cut at slashes and the rest is kept whole as the
            // location, so "a/Bo/second//y" gives a, Bo, second and "/y", and "x///l" gives x, two
            // empty fields and l.
            for (std::size_t p = 0;; ++p) {
                const std::size_t slash = entry.find('/');
                parts.push_back(entry.substr(0, p < 3 ? slash : std::string::npos));
                if (p == 3)
                    break;
                entry.erase(0, slash + 1);
            }
            e->name = TextFromUtf8(parts[0]);
            e->artist = TextFromUtf8(parts[1]);
            e->description = TextFromUtf8(parts[2]);
            e->location = TextFromUtf8(parts[3]);
            category->entries.InsertSorted(e);
            from = end + 2;
        }
        // Categories and entries are inserted sorted, so the text's order need not be sorted, and
        // repeated names such as "A(x///l) A(y///l)" give two categories.
        library.categories.InsertSorted(category);
        at = close + 1;
    }
}

// What Merge reports: the merged library as Dump text, and the conflicts.
struct Merged {
    std::string library;
    std::string conflicts; // "field category/entry: ours|theirs", joined by ", "
};

// PlanMerge is given only the base's fingerprint, not the base library. ApplyMerge changes ours in
// place, so callers that need ours again must use a copy.
Merged Merge(const Library& base, Library& ours, const Library& theirs, MergeSide keep = MergeSide::Ours)
{
    MergePlan plan = PlanMerge(LibraryFingerprint::Of(base), ours, theirs);
    Merged merged;
    for (MergeConflict& c : plan.conflicts) {
        // A library-name conflict has no category or entry, so it reads "library name : M|N"; an
        // entry conflict reads "authors A/x: o|t", and a category-name conflict shows ours' name,
        // as in "category name C: C|D".
        merged.conflicts += std::string(merged.conflicts.empty() ? "" : ", ") + MergeFieldName(c.field) + " "
            + (c.category ? TextToUtf8(c.category->name) : "")
            + (c.entry ? "/" + TextToUtf8(c.entry->name) : "") + ": " + TextToUtf8(c.ours) + "|"
            + TextToUtf8(c.theirs);
        // Every conflict is set to the same side before ApplyMerge, which reads the choice from
        // the plan.
        c.keep = keep;
    }
    ApplyMerge(plan, ours);
    EXPECT_EQ(test::LinkErrors(ours), "");
    merged.library = test::Dump(ours);
    return merged;
}

TEST(Merge, Rules)
{
    // Each row gives a rule for the trace, four Build texts and the conflict text Merge should
    // produce.
    struct Row {
        const char* rule;
        std::string base, ours, theirs, expected, conflicts;
    };
    // Shared entry in name/authors/description/location form.
    const std::string dune = "Dune/Herbert/desert/d";
    const Row rows[] = {
        {"nothing changed", "L: A(" + dune + ")", "L: A(" + dune + ")", "L: A(" + dune + ")",
         "L: A(" + dune + ")", ""},
        {"added here", "L: A()", "L: A(" + dune + ")", "L: A()", "L: A(" + dune + ")", ""},
        {"added there", "L: A()", "L: A()", "L: A(" + dune + ")", "L: A(" + dune + ")", ""},
        {"added on both sides alike", "L: A()", "L: A(" + dune + ")", "L: A(" + dune + ")",
         "L: A(" + dune + ")", ""},
        {"added on both sides differently", "L: A()", "L: A(x/o/same/l)", "L: A(x/t/same/l)",
         "L: A(x/o/same/l)", "authors A/x: o|t"},
        {"removed there, unchanged here", "L: A(" + dune + "; x///l)", "L: A(" + dune + "; x///l)",
         "L: A(x///l)", "L: A(x///l)", ""},
        {"removed here, unchanged there", "L: A(" + dune + ")", "L: A()", "L: A(" + dune + ")", "L: A()", ""},
        {"removed there, changed here", "L: A(" + dune + ")", "L: A(Dune/Herbert/sand/d)", "L: A()",
         "L: A(Dune/Herbert/sand/d)", ""},
        {"removed here, changed there", "L: A(" + dune + ")", "L: A()", "L: A(Dune/F. Herbert/desert/d)",
         "L: A(Dune/F. Herbert/desert/d)", ""},
        {"removed on both sides", "L: A(" + dune + ")", "L: A()", "L: A()", "L: A()", ""},
        {"changed there only", "L: A(" + dune + ")", "L: A(" + dune + ")", "L: A(Dune/F. Herbert/desert/d)",
         "L: A(Dune/F. Herbert/desert/d)", ""},
        {"different fields on each side", "L: A(" + dune + ")", "L: A(Dune/F. Herbert/desert/d)",
         "L: A(Dune/Herbert/sand/d)", "L: A(Dune/F. Herbert/sand/d)", ""},
        {"changed alike", "L: A(" + dune + ")", "L: A(Dune/F/desert/d)", "L: A(Dune/F/desert/d)",
         "L: A(Dune/F/desert/d)", ""},
        {"authors changed differently", "L: A(" + dune + ")", "L: A(Dune/F/desert/d)",
         "L: A(Dune/G/desert/d)", "L: A(Dune/F/desert/d)", "authors A/Dune: F|G"},
        {"description changed differently", "L: A(" + dune + ")", "L: A(Dune/Herbert/one/d)",
         "L: A(Dune/Herbert/two/d)", "L: A(Dune/Herbert/one/d)", "description A/Dune: one|two"},
        {"library renamed there", "L: A()", "L: A()", "M: A()", "M: A()", ""},
        {"library renamed differently", "L: A()", "M: A()", "N: A()", "M: A()", "library name : M|N"},
        {"a new location is another entry", "L: A(" + dune + ")", "L: A(Dune/Herbert/desert/e)",
         "L: A(" + dune + ")", "L: A(Dune/Herbert/desert/e)", ""},
        {"a hyperlink and a file are two entries", "L: A(x///l)", "L: A(x///l; url:x///l)", "L: A()",
         "L: A(url:x///l)", ""},
        {"entries of one key, k-th with k-th", "L: A(x/1//l; x/2//l)", "L: A(x/1//l; x/3//l)",
         "L: A(x/4//l; x/2//l)", "L: A(x/4//l; x/3//l)", ""},
        {"category added there", "L: A()", "L: A()", "L: A() B(" + dune + ")", "L: A() B(" + dune + ")", ""},
        {"category added on both sides", "L: A()", "L: A() B(x///l)", "L: A() B(y///l)",
         "L: A() B(x///l; y///l)", ""},
        {"category removed there, unchanged here", "L: A() B(" + dune + ")", "L: A() B(" + dune + ")",
         "L: A()", "L: A()", ""},
        {"category removed there, an entry added here", "L: A() B(" + dune + ")",
         "L: A() B(" + dune + "; x///l)", "L: A()", "L: A() B(" + dune + "; x///l)", ""},
        {"category removed here, changed there", "L: A() B(" + dune + ")", "L: A()",
         "L: A() B(Dune/F/desert/d)", "L: A() B(Dune/F/desert/d)", ""},
        {"category renamed there, an entry added here", "L: B(" + dune + ")", "L: B(" + dune + "; x///l)",
         "L: C(" + dune + ")", "L: C(" + dune + "; x///l)", ""},
        {"category renamed here, an entry changed there", "L: B(" + dune + ")", "L: C(" + dune + ")",
         "L: B(Dune/F/desert/d)", "L: C(Dune/F/desert/d)", ""},
        {"category renamed there into its sorted place", "L: B(" + dune + ") C()", "L: B(" + dune + ") C()",
         "L: C() D(" + dune + ")", "L: C() D(" + dune + ")", ""},
        {"category renamed on both sides alike", "L: B(" + dune + ")", "L: C(" + dune + ")",
         "L: C(" + dune + ")", "L: C(" + dune + ")", ""},
        {"category renamed differently", "L: B(" + dune + ")", "L: C(" + dune + ")", "L: D(" + dune + ")",
         "L: C(" + dune + ")", "category name C: C|D"},
        {"category renamed there, removed here", "L: A() B(" + dune + ")", "L: A()", "L: A() C(" + dune + ")",
         "L: A() C(" + dune + ")", ""},
        {"categories of one name, k-th with k-th", "L: A(x///l) A(y///l)", "L: A(x///l) A(y/o//l)",
         "L: A(x/t//l) A(y///l)", "L: A(x/t//l) A(y/o//l)", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // The expected row is built and dumped rather than compared as written, since building
        // reorders it: "A(x/4//l; x/3//l)" is inserted newest first among equal names.
        Library base, ours, theirs, expected;
        Build(row.base, base);
        Build(row.ours, ours);
        Build(row.theirs, theirs);
        Build(row.expected, expected);
        // Merge keeps ours by default, so the rows with a conflict expect ours' value.
        const Merged merged = Merge(base, ours, theirs);
        EXPECT_EQ(merged.library, test::Dump(expected));
        EXPECT_EQ(merged.conflicts, row.conflicts);
    }
}

TEST(Merge, ConflictsTakeTheSideChosen)
{
    Library base, ours, theirs;
    Build("L: B(Dune/Herbert/desert/d)", base);
    Build("M: C(Dune/F/one/d)", ours);
    Build("N: D(Dune/G/two/d) A()", theirs);
    // Keeping theirs on every conflict gives library N, category D, authors G and description two,
    // while theirs' new category A comes in as well. The conflicts are listed library name first,
    // then entry fields, then the category name; the entry conflicts are filed under ours'
    // category name C.
    const Merged merged = Merge(base, ours, theirs, MergeSide::Theirs);
    EXPECT_EQ(merged.conflicts,
              "library name : M|N, authors C/Dune: F|G, description C/Dune: one|two, category name C: C|D");
    EXPECT_EQ(merged.library, "N: A() D(Dune/G/two/d)");
}

TEST(Merge, WithoutABaseNothingIsRemoved)
{
    Library ours, theirs;
    Build("M: A(x/o//l; y///l) B(z///l)", ours);
    Build("N: A(x/t//l; w///l) C()", theirs);
    // With a default-constructed fingerprint as base, each record found on only one side is kept:
    // w and C from theirs, y and B from ours. Only the library name and x's authors conflict, and
    // ApplyMerge keeps ours' M and o since keep is never set here.
    MergePlan plan = PlanMerge(LibraryFingerprint(), ours, theirs);
    ASSERT_EQ(plan.conflicts.size(), 2u);
    EXPECT_EQ(plan.conflicts[0].field, MergeField::LibraryName);
    EXPECT_EQ(plan.conflicts[1].field, MergeField::Authors);
    ApplyMerge(plan, ours);
    EXPECT_EQ(test::Dump(ours), "M: A(w///l; x/o//l; y///l) B(z///l) C()");
}

// Random one-sided edits of a random base on two sides: every edit is in the
// result, whichever side is ours, and nothing conflicts.
class Sides {
public:
    // The same seed deals the same base and edits.
    explicit Sides(unsigned seed) : m_random(seed) {}

    std::string Base()
    {
        // Builds six categories C0 to C5, each with one to five entries named like e31. About a
        // third are hyperlinks; the authors are a, the description d and the location /x or /y.
        // Every entry is remembered for Deal.
        std::string text = "L:";
        for (int c = 0; c < 6; ++c) {
            text += " C" + std::to_string(c) + "(";
            const int entries = 1 + Pick(5);
            for (int e = 0; e < entries; ++e) {
                const std::string name = "e" + std::to_string(c) + std::to_string(e);
                text += (e ? "; " : "") + std::string(Pick(3) == 0 ? "url:" : "") + name + "/a/d/"
                    + (Pick(2) ? "/x" : "/y");
                m_entries.push_back({c, name});
            }
            text += ")";
        }
        return text;
    }

    // Deals edits to the two sides, none touching what the other side touches.
    void Deal(Library& ours, Library& theirs, Library& both)
    {
        // Every edit is made on one side and also on `both`, so `both` ends as the base with the
        // edits of both sides.
        Library* side[2] = {&ours, &theirs};
        int owner[6];
        std::vector<std::pair<int, std::string>> renames;
        for (int c = 0; c < 6; ++c) {
            owner[c] = Pick(3) - 1; // -1: nobody's; else the side that may rename or remove it
            // Only an owned category may be renamed (1) or removed (2). Renames are collected and
            // done last, so the entry edits below still find each category by its base name.
            const int action = owner[c] < 0 ? 0 : Pick(3);
            if (action == 1) {
                renames.push_back({c, "R" + std::to_string(c) + std::to_string(owner[c])});
            } else if (action == 2) {
                // A removed category is gone from the owner and from `both`; m_removed makes the
                // loop below skip its entries, so the other side leaves it unchanged.
                for (Library* l : {side[owner[c]], &both})
                    l->categories.Remove(l->categories.FindByName(CategoryName(c)));
                m_removed[c] = true;
            }
        }
        for (const auto& [c, name] : m_entries) {
            if (m_removed[c])
                continue;
            const bool renamed =
                std::any_of(renames.begin(), renames.end(), [&](const auto& r) { return r.first == c; });
            // The side renaming a category keeps its entries; the other side may do anything.
            const int s = renamed ? 1 - owner[c] : Pick(2);
            // Entries of a renamed category are left alone or changed, never removed, since case 3
            // is only drawn when the category is not renamed.
            const int what = Pick(renamed ? 3 : 4);
            for (Library* l : {side[s], &both}) {
                Category* category = l->categories.FindByName(CategoryName(c));
                FileEntry* entry = category->entries.head;
                // Entry names are unique across the base, since the category and entry digits are
                // single, so this walk stops at the one entry.
                while (entry->name != TextFromUtf8(name))
                    entry = entry->next;
                switch (what) {
                case 0:
                    break;
                case 1:
                    // The new values name the side, a0 or a1 and d0 or d1, so they always differ
                    // from the base's a and d.
                    entry->artist = TextFromUtf8("a" + std::to_string(s));
                    break;
                case 2:
                    entry->description = TextFromUtf8("d" + std::to_string(s));
                    break;
                case 3:
                    category->entries.Remove(entry);
                    break;
                }
            }
            // One in four entries of a category that is not renamed gets a new neighbour at /z on
            // the same side, such as e31n0.
            if (!renamed && Pick(4) == 0)
                for (Library* l : {side[s], &both})
                    Add(l->categories.FindByName(CategoryName(c)), name + "n" + std::to_string(s));
        }
        // Each side may add its own category, N0 or N1, holding one entry new0 or new1; the names
        // differ by side, so the two never meet.
        for (int s = 0; s < 2; ++s)
            if (Pick(2)) {
                for (Library* l : {side[s], &both}) {
                    auto* category = new Category;
                    category->name = TextFromUtf8("N" + std::to_string(s));
                    Add(category, "new" + std::to_string(s));
                    l->categories.InsertSorted(category);
                }
            }
        // Renames move each category to its sorted place under the name R<category><owner>, such
        // as R21, which no other category uses.
        for (const auto& [c, name] : renames)
            for (Library* l : {side[owner[c]], &both})
                l->categories.RenameSorted(l->categories.FindByName(CategoryName(c)), TextFromUtf8(name));
    }

private:
    // A number from 0 to n - 1.
    int Pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    static Text CategoryName(int c) { return TextFromUtf8("C" + std::to_string(c)); }

    void Add(Category* category, const std::string& name)
    {
        auto* entry = new FileEntry;
        entry->name = TextFromUtf8(name);
        entry->location = u"/z";
        category->entries.InsertSorted(entry);
    }

    std::mt19937 m_random;
    // Category index and entry name of every base entry, in the order Base wrote them.
    std::vector<std::pair<int, std::string>> m_entries;
    // Which base categories Deal removed, indexed like C0 to C5.
    bool m_removed[6] = {};
};

TEST(Merge, EveryOneSidedEditIsInTheResult)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Sides sides(seed);
        const std::string text = sides.Base();
        Library base, ours, theirs, both;
        // All four libraries start from the same text, so they are equal before Deal.
        for (Library* l : {&base, &ours, &theirs, &both})
            Build(text, *l);
        sides.Deal(ours, theirs, both);
        const std::string expected = test::Dump(both);

        // Ours and theirs go through a save and a read, which must finish. The backward merge uses
        // these copies because the forward merge changes ours.
        Library oursAgain, theirsAgain;
        ASSERT_EQ(ReadLibraryBytes(LibraryToBytes(ours), oursAgain).ending, ReadEnding::Finished);
        ASSERT_EQ(ReadLibraryBytes(LibraryToBytes(theirs), theirsAgain).ending, ReadEnding::Finished);
        const Merged forward = Merge(base, ours, theirs);
        EXPECT_EQ(forward.library, expected);
        EXPECT_EQ(forward.conflicts, "");
        const Merged backward = Merge(base, theirsAgain, oursAgain);
        EXPECT_EQ(backward.library, expected);
        EXPECT_EQ(backward.conflicts, "");

        // With itself, or with an unchanged base, nothing changes.
        Library copy;
        Build(text, copy);
        // A library merged with itself, against any base, or with a side equal to the base, plans
        // no changes, since the other side brings nothing new.
        EXPECT_TRUE(PlanMerge(LibraryFingerprint::Of(base), both, both).changes.empty());
        EXPECT_TRUE(PlanMerge(LibraryFingerprint::Of(both), both, both).changes.empty());
        EXPECT_TRUE(PlanMerge(LibraryFingerprint::Of(base), both, copy).changes.empty());
        // The other way round, the whole change comes in.
        EXPECT_EQ(Merge(base, copy, both).library, expected);
    }
}

} // namespace
} // namespace kvl
