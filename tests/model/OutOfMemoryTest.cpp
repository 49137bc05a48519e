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
    // No room for the second category: the message, and the first one kept.
    EXPECT_EQ(outcomes.count({ReadEnding::OutOfMemory, true, ReadMessage::InsufficientMemory, kept}), 1u);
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

} // namespace
} // namespace kvl
