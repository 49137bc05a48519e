#include "model/Text.h"

#include <gtest/gtest.h>

namespace kvl {
namespace {

TEST(Text, ComparesCodeUnitsAsUnsigned16BitValues)
{
    struct Case {
        Text a, b;
        int expected;
    };
    const Case cases[] = {
        {u"Zoo", u"apple", -1},       // uppercase before lowercase
        {u"B", u"a", -1},
        {u"a", u"ab", -1},            // a prefix is smaller
        {u"apple", u"Apple", 1},
        {u"music", u"music", 0},
        {u"\u00E9", u"z", 1},         // no locale
        {u"\U0001F600", u"\uFFFD", -1},  // units, not code points: D83D < FFFD
        {u"", u"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareOrdinal(c.a, c.b), c.expected);
        EXPECT_EQ(CompareOrdinal(c.b, c.a), -c.expected);
    }
}

TEST(Text, TrimsWhiteSpaceOnly)
{
    EXPECT_EQ(Trimmed(u" \t\r\n\u00A0\u3000Books \u2003"), u"Books");
    EXPECT_EQ(Trimmed(u" a b "), u"a b");
    EXPECT_EQ(Trimmed(u"\u200Ba\uFEFF"), u"\u200Ba\uFEFF");  // zero-width marks are not space
    EXPECT_EQ(Trimmed(u"   "), u"");
}

TEST(Text, ConvertsUtf8BothWays)
{
    struct Case {
        std::string utf8;
        Text text;
    };
    const Case cases[] = {
        {"plain", u"plain"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", u"\u00E9t\u00E9 \u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFromUtf8(c.utf8), c.text);
        EXPECT_EQ(TextToUtf8(c.text), c.utf8);
    }
    // Invalid input: each bad byte, and each lone surrogate, becomes U+FFFD.
    EXPECT_EQ(TextFromUtf8("a\xFF" "b\xC3"), u"a\uFFFDb\uFFFD");
    EXPECT_EQ(TextFromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(TextToUtf8(Text(u"a") + char16_t(0xD800) + u"b" + char16_t(0xDC00)),
              "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

} // namespace
} // namespace kvl
