/*
 * Checks the Base64 and record helpers on exact values and on loosely written input.
 */
#include <gtest/gtest.h>

#include "util/Base64.h"
#include "util/Record.h"

namespace glimmora {
namespace {

TEST(Base64, MatchesTheStandardVectors) {
    // One, two and three bytes cover both paddings and none. The bytes fb ff split into 62, 63 and
    // 60, which brings in both "+" and "/".
    const std::pair<const char*, const char*> cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                                                         {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
}

TEST(Base64, DecodesUntidyText) {
    EXPECT_EQ(Base64::decode(" Zm9v\r\nYg"), "foob");
    // The lone fifth character carries only 6 bits, too few for a byte, and is dropped.
    EXPECT_EQ(Base64::decode("Zm9vY"), "foo");
    EXPECT_EQ(Base64::decode("=<>"), "");
}

TEST(Record, ReadsUntidyFields) {
    RecordWriter tidy;
    // Keys are trimmed and put in lower case, and a field without a key is skipped. A second "="
    // ends the value, so "a=B=c" gives B. Repeated keys are all kept, in order.
    for (const auto& [key, value] : readRecord(" GOLD = 1200 &&flag&a=B=c&=x&gold=5")) tidy.add(key, value);
    EXPECT_EQ(tidy.text(), "gold=1200&flag=&a=B&gold=5&");
}

}  // namespace
}  // namespace glimmora
