/*
 * Checks the reading, rounding, wrapping and writing of numbers, including text that is no number
 * at all.
 */
#include "util/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace glimmora {
namespace {

TEST(Numbers, ParsesDecimalTextOnly) {
    const std::pair<const char*, double> numbers[] = {
        {"12", 12}, {" +12.5\r\n", 12.5}, {"-.5", -0.5}, {"3.", 3}, {"1e3", 1000}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(parseNumber(text), value) << text;
    for (const char* text : {"", " ", "-", "+-1", "12abc", "1 2", "0x10", "inf", "nan", "1e999"}) {
        EXPECT_FALSE(parseNumber(text)) << text;
    }
}

TEST(Numbers, WholeNumbersCutTowardZeroAndWrap) {
    // Values wrap modulo 2^32: 4294967301 - 4294967296 = 5, and 1e300 is a multiple of 2^32, which
    // gives 0. Empty and unreadable pieces count as 0 and keep their places.
    EXPECT_EQ(parseIntList("12.9/-12.9//x/2147483648/4294967301/-4294967301/1e300"),
              (std::vector{12, -12, 0, 0, INT_MIN, 5, -5, 0}));
    EXPECT_EQ(parseUint("-1"), 4294967295U);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(wrappingAdd(INT_MAX, 1), INT_MIN);
}

TEST(Numbers, HalvesRoundUpward) {
    EXPECT_EQ(roundToInt(2.5), 3);
    // Upward means toward positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(-2.6), -3);
}

TEST(Numbers, FormatsTheShortestPlainText) {
    EXPECT_EQ(formatNumber(100000), "100000");
    EXPECT_EQ(formatNumber(7.1), "7.1");
    EXPECT_EQ(formatNumber(-0.0), "0");
    // Even the smallest normal double must come back unchanged from its text.
    EXPECT_EQ(parseNumber(formatNumber(-2.2250738585072014e-308)), -2.2250738585072014e-308);
}

}  // namespace
}  // namespace glimmora
