// The whole game, played by hand on the shipped data and the built-in server.

#include <gtest/gtest.h>

#include "play/player/Player.h"

namespace glimmora::play {
namespace {

using namespace ConfigConstant;

/// She skips missions, loses games, declines battles and often stops for the night.
TEST(WholeGame, ACasualPlayerGetsFromTheFirstLaunchToAnEndingAndANewRun) {
    Player casual({.language = Language::KOREAN, .diligence = 0.6, .nightsInASitting = 9});
    const Career career = casual.playRun();

    EXPECT_EQ(casual.restarts(), 11);
    EXPECT_GT(career.ending, EndingTable::BUM);

    casual.kill();
    casual.launch();
    EXPECT_EQ(Player::player().day(), 1);
    EXPECT_EQ(Player::player().level(), career.level);
    EXPECT_EQ(Player::player().endingArray().at(career.ending), 1);
}

TEST(WholeGame, ADiligentPlayerWinsEverythingAndCarriesItIntoTheNextRun) {
    Player diligent;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const Career career = diligent.playRun();
        EXPECT_EQ(career.contestDays.size(), TOTAL_CITY) << testing::PrintToString(career.contestDays);
        EXPECT_EQ(career.shops, TOTAL_SHOP);
        EXPECT_EQ(career.parties, TOTAL_PARTY);
        EXPECT_GE(career.ending, EndingTable::ACTRESS);
        EXPECT_EQ(career.ending == EndingTable::PRESIDENT, run == 1) << "a new ending comes before one she has seen";
    }
    EXPECT_EQ(Player::player().superstarClear(), 2);
}

}  // namespace
}  // namespace glimmora::play
