/*
 * Checks the club's arithmetic with no game running: the fee, what a date pays, how answers fill
 * the hearts and whose turn it is to be the prince. The expected numbers are written out, so a
 * change of balance has to be made here as well.
 */
#include "features/club/ClubData.h"

#include <gtest/gtest.h>

#include "model/TarotTable.h"

namespace glimmora::club {
namespace {

using namespace TarotTable;

// The values fit 2 + level / 3 in whole numbers: 199 / 3 is 66, which makes 68.
TEST(ClubData, TheFeeRisesEveryThirdLevel) {
    for (const auto& [level, fee] : {std::pair{1, 2}, {2, 2}, {3, 3}, {6, 4}, {199, 68}}) {
        EXPECT_EQ(ClubData::getFee(level), fee) << level;
    }
}

TEST(ClubData, TheFortuneScalesRewardsAndRightAnswersOnly) {
    const struct {
        Man man;
        int level, fortune, gold, charm, right, wrong;
    } cases[] = {{CHRIS, 0, BEST, 650, 130, 24, -2},     {CHRIS, 0, WORST, 400, 80, 18, -2},
                 {RYAN, 0, BEST, 390, 130, 30, -4},      {RYAN, 8, BAD, 5600, 2000, 22, -4},
                 {JOSH, 9, NORMAL, 30000, 5000, 30, -2}, {JOSH, 0, BAD, 480, 120, 27, -2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gold);
        const auto reward = ClubData::getReward(each.man, each.level, each.fortune);
        EXPECT_EQ(reward.gold, each.gold);
        EXPECT_EQ(reward.charm, each.charm);
        ClubData::Hearts hearts(each.man, each.level, each.fortune);
        EXPECT_EQ(hearts.answer(true), each.right);
        EXPECT_EQ(hearts.answer(false), each.wrong);
    }
}

TEST(ClubData, HeartsNeitherRunIntoDebtNorOverflow) {
    // The wrong answer leaves 0, not -2, so a single right answer is then enough.
    ClubData::Hearts exact(CHRIS, 0, NORMAL);
    exact.answer(false);
    EXPECT_EQ(exact.ratio(), 0);
    exact.answer(true);
    EXPECT_TRUE(exact.isFull());

    // One right answer gives 27, which is too little. Two give 54, and the ratio stops at 1.
    ClubData::Hearts unlucky(JOSH, 0, BAD);
    unlucky.answer(true);
    EXPECT_FALSE(unlucky.isFull());
    unlucky.answer(true);
    EXPECT_EQ(unlucky.ratio(), 1);
}

// The turns go by threes, so 9 is Josh again. 12 would be his too if they did not stop at 10.
TEST(ClubData, ThePrinceChangesWithEachRunUntilTheEleventh) {
    for (const auto& [endings, man] :
         {std::pair{0, JOSH}, {1, CHRIS}, {2, RYAN}, {9, JOSH}, {10, CHRIS}, {12, CHRIS}}) {
        EXPECT_EQ(ClubData::getPrince(endings), man) << endings;
    }
}

}  // namespace
}  // namespace glimmora::club
