#include "LibraryDump.h"
#include "model/LibraryFile.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace kvl {
namespace {

// Pieces that texts are made of: the characters the format gives a meaning to,
// the reserved sequences themselves, and units that are not valid on their own.
const std::u16string_view kPieces[] = {
    u"a", u"Z", u" ", u"\t", u"<", u">", u"\"", u"&", u"\r", u"\n", u"\r\n", u"/", u"\u00E9", u"\u3000",
    u"&lt;", u"&quot;", u"&#10;", u"&#13;", u"&#38;", u"&amp;", u"&#", u"lt;", u";", u"<name>", u"</file>",
    u"<category", u"\uFEFF", u"\U0001F600", u"\xD800", u"\xDFFF", std::u16string_view(u"\0", 1),
};

Text RandomText(std::mt19937& random, std::size_t maxPieces)
{
    Text text;
    for (std::size_t n = random() % (maxPieces + 1); n > 0; --n)
        text += kPieces[random() % std::size(kPieces)];
    return text;
}

// A library or category name loses its surrounding white space and reads as
// "Untitled" when nothing is left; escaped line breaks are not white space.
Text NameAfterReading(const Text& name)
{
    std::size_t begin = 0;
    std::size_t end = name.size();
    const auto blank = [](char16_t c) { return IsWhiteSpace(c) && c != u'\r' && c != u'\n'; };
    while (begin < end && blank(name[begin]))
        ++begin;
    while (end > begin && blank(name[end - 1]))
        --end;
    return begin == end ? Text(u"Untitled") : name.substr(begin, end - begin);
}

// Any texts come back unchanged from a save and a new reading, apart from the
// trimming of names; names here are unique so that the order is the same too.
TEST(RoundTrip, EveryTextComesBack)
{
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        Library written;
        written.name = RandomText(random, 6);
        Library expected;
        expected.name = NameAfterReading(written.name);
        std::set<Text> categoryNames;
        for (std::size_t c = random() % 4; c > 0; --c) {
            const Text name = RandomText(random, 5);
            if (!categoryNames.insert(NameAfterReading(name)).second)
                continue;
            auto* category = new Category;
            auto* copy = new Category;
            category->name = name;
            copy->name = NameAfterReading(name);
            std::set<Text> entryNames;
            for (std::size_t e = random() % 5; e > 0; --e) {
                FileEntry entry;
                entry.name = RandomText(random, 4);
                entry.artist = RandomText(random, 4);
                entry.description = RandomText(random, 8);
                entry.location = u"/" + RandomText(random, 4);
                entry.isUrl = random() % 2;
                if (!entryNames.insert(entry.name).second)
                    continue;
                category->entries.InsertSorted(new FileEntry(entry));
                copy->entries.InsertSorted(new FileEntry(entry));
            }
            written.categories.InsertSorted(category);
            expected.categories.InsertSorted(copy);
        }

        const std::string bytes = LibraryToBytes(written);
        Library read;
        const ReadResult result = ReadLibraryBytes(bytes, read);
        ASSERT_EQ(result.ending, ReadEnding::Finished) << static_cast<int>(result.stop);
        ASSERT_FALSE(result.unreadLines);
        ASSERT_EQ(test::Dump(read), test::Dump(expected)) << "round " << round;
        ASSERT_EQ(LibraryToBytes(read), LibraryToBytes(expected));
    }
}

} // namespace
} // namespace kvl
