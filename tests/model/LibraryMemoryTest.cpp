// Records and texts read from a file live in their library's memory: edits,
// copies and other libraries must not depend on it.
#include "LibraryDump.h"
#include "model/LibraryFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <thread>

namespace kvl {
namespace {

const std::string kFile = test::Utf16File(
    "<?xml?>\n<library name=\"Lib\">\n<category name=\"Books\">\n"
    "<file>\n<name>b</name>\n<artist>Ann</artist>\n<discreption>first</discreption>\n<location>/x</location>\n</file>\n"
    "<file>\n<name>a</name>\n<artist>Bo</artist>\n<discreption>second</discreption>\n<location>/y</location>\n</file>\n"
    "</category>\n<category name=\"Art\">\n</category>\n</library>");
const std::string kRead = "Lib: Art() Books(a/Bo/second//y; b/Ann/first//x)";

TEST(LibraryMemory, TextsEditedAfterReadingAreTheirOwn)
{
    Library library;
    ASSERT_TRUE(ReadLibraryBytes(kFile, library).taken);
    Category* books = library.categories.FindByName(u"Books");
    FileEntry* entry = books->entries.FindByLocationAndName(u"/y", u"a");
    ASSERT_NE(entry, nullptr);
    const StoredText copied = entry->description;  // a copy holds its own text
    entry->artist = Text(u"Edited ") + entry->artist;
    entry->description = entry->artist;
    library.categories.Rename(books, books->name + u" and more");
    EXPECT_EQ(test::Dump(library), "Lib: Art() Books and more(a/Edited Bo/Edited Bo//y; b/Ann/first//x)");

    // Saved and read again, the edits come back; the old memory is gone by then.
    const std::string saved = LibraryToBytes(library);
    ASSERT_TRUE(ReadLibraryBytes(saved, library).taken);
    EXPECT_EQ(test::Dump(library), "Lib: Art() Books and more(a/Edited Bo/Edited Bo//y; b/Ann/first//x)");
    EXPECT_EQ(copied, u"second");
}

TEST(LibraryMemory, EachLibraryKeepsItsOwn)
{
    auto first = std::make_unique<Library>();
    Library second;
    ASSERT_TRUE(ReadLibraryBytes(kFile, *first).taken);
    ASSERT_TRUE(ReadLibraryBytes(kFile, second).taken);
    first.reset();
    EXPECT_EQ(test::Dump(second), kRead);
    EXPECT_EQ(test::LinkErrors(second), "");

    // Records added by hand live beside the ones read, and go with them.
    auto* added = new FileEntry;
    added->name = u"c";
    added->location = u"/z";
    second.categories.FindByName(u"Art")->entries.InsertSorted(added);
    second.categories.FindByName(u"Books")->entries.RemoveByLocationAndName(u"/x", u"b");
    EXPECT_EQ(test::Dump(second), "Lib: Art(c////z) Books(a/Bo/second//y)");
    second.Clear();
    EXPECT_EQ(test::Dump(second), ":");
    ASSERT_TRUE(ReadLibraryBytes(kFile, second).taken);
    EXPECT_EQ(test::Dump(second), kRead);
}

TEST(LibraryMemory, RecordsMadeElsewhereLiveOnOnceTakenOver)
{
    Library library;
    ASSERT_TRUE(ReadLibraryBytes(kFile, library).taken);
    std::vector<FileEntry*> made;
    {
        // Megabytes of texts, so that the memory has blocks straight from the
        // system, which go back to it when their memory is emptied.
        LibraryMemory elsewhere;
        const Text name(100, u'n');
        for (int i = 0; i < 20000; ++i) {
            FileEntry* entry = elsewhere.Make<FileEntry>();
            entry->name = elsewhere.Keep(name + Text(1, static_cast<char16_t>(u'0' + i % 10)));
            entry->location = elsewhere.Keep(u"/z");
            made.push_back(entry);
        }
        library.memory.TakeOver(elsewhere);
        EXPECT_TRUE(made.front()->placement.InLibraryMemory());
    }
    library.categories.FindByName(u"Art")->entries.InsertAllSorted(made);
    const FileEntryList& art = library.categories.FindByName(u"Art")->entries;
    EXPECT_EQ(art.Count(), 20000u);
    EXPECT_EQ(art.head->name, Text(100, u'n') + u"0");
    EXPECT_EQ(art.tail->name, Text(100, u'n') + u"9");
    EXPECT_EQ(test::LinkErrors(library), "");
    library.Clear();
    ASSERT_TRUE(ReadLibraryBytes(kFile, library).taken);
    EXPECT_EQ(test::Dump(library), kRead);
}

// A library read on another thread, while this one reads and frees its own,
// takes the place of a library in use; records and memory go along unmoved.
TEST(LibraryMemory, ALibraryReadElsewhereTakesThePlaceOfAnother)
{
    Library ahead;
    std::thread reading([&ahead] { ReadLibraryBytes(kFile, ahead); });
    Library shown;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ReadLibraryBytes(kFile, shown).taken);
        shown.Clear();
    }
    shown.name = u"Old";
    reading.join();
    const Category* books = ahead.categories.FindByName(u"Books");
    shown.swap(ahead);
    EXPECT_EQ(shown.categories.FindByName(u"Books"), books);
    EXPECT_EQ(test::Dump(ahead), "Old:");
    ahead.Clear();
    EXPECT_EQ(test::Dump(shown), kRead);
    EXPECT_EQ(test::LinkErrors(shown), "");

    // Read again, the library gives back the memory it took over.
    ASSERT_TRUE(ReadLibraryBytes(kFile, shown).taken);
    EXPECT_EQ(test::Dump(shown), kRead);
}

} // namespace
} // namespace kvl
