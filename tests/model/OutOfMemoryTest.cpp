// Reading with an allocator that fails: at one chosen allocation, or at every
// allocation from a chosen one on (memory that stays exhausted).
#include "LibraryDump.h"
#include "model/LibraryFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <set>

namespace {

long g_failAt = -1;       // the allocation to fail, counted down; -1: none
bool g_failOn = false;    // keep failing once the first one failed
bool g_failing = false;
long g_live = 0;          // blocks allocated and not yet freed

} // namespace

void* operator new(std::size_t size)
{
    if (g_failing || (g_failAt >= 0 && g_failAt-- == 0)) {
        g_failing = g_failOn;
        throw std::bad_alloc();
    }
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    ++g_live;
    return block;
}

void operator delete(void* block) noexcept
{
    if (block) {
        --g_live;
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace kvl {
namespace {

struct Outcome {
    ReadEnding ending;
    bool taken;
    ReadMessage message;
    std::string library;
    bool operator<(const Outcome& o) const
    {
        return std::tie(ending, taken, message, library) < std::tie(o.ending, o.taken, o.message, o.library);
    }
};

TEST(OutOfMemory, ReadingEndsCleanlyWhereverMemoryRunsOut)
{
    const std::string file = test::Utf16File(
        "<?xml?>\n<library name=\"Reading lots of things\">\n"
        "<category name=\"Art history and more\">\n<file>\n<name>An entry with a long name</name>\n"
        "<artist></artist>\n<discreption></discreption>\n<location>/a/long/enough/location</location>\n</file>\n"
        "</category>\n<category name=\"Music of all the ages\">\n<file>\n<name>Another long entry name</name>\n"
        "<artist></artist>\n<discreption></discreption>\n<location>/a/long/enough/location</location>\n</file>\n"
        "<file>\n<name>A name that comes before the last</name>\n"  // out of order: kept back, then sorted in
        "<artist></artist>\n<discreption></discreption>\n<location>/a/long/enough/location</location>\n</file>\n"
        "</category>\n</library>");
    const std::string kept = "Reading lots of things: Art history and more(An entry with a long name///"
        "/a/long/enough/location)";
    const auto readFailingAt = [&](long n, bool stays, Library& library) {
        g_failAt = n;
        g_failOn = stays;
        const ReadResult result = ReadLibraryBytes(file, library);
        const bool failed = g_failAt < 0;
        g_failAt = -1;
        g_failing = false;
        return failed ? std::optional<ReadResult>(result) : std::nullopt;
    };
    std::set<Outcome> outcomes;
    for (const bool stays : {false, true}) {
        for (long n = 0;; ++n) {
            const long liveBefore = g_live;
            bool failed;
            {
                Library library;
                failed = readFailingAt(n, stays, library).has_value();
            }
            EXPECT_EQ(g_live, liveBefore) << "a block was lost when allocation " << n << " failed";
            if (!failed)
                break;

            Library library;
            const ReadResult result = *readFailingAt(n, stays, library);
            ASSERT_EQ(test::LinkErrors(library), "");
            EXPECT_EQ(result.message == ReadMessage::InsufficientMemory, result.ending == ReadEnding::OutOfMemory);
            outcomes.insert({result.ending, result.taken, result.message, test::Dump(library)});
        }
    }
    // A failure the lists can absorb (their index) changes nothing.
    const std::string whole = kept + " Music of all the ages(A name that comes before the last///"
        "/a/long/enough/location; Another long entry name////a/long/enough/location)";
    for (const Outcome& outcome : outcomes) {
        if (outcome.ending == ReadEnding::Finished) {
            EXPECT_EQ(outcome.library, whole);
        }
    }
    // No room for the first category: the message, and the library's name kept.
    EXPECT_EQ(outcomes.count({ReadEnding::OutOfMemory, true, ReadMessage::InsufficientMemory,
                              "Reading lots of things:"}),
              1u);
    // No room for the second entry: a quiet stop that keeps its category.
    EXPECT_EQ(outcomes.count({ReadEnding::StoppedQuietly, true, ReadMessage::None, kept + " Music of all the ages()"}),
              1u);
    // No room for the third: the second stays.
    EXPECT_EQ(outcomes.count({ReadEnding::StoppedQuietly, true, ReadMessage::None,
                              kept + " Music of all the ages(Another long entry name////a/long/enough/location)"}),
              1u);
    // No room before the library was taken: it stays as it was.
    EXPECT_EQ(outcomes.count({ReadEnding::OutOfMemory, false, ReadMessage::InsufficientMemory, ":"}), 1u);
}

// A library large enough to need several blocks of memory on the way, out of
// order so that its entries are kept back and moved once sorted: wherever
// memory runs out, what is kept is the file's beginning, whole and in order.
TEST(OutOfMemory, ALargeReadKeepsAWholeBeginningWhereverMemoryRunsOut)
{
    constexpr int kCategories = 12;
    constexpr int kEntries = 40;
    const std::string padding(60, 'x');
    const auto entryName = [](int c, int e) { return "entry " + std::to_string(c) + "." + std::to_string(999 - e); };
    std::string text = "<?xml?>\n<library name=\"Large\">\n";
    for (int c = 0; c < kCategories; ++c) {
        text += "<category name=\"C" + std::to_string(10 + c) + "\">\n";
        for (int e = 0; e < kEntries; ++e)
            text += "<file>\n<name>" + entryName(c, e) + "</name>\n<artist>" + padding + "</artist>\n<discreption>"
                + padding + "</discreption>\n<location>/" + padding + "</location>\n</file>\n";
        text += "</category>\n";
    }
    const std::string file = test::Utf16File(text + "</library>");

    std::set<std::size_t> keptCounts;
    for (const bool stays : {false, true}) {
        for (long n = 0;; ++n) {
            const long liveBefore = g_live;
            bool failed;
            std::size_t kept = 0;
            {
                Library library;
                g_failAt = n;
                g_failOn = stays;
                const ReadResult result = ReadLibraryBytes(file, library);
                failed = g_failAt < 0;
                g_failAt = -1;
                g_failing = false;
                ASSERT_EQ(test::LinkErrors(library), "");
                EXPECT_EQ(result.message == ReadMessage::InsufficientMemory, result.ending == ReadEnding::OutOfMemory);
                // Categories in the file's order; in each the entries that were read, sorted.
                int c = 0;
                for (const Category* category = library.categories.head; category; category = category->next, ++c) {
                    ASSERT_EQ(category->name, TextFromUtf8("C" + std::to_string(10 + c)));
                    auto e = static_cast<int>(category->entries.Count());
                    for (const FileEntry* entry = category->entries.head; entry; entry = entry->next, ++kept) {
                        ASSERT_EQ(entry->artist, TextFromUtf8(padding));
                        ASSERT_EQ(entry->location, TextFromUtf8("/" + padding));
                        ASSERT_EQ(entry->name, TextFromUtf8(entryName(c, --e)));
                    }
                    if (category->next) {
                        ASSERT_EQ(category->entries.Count(), std::size_t{kEntries}) << "only the last may be cut short";
                    }
                }
            }
            EXPECT_EQ(g_live, liveBefore) << "a block was lost when allocation " << n << " failed";
            keptCounts.insert(kept);
            if (!failed)
                break;
        }
    }
    // Memory ran out early, in the middle and late, and in the end all was read.
    EXPECT_GE(keptCounts.size(), 4u);
    EXPECT_EQ(*keptCounts.rbegin(), std::size_t{kCategories * kEntries});
}

} // namespace
} // namespace kvl
