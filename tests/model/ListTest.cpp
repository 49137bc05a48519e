#include "LibraryDump.h"
#include "model/Library.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <vector>

namespace kvl {
namespace {

using test::Dump;
using test::LinkErrors;

Text T(const std::string& s) { return TextFromUtf8(s); }

// A line of list operations, the list it leaves and what its lookups found.
struct ListCase {
    const char* ops;
    const char* list;
    const char* finds;
};

// The names in list order, each with the number of its record.
template <class Record>
std::string Listed(const Record* head, const std::map<const Record*, int>& ids)
{
    std::string out;
    for (const Record* r = head; r; r = r->next)
        out += TextToUtf8(r->name) + "#" + std::to_string(ids.at(r)) + " ";
    return out;
}

// Runs a line of list operations on a category list and reports the list and
// what each lookup found. Records are numbered in the order they were made.
//   +x  insert a category named x     -x   remove by name
//   ?x  find by name                  x>y  give the category found as x the name y
//   x=y  the same, moving it to its sorted place
//   <x  take the category found as x out, whole    ^  put the last one taken out back
struct CategoryRun {
    Library library;
    std::map<const Category*, int> ids;
    std::string finds;
    std::vector<Detached<Category>> out;

    explicit CategoryRun(const std::string& ops)
    {
        std::istringstream in(ops);
        std::string op;
        int made = 0;
        while (in >> op) {
            const std::size_t arrow = op.find('>');
            const std::size_t equals = op.find('=');
            if (op[0] == '+') {
                auto* c = new Category;
                c->name = T(op.substr(1));
                ids[c] = ++made;
                library.categories.InsertSorted(c);
            } else if (op[0] == '-') {
                library.categories.RemoveByName(T(op.substr(1)));
            } else if (op[0] == '<') {
                out.push_back(library.categories.Detach(library.categories.FindByName(T(op.substr(1)))));
            } else if (op[0] == '^') {
                library.categories.Reattach(std::move(out.back()));
                out.pop_back();
            } else if (op[0] == '?') {
                const Category* c = library.categories.FindByName(T(op.substr(1)));
                finds += c ? "#" + std::to_string(ids[c]) + " " : "null ";
            } else if (equals != std::string::npos) {
                library.categories.RenameSorted(library.categories.FindByName(T(op.substr(0, equals))),
                                                T(op.substr(equals + 1)));
            } else if (arrow != std::string::npos) {
                library.categories.Rename(library.categories.FindByName(T(op.substr(0, arrow))),
                                          T(op.substr(arrow + 1)));
            }
            EXPECT_EQ(LinkErrors(library), "") << "after " << op;
        }
    }

    std::string List() const { return Listed(library.categories.head, ids); }
};

template <class Run, std::size_t N>
void CheckCases(const ListCase (&cases)[N])
{
    for (const ListCase& c : cases) {
        Run run(c.ops);
        EXPECT_EQ(run.List(), c.list) << c.ops;
        EXPECT_EQ(run.finds, c.finds) << c.ops;
    }
}

TEST(CategoryList, KeepsOrderAndFindsFromTheHead)
{
    const ListCase cases[] = {
        {"+a", "a#1 ", ""},
        {"+a +c +b +d +0", "0#5 a#1 b#3 c#2 d#4 ", ""},
        {"+Zebra +apple +Apple", "Apple#3 Zebra#1 apple#2 ", ""},
        {"+Books +Books ?Books", "Books#2 Books#1 ", "#2 "},
        {"+Books +Books -Books ?Books", "Books#1 ", "#1 "},
        {"+Music ?music ?Music", "Music#1 ", "null #1 "},
        {"+a -a ?a", "", "null "},
        {"+a +b +c -a", "b#2 c#3 ", ""},
        {"+a +b +c -c", "a#1 b#2 ", ""},
        {"+a +b +c -b", "a#1 c#3 ", ""},
        {"+a +b -x", "a#1 b#2 ", ""},
        // A new name that breaks the order: the walk stops at the first name >= the new one.
        {"+b +c b>z +a", "a#3 z#1 c#2 ", ""},
        {"+b +c b>z +d ?c ?z", "d#3 z#1 c#2 ", "#2 #1 "},
        {"+b +c +c b>z +c ?c", "c#4 z#1 c#3 c#2 ", "#4 "},
        {"+b +c b>z -z +a", "a#3 c#2 ", ""},
        {"+b +c b>z z>b +a", "a#3 b#1 c#2 ", ""},
        // A new name that keeps the order lands among its equals where it stands.
        {"+a +b +c b>a ?a +a", "a#4 a#1 a#2 c#3 ", "#1 "},
        {"+a +c a>b +b", "b#3 b#1 c#2 ", ""},
        // Moved to its sorted place, in front of its equals, as inserting puts it.
        {"+a +b +c a=d ?d", "b#2 c#3 d#1 ", "#1 "},
        {"+a +b +b a=b", "b#1 b#3 b#2 ", ""},
        {"+b +c b>z c=a +d", "a#2 d#3 z#1 ", ""},
        {"+b +c b>z z=y +a", "a#3 c#2 y#1 ", ""},
        // What is taken out goes back where it stood, also among equal names and
        // in a list a new name put out of order.
        {"+a +b +c <b ^ ?b", "a#1 b#2 c#3 ", "#2 "},
        {"+a +b <a <b ^ ^ ?a", "a#1 b#2 ", "#1 "},
        {"+b +b +b b>a <b ^ ?b", "a#3 b#2 b#1 ", "#2 "},
        {"+b +c +d c>a <d <b ^ ^ ?a ?d", "b#1 a#2 d#3 ", "#2 #3 "},
        {"+b +c c>a <a ^ a>c ?c +a", "a#3 b#1 c#2 ", "#2 "},
    };
    CheckCases<CategoryRun>(cases);
}

// Entries: +name@location inserts, -name@location removes, ?name@location finds,
// <name@location takes out whole, ^ puts the last one taken out back.
struct EntryRun {
    Library library;
    std::map<const FileEntry*, int> ids;
    std::string finds;
    std::vector<Detached<FileEntry>> out;

    explicit EntryRun(const std::string& ops)
    {
        auto* category = new Category;
        library.categories.InsertSorted(category);
        FileEntryList& entries = category->entries;
        std::istringstream in(ops);
        std::string op;
        int made = 0;
        while (in >> op) {
            if (op[0] == '^') {
                entries.Reattach(std::move(out.back()));
                out.pop_back();
                continue;
            }
            const std::size_t at = op.find('@');
            const Text name = T(op.substr(1, at - 1));
            const Text location = T(op.substr(at + 1));
            if (op[0] == '+') {
                auto* e = new FileEntry;
                e->name = name;
                e->location = location;
                ids[e] = ++made;
                entries.InsertSorted(e);
            } else if (op[0] == '-') {
                entries.RemoveByLocationAndName(location, name);
            } else if (op[0] == '<') {
                out.push_back(entries.Detach(entries.FindByLocationAndName(location, name)));
            } else {
                const FileEntry* e = entries.FindByLocationAndName(location, name);
                finds += e ? "#" + std::to_string(ids[e]) + " " : "null ";
            }
            EXPECT_EQ(LinkErrors(library), "") << "after " << op;
        }
    }

    std::string List() const { return Listed(library.categories.head->entries.head, ids); }
};

TEST(FileEntryList, MatchesLocationAndNameFromTheHead)
{
    const ListCase cases[] = {
        {"+a@x ?a@y ?b@x ?a@x", "a#1 ", "null null #1 "},
        {"+a@x +a@y ?a@x ?a@y", "a#2 a#1 ", "#1 #2 "},
        {"+a@x +a@x ?a@x", "a#2 a#1 ", "#2 "},
        {"+a@x +a@x -a@x ?a@x", "a#1 ", "#1 "},
        {"+a@x +a@y -a@x", "a#2 ", ""},
        {"+b@x +a@x +c@x -a@x -c@x -b@x ?b@x", "", "null "},
        {"+b@x +B@x +a@x -z@x", "B#2 a#3 b#1 ", ""},
        {"+a@x +a@y +a@z <a@y ^ ?a@y", "a#3 a#2 a#1 ", "#2 "},
        {"+a@x +a@x +b@x <a@x <a@x <b@x ^ ^ ^ ?a@x", "a#2 a#1 b#3 ", "#2 "},
    };
    CheckCases<EntryRun>(cases);
}

// The lists answer from an index; whatever the operations, they must act as a
// plain walk from the head does, renames that break the order included.
TEST(CategoryList, ActsAsAWalkFromTheHead)
{
    std::mt19937 random(7);
    // Short rounds with few names and new names that break the order, and long
    // ones that fill several chunks of the index.
    for (int round = 0; round < 60; ++round) {
        const bool longRound = round % 10 == 0;
        const int names = longRound ? 300 : 6;
        const auto randomName = [&] { return T(std::to_string(random() % names)); };
        CategoryList list;
        std::vector<Category*> walk;  // the same records, kept by the plain rules
        for (int step = 0; step < (longRound ? 5000 : 300); ++step) {
            const Text name = randomName();
            const auto first = [&](std::size_t from = 0) {
                std::size_t i = from;
                while (i < walk.size() && walk[i]->name != name)
                    ++i;
                return i;
            };
            switch (random() % 5) {
            case 0:
            case 1: {
                auto* c = new Category;
                c->name = name;
                std::size_t i = 0;
                while (i < walk.size() && walk[i]->name < name)
                    ++i;
                walk.insert(walk.begin() + static_cast<std::ptrdiff_t>(i), c);
                list.InsertSorted(c);
                break;
            }
            case 2: {
                const std::size_t i = first();
                ASSERT_EQ(list.FindByName(name), i < walk.size() ? walk[i] : nullptr);
                break;
            }
            case 3: {
                const std::size_t i = first();
                if (i < walk.size())
                    walk.erase(walk.begin() + static_cast<std::ptrdiff_t>(i));
                list.RemoveByName(name);
                break;
            }
            case 4:
                if (!walk.empty() && !longRound)
                    list.Rename(walk[random() % walk.size()], randomName());
                break;
            }
            std::vector<Category*> chain;
            for (Category* c = list.head; c; c = c->next)
                chain.push_back(c);
            ASSERT_EQ(chain, walk) << "round " << round << " step " << step;
        }
    }
}

// Linking a batch in at once gives the list that inserting one by one gives:
// equal names newest first, also among the names already there; large batches
// too, and batches whose records trade places to stand in list order.
TEST(FileEntryList, InsertsABatchAsOneByOne)
{
    std::mt19937 random(11);
    // Long shared beginnings, and a zero unit that compares like the end of a text.
    const Text stems[] = {u"", u"a", u"b", u"report of the year 20", Text(u"a\0", 2), u"\xFFFF"};
    for (int round = 0; round < 200; ++round) {
        FileEntryList batched, single;
        std::vector<FileEntry*> batch;
        const int n = static_cast<int>(round % 40 == 0 ? 20000 : round % 20 == 0 ? 3000 : random() % 40);
        for (int i = 0; i < n; ++i) {
            const bool before = round % 2 && i < n / 3;  // in the list before the batch
            auto* a = new FileEntry;
            // Every third batch all with one long beginning, the list before it not.
            const Text& stem = round % 3 == 0 && !before ? stems[3] : stems[random() % std::size(stems)];
            a->name = stem + Text(random() % 3, u'0' + random() % 3);
            a->location = T(std::to_string(i));  // the entry's identity, moving along when records trade
            auto* b = new FileEntry(*a);
            if (before)
                batched.InsertSorted(a);
            else
                batch.push_back(a);
            single.InsertSorted(b);
        }
        if (round % 4 < 2) {
            batched.InsertAllSorted(batch);
        } else {
            RecordBatch<FileEntry> inMemoryOrder;
            for (FileEntry* entry : batch)
                inMemoryOrder.Add(entry);
            batched.InsertAllSortedInMemoryOrder(inMemoryOrder);
        }
        std::vector<Text> fromBatch, oneByOne;
        for (const FileEntry* e = batched.head; e; e = e->next)
            fromBatch.push_back(Text(e->location.view()));
        for (const FileEntry* e = single.head; e; e = e->next)
            oneByOne.push_back(Text(e->location.view()));
        ASSERT_EQ(fromBatch, oneByOne) << "round " << round;
        if (batched.head) {
            const FileEntry* last = batched.head;
            while (last->next) {
                ASSERT_EQ(last->next->prev, last);
                last = last->next;
            }
            ASSERT_EQ(last, batched.tail);
        }
        // The index knows the new records too.
        for (const FileEntry* e = batched.head; e; e = e->next)
            ASSERT_NE(batched.FindByLocationAndName(e->location, e->name), nullptr);
    }
}

TEST(Library, ClearDestroysEverythingAndStartsAfresh)
{
    Library library;
    library.name = u"Reading";
    library.isNew = false;
    auto* category = new Category;
    category->name = u"Novels";
    auto* entry = new FileEntry;
    entry->name = u"a";
    category->entries.InsertSorted(entry);
    library.categories.InsertSorted(category);

    library.Clear();
    EXPECT_EQ(library.categories.head, nullptr);
    EXPECT_EQ(library.categories.tail, nullptr);
    EXPECT_EQ(library.name, u"");
    EXPECT_TRUE(library.isNew);

    library.name = u"x";
    library.isNew = false;
    library.Clear();
    EXPECT_EQ(Dump(library), ":");
    EXPECT_TRUE(library.isNew);
}

} // namespace
} // namespace kvl
