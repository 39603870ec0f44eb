/*
 * Checks how the superstar table answers for scores, time limits, prizes and host draws, and how
 * contestants compare. The fixture parses one sparse table for each test; its first city is
 * filled, and the other two stand for missing data.
 */
#include "features/superstar/SuperItemTable.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "features/superstar/ScoreBoards.h"

namespace glimmora::superstar {
namespace {

constexpr auto SPARSE_TABLE = R"(<config>
  <reward><neck>634</neck><hair>266</hair></reward>
  <city>
    <host>Koharu</host><time>7/6/5</time><walkingMin>12</walkingMin><walkingMax>10</walkingMax>
    <good><score>10/11/12</score></good><normal><score>5/6/7</score></normal><bad><score>1/2/3</score></bad>
  </city>
  <city/>
  <city><time></time></city>
</config>)";

class SuperItemTableTest : public testing::Test {
protected:
    Random _random{1};
    SuperItemTable _table{*Xml::parse(SPARSE_TABLE)};
    // Refers into _table, so it must stay declared after it.
    const SuperItemData& _tokyo = *_table.getItem(0);
};

TEST_F(SuperItemTableTest, BothTimeBoundsBelongToTheBetterScore) {
    // Column 1 picks the middle of 10/11/12, 5/6/7 and 1/2/3, so the answer 11, 6 or 2 tells which
    // grade the time fell into.
    EXPECT_EQ(_tokyo.getScore(1500ms, 0, 1), 11);
    EXPECT_EQ(_tokyo.getScore(1501ms, 0, 1), 6);
    EXPECT_EQ(_tokyo.getScore(2500ms, 0, 1), 6);
    EXPECT_EQ(_tokyo.getScore(2501ms, 0, 1), 2);
}

TEST_F(SuperItemTableTest, GapsInTheTableAreAnsweredSoftly) {
    EXPECT_EQ(_tokyo.getScore(1s, 1, 0), 0);
    EXPECT_EQ(_tokyo.getScore(1s, 0, 3), 0);
    EXPECT_EQ(_tokyo.getLimitTime(1), 6s);
    EXPECT_EQ(_tokyo.getLimitTime(5), 5s);
    EXPECT_EQ(_table.getItem(1)->getLimitTime(0), 5s);
    EXPECT_EQ(_table.getItem(2)->getLimitTime(0), 5s);
    EXPECT_EQ(_table.getItem(3), nullptr);
    EXPECT_EQ(_table.prizes(), (SuperItemTable::Prizes{266, -1, -1, -1, -1, 634}));
}

TEST_F(SuperItemTableTest, HostScoresTakeBothBoundsAndGrowWithTheEndings) {
    // The table gives the minimum as 12 and the maximum as 10, so the draws must also cope with
    // reversed bounds.
    const auto draws = [this](int endings) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(_tokyo.walkingScore(SuperItemFactor::getFactor(endings)));
        return seen;
    };
    EXPECT_EQ(draws(1), (std::set{10, 11, 12}));
    EXPECT_EQ(draws(2), (std::set{11, 12, 13}));
    EXPECT_EQ(draws(6), (std::set{14, 15, 16}));
    // Fractions are cut off: one and a half times 10, 11 and 12 is 15, 16.5 and 18, hence no 17.
    EXPECT_EQ(draws(100), (std::set{15, 16, 18}));
}

// Both totals are 780; one point less makes it 779 against 780.
TEST(Contestant, WinsATieOfTheTotals) {
    EXPECT_TRUE((Contestant{"", 90, 690}.beats({"", 80, 700})));
    EXPECT_FALSE((Contestant{"", 90, 689}.beats({"", 80, 700})));
}

}  // namespace
}  // namespace glimmora::superstar
