/*
 * Checks the cipher in its two forms: plain encode() and decode(), which report no damage, and
 * encodeSave() and decodeSave(), which can tell whether a text is whole. Twelve characters of text
 * become sixteen of Base64, one AES block, so multiples of twelve are the edge cases throughout.
 */
#include "model/RijndaelData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glimmora::RijndaelData {
namespace {

// Made with `openssl enc -aes-192-ecb -nopad` from the zero-filled Base64 of the text.
const std::string PLAIN = "name=Mina&gold=30000&";
// The 21 characters of PLAIN make 28 of Base64, filled with zeros to 32: two blocks, or 64 hex
// digits.
const std::string CIPHER = "f364666c984ff680b87ad09dddee6e468b3fe217cc52aac2af36b99b74ffe22d";

TEST(RijndaelData, MatchesTheOpensslCommand) {
    EXPECT_EQ(encode(DEFAULT_LOCAL_KEY, PLAIN), CIPHER);
    EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, CIPHER), PLAIN);
}

TEST(RijndaelData, AddsNoBlockOfFill) {
    EXPECT_EQ(encode(DEFAULT_LOCAL_KEY, ""), "");
    EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, ""), "");
    // Twelve characters fill one block exactly, and no second one may follow.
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
    // With a digit missing, the second block is dropped and the first still gives its 12
    // characters.
    EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, CIPHER.substr(0, 63)), PLAIN.substr(0, 12));
}

TEST(RijndaelData, ASaveReadsAsBeforeAndShowsEveryCut) {
    // Lengths up to 40 pass the block edges at 12, 24 and 36; PLAIN twice is 42 characters, enough
    // for each.
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string text = (PLAIN + PLAIN).substr(0, length);
        const std::string save = encodeSave(DEFAULT_LOCAL_KEY, text);
        // Plain decode() must read the marked form too, without showing the mark.
        EXPECT_EQ(decode(DEFAULT_LOCAL_KEY, save), text);
        const auto whole = decodeSave(DEFAULT_LOCAL_KEY, save);
        ASSERT_TRUE(whole) << length;
        EXPECT_EQ(whole->text, text);
        EXPECT_TRUE(whole->endKnown);
        for (std::size_t cut = 0; cut < save.size(); ++cut) {
            EXPECT_EQ(decodeSave(DEFAULT_LOCAL_KEY, save.substr(0, cut)), std::nullopt) << length << " cut to " << cut;
        }
    }
}

TEST(RijndaelData, AnEarlierSaveKnowsItsEndUnlessItFillsItsLastBlock) {
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string text(length, 'a');
        const auto read = decodeSave(DEFAULT_LOCAL_KEY, encode(DEFAULT_LOCAL_KEY, text));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, text);
        // The zero fill shows the end, and a text of 12, 24 or 36 characters has none.
        EXPECT_EQ(read->endKnown, length % 12 != 0) << length;
    }
    EXPECT_EQ(decodeSave(DEFAULT_LOCAL_KEY, CIPHER.substr(0, 63)), std::nullopt);
    EXPECT_EQ(decodeSave(DEFAULT_LOCAL_KEY, CIPHER + "\n"), std::nullopt);
    // Half of CIPHER is one full block, so it reads well, but nothing shows whether more followed.
    EXPECT_FALSE(decodeSave(DEFAULT_LOCAL_KEY, CIPHER.substr(0, 32))->endKnown);
}

TEST(RijndaelData, RefusesAKeyOfTheWrongLength) {
    EXPECT_THROW(encode("short", PLAIN), std::invalid_argument);
}

}  // namespace
}  // namespace glimmora::RijndaelData
