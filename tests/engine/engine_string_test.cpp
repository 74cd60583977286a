/*
 * Pins down how EngineString formats, splits, trims, cuts, compares and converts text, with the
 * expected results written out for odd input such as empty strings, ranges past the end and
 * numbers too large for an int.
 */
#include "engine/engine_string.h"

#include <gmock/gmock.h>

#include <climits>

namespace vantor {
namespace {

using testing::ElementsAre;

TEST(EngineString, FormatsTextsOfAnyLength) {
    const std::string body(20'000, 'x');
    EngineString text = format("[%s|%d]", body, -5);
    text.appendFormat("%s", body);
    EXPECT_EQ(text, "[" + body + "|-5]" + body);
    EXPECT_EQ(EngineString::stringWithNumber(46), "46");
    // Doubles keep six significant digits, so 1234567 rounds to 1.23457e+06.
    EXPECT_EQ(EngineString::stringWithNumber(1234567), "1.23457e+06");
}

TEST(EngineString, SplitsAtEachSeparatorByteAndKeepsEmptyPieces) {
    EXPECT_THAT(EngineString(",a,").componentsSeparatedByString(","), ElementsAre("", "a", ""));
    // The comma ends "a" and the space ends an empty piece, because each byte splits on its own.
    EXPECT_THAT(EngineString("a, b").componentsSeparatedByString(", "), ElementsAre("a", "", "b"));
    EXPECT_THAT(EngineString().componentsSeparatedByString(","), ElementsAre(""));
    EXPECT_THAT(EngineString("a,b").componentsSeparatedByString(""), ElementsAre("a,b"));
}

TEST(EngineString, TellsEmailAddressesByTheirCharacters) {
    for (const char* text : {"a@b.c", "a b@c.d", "@."})
        EXPECT_TRUE(EngineString(text).isEmailString()) << text;
    for (const char* text : {"", "a@b", "a.b", "a+b@c.d", "é@b.c"})
        EXPECT_FALSE(EngineString(text).isEmailString()) << text;
}

TEST(EngineString, CopesWithTheEdges) {
    // Two empty EngineStrings count as unequal, while an empty one equals the literal "".
    EXPECT_FALSE(EngineString().isEqualToString(EngineString()));
    EXPECT_TRUE(EngineString().isEqualToString(""));
    // The inner space goes too, not just those at the ends.
    EXPECT_EQ(EngineString(" a b ").stringByTrimmingCharacterInSet(" "), "ab");
    EXPECT_EQ(EngineString("hello").substringWithRange(3, 20), "lo");
    EXPECT_EQ(EngineString("hello").substringWithRange(6, 1), "");
    EXPECT_EQ(EngineString("99999999999999999999").toInt(), INT_MAX);

    EngineString list = "[1,";
    // "[1," ends at index 2, so index 3 changes nothing.
    list.stringByRemovingCharacterAtIndex(3);
    list.stringByRemovingCharacterAtIndex(2);
    EXPECT_EQ(list, "[1");
}

} // namespace
} // namespace vantor
