#include "model/RijndaelData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glimmora::RijndaelData {
namespace {

// Made with `openssl enc -aes-192-ecb -nopad` from the zero-filled Base64 of the text.
const std::string PLAIN = "name=Mina&gold=30000&";
const std::string CIPHER = "f364666c984ff680b87ad09dddee6e468b3fe217cc52aac2af36b99b74ffe22d";

TEST(RijndaelData, MatchesTheOpensslCommand) {
    EXPECT_EQ(encode(DEFAULT_LOCAL_KEY, PLAIN), CIPHER);
    EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, CIPHER), PLAIN);
}

TEST(RijndaelData, AddsNoBlockOfFill) {
    EXPECT_EQ(encode(DEFAULT_LOCAL_KEY, ""), "");
    EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, ""), "");
    EXPECT_EQ(encode(DEFAULT_LOCAL_KEY, "twelve chars").size(), 32U);
}

TEST(RijndaelData, ReadsUpperCaseAndAHexPrefix) {
    std::string upper = CIPHER;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, "0x" + upper), PLAIN);
}

TEST(RijndaelData, DamageGivesNoError) {
    EXPECT_NE(decode(DEFAULT_SERVER_KEY, CIPHER), PLAIN);
    EXPECT_NE(decode(DEFAULT_LOCAL_KEY, std::string(64, '\xff')), PLAIN);
    EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, CIPHER.substr(0, 63)), PLAIN.substr(0, 12));
}

TEST(RijndaelData, RefusesAKeyOfTheWrongLength) {
    EXPECT_THROW(encode("short", PLAIN), std::invalid_argument);
}

}  // namespace
}  // namespace glimmora::RijndaelData
