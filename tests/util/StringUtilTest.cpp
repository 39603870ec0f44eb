/*
 * Checks small text helpers for numbers, padding, ordinals, blanks, escapes and splitting, mostly
 * at the edges of their ranges.
 */
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace glimmora::StringUtil {
namespace {

TEST(StringUtil, MarksThousands) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {999, "999"}, {1000, "1,000"},        {-123456, "-123,456"},
        {1234.5, "1,235"}, {-0.5, "0"},  {1234567, "1,234,567"}, {-2147483648.0, "-2,147,483,648"}};
    // Halves round upward before the commas are set, so 1234.5 gives "1,235" and -0.5 gives "0"
    // without a sign.
    for (const auto& [value, text] : cases) EXPECT_EQ(setNotation(value), text);
    // Commas already in the text are dropped before the value is read.
    EXPECT_EQ(setNotation("12,34"), "1,234");
    EXPECT_EQ(setNotation("many"), "0");
}

TEST(StringUtil, PadsButNeverCuts) {
    EXPECT_EQ(digiting(0), "00");
    EXPECT_EQ(digiting(100), "100");
    EXPECT_EQ(digiting(7, 3), "007");
}

TEST(StringUtil, WritesOrdinals) {
    for (const std::string text : {"0th", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "102nd", "112th"}) {
        // std::stoi stops at the first letter, so each text supplies both the number and the
        // expected result.
        EXPECT_EQ(getOrdinalNumber(std::stoi(text)), text);
    }
}

TEST(StringUtil, OnlySpacesAndCarriageReturnsAreBlank) {
    EXPECT_EQ(clearFrontAndBack(" \rab c \r"), "ab c");
    EXPECT_EQ(clearFrontAndBack("\t a\n"), "\t a\n");
    EXPECT_EQ(clearFrontAndBack("  "), "");
    EXPECT_EQ(clearBlank(" a\rb \tc"), "ab\tc");
}

TEST(StringUtil, ResolvesEscapesAndOneLevelOfEntities) {
    // "&amp;lt;" becomes "&lt;" and stays so, as the result is not resolved again.
    EXPECT_EQ(replaceText("a\\nb\\r&quot;&apos;&lt;&gt;&amp;lt;"), "a\nb\r\"'<>&lt;");
}

TEST(StringUtil, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(split("", ',').size(), 1U);
    // Four separators make five pieces, of which three are empty.
    EXPECT_EQ(split(",a,,b,", ',').size(), 5U);
    EXPECT_EQ(join(split(",a,,b,", ','), '/'), "/a//b/");
}

}  // namespace
}  // namespace glimmora::StringUtil
