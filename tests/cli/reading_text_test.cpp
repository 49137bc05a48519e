// The tool's words for how a reading ended: the model gives codes, karvello-cli
// says them in English.
#include "cli/ReadingText.h"

#include <gtest/gtest.h>

namespace kvl::cli {
namespace {

// The parsing message names the file as given, without quotes; the memory message ignores the
// name; None gives an empty string.
TEST(ReadingText, MessageTexts)
{
    ReadResult result;
    result.message = ReadMessage::ParsingFailed;
    EXPECT_EQ(ReadMessageText(result, "../My Books.kvl"), "Parsing ../My Books.kvl failed.");
    result.message = ReadMessage::InsufficientMemory;
    EXPECT_EQ(ReadMessageText(result, "x"), "There is insufficient memory.");
    result.message = ReadMessage::None;
    EXPECT_EQ(ReadMessageText(result, "x"), "");
}

// A ReadResult that was not taken reads "not opened", while a taken one reads "reading stopped",
// or "every line was read" when it Finished. The line number shows only when it is nonzero, the
// file name is quoted, and a system error follows a colon. Dropped bytes agree in number: 1 byte
// was dropped, 3 bytes were.
TEST(ReadingText, StopTexts)
{
    struct Case {
        bool taken;
        ReadEnding ending;
        ReadStop stop;
        std::size_t line;
        std::size_t dropped;
        std::string systemError;
        const char* text;
    } const cases[] = {
        {false, ReadEnding::CannotOpen, ReadStop::CannotOpen, 0, 0, "No such file or directory",
         "not opened: cannot open \"a b.kvl\": No such file or directory"},
        {false, ReadEnding::CannotOpen, ReadStop::CannotRead, 1, 0, "Is a directory",
         "not opened at line 1: cannot read \"a b.kvl\": Is a directory"},
        {true, ReadEnding::BodyFailed, ReadStop::CannotRead, 8, 0, "Input/output error",
         "reading stopped at line 8: cannot read on after line 7 \"a b.kvl\": Input/output error"},
        {false, ReadEnding::HeaderFailed, ReadStop::NoWholeCharacter, 1, 1, "",
         "not opened at line 1: the file holds no whole character; 1 byte at the end of the file made no "
         "whole character and was dropped"},
        {true, ReadEnding::Finished, ReadStop::EndOfFile, 0, 3, "",
         "every line was read, but 3 bytes at the end of the file made no whole character and were dropped"},
        {true, ReadEnding::StoppedQuietly, ReadStop::NoLocation, 12, 0, "",
         "reading stopped at line 12: the entry has no location"},
        {true, ReadEnding::BodyFailed, ReadStop::NoDiscreptionTag, 5, 0, "",
         "reading stopped at line 5: the entry's description line has no <discreption tag"},
    };
    for (const Case& c : cases) {
        ReadResult result;
        result.taken = c.taken;
        result.ending = c.ending;
        result.stop = c.stop;
        result.line = c.line;
        result.droppedBytes = c.dropped;
        result.systemError = c.systemError;
        EXPECT_EQ(ReadStopText(result, "a b.kvl"), c.text);
    }
}

TEST(ReadingText, KeptText)
{
    Library library;
    // An empty library still names its counts: 0 categories and 0 entries.
    EXPECT_EQ(KeptText(library, "Empty"), "the library \"Empty\" with 0 categories and 0 entries");
    auto* category = new Category;
    category->name = u"Books";
    library.categories.InsertSorted(category);
    auto* entry = new FileEntry;
    entry->name = u"a";
    // The entry is added after its category joined the library, and it is still counted, so
    // KeptText counts at the time it runs.
    category->entries.InsertSorted(entry);
    EXPECT_EQ(KeptText(library, "One"), "the library \"One\" with 1 category and 1 entry");
}

} // namespace
} // namespace kvl::cli
