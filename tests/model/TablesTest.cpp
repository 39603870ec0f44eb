/*
 * Checks three lookup tables at the values where their results change: charm to level and gauge,
 * activity and fortune to a factor, and quest counters to an ending. The tables keep no state
 * between calls; the endings already reached are passed in by the caller.
 */
#include <gtest/gtest.h>

#include "model/EndingTable.h"
#include "model/LevelTable.h"
#include "model/TarotTable.h"

namespace glimmora {
namespace {

TEST(LevelTable, EachLevelBeginsAtItsThreshold) {
    const std::pair<int, int> thresholds[] = {{1, 0},           {2, 200},         {70, 205'900},
                                              {71, 215'900},    {84, 391'400},    {85, 408'400},
                                              {150, 3'658'400}, {198, 8'770'400}, {199, 18'770'400}};
    for (const auto& [level, charm] : thresholds) {
        EXPECT_EQ(LevelTable::getLevel(charm), level);
        // One charm less must give the level below, which for the first pair means that -1 charm
        // is level 0.
        EXPECT_EQ(LevelTable::getLevel(charm - 1), level - 1);
    }
}

TEST(LevelTable, TheGaugeIsDefinedAtBothEnds) {
    EXPECT_EQ(LevelTable::getGaugeFactor(-1), 0);
    // 400 is 200 charm past the start of level 2, and half of that level's span.
    EXPECT_EQ(LevelTable::getGaugeFactor(400), 0.5);
    EXPECT_EQ(LevelTable::getGaugeFactor(18'770'400), 1);
}

TEST(TarotTable, CrossesActivityAndFortune) {
    using namespace TarotTable;
    EXPECT_EQ(getReward(STUDY, BAD), 1.3);
    EXPECT_EQ(getReward(MAKEUP, NORMAL), 0.8);
    EXPECT_EQ(getSale(SHOP, NORMAL), 0.9);
    EXPECT_EQ(getClubFactor(CLUB, WORST), 0.9);
    EXPECT_EQ(getValue(SUPER, 9), 2);
    EXPECT_EQ(getValue(SUPER, -1), 2);
}

QuestRecord quests(std::string_view text) {
    QuestRecord record;
    record.convert(text);
    return record;
}

TEST(EndingTable, EachEndingNeedsItsWholeAchievement) {
    using namespace EndingTable;
    // Neighbouring cases often differ in a single counter: raising the first from 0 to 1 turns BUM
    // into HOUSEWIFE, and the second from 2 to 3 then gives TEACHER.
    const std::pair<const char*, Ending> cases[] = {
        {"0/2/2/2/4/4/0/0", BUM},         {"1/2/2/2/4/4/0/0", HOUSEWIFE},  {"1/3/2/2/4/4/0/0", TEACHER},
        {"1/9/3/3/4/4/0/0", ESHOP},       {"1/9/14/3/24/5/0/0", PARTY},    {"1/10/14/3/24/5/0/0", DIPLOMA},
        {"1/9/15/3/24/5/0/0", DESIGNER},  {"1/10/15/3/25/5/0/0", CEO},     {"1/9/15/3/25/5/1/0", ACTRESS},
        {"1/10/15/3/24/5/1/1", PRINCESS}, {"0/10/0/0/25/0/1/0", PRESIDENT}};
    for (const auto& [counters, ending] : cases) EXPECT_EQ(getID(quests(counters), {}, 99), ending) << counters;
    // A third argument of 100 gives WEDDING even without any achievement, which is why the cases
    // above pass 99.
    EXPECT_EQ(getID(quests(""), {}, 100), WEDDING);
}

TEST(EndingTable, ShowsEveryEarnedEndingBeforeRepeatingTheBest) {
    std::vector<int> reached;
    for (int run = 0; run < 12; ++run)
        reached.push_back(EndingTable::getID(quests("1/10/15/3/25/5/1/1"), reached, 100));
    // Each result joins `reached` before the next call, so the endings come from the best, 11,
    // down to 1, and the twelfth run starts again at 11.
    EXPECT_EQ(reached, (std::vector{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11}));
}

}  // namespace
}  // namespace glimmora
