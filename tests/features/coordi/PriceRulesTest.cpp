/*
 * Checks the rules of the price game on the shipped tables, with no pages: the range to hit, what
 * counts as a win, which tiles are offered and what is paid. The fixture loads the items and gives
 * each test a fresh avatar, whose owned items decide which gifts are still new.
 */
#include "features/coordi/PriceRules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Package.h"
#include "engine/Random.h"
#include "model/TarotTable.h"

namespace glimmora::coordi {
namespace {

using namespace CoordiConstant;

struct PriceRules : testing::Test {
    PriceRules() {
        avatar.itemTable().load();
        avatar.convert("");
    }

    // An id of 0 stands for a step without a pick.
    Picks picksOf(int hair, int clothing, int shoes, int etc) const {
        return {table.search(hair), table.search(clothing), table.search(shoes), table.search(etc)};
    }

    Package package;
    // A fixed seed, so the draws are the same in every run.
    Random random{1};
    AvatarManager avatar;
    // Refers into `avatar`, so it must be declared after it.
    const ItemTable& table = avatar.itemTable();
    CoordiList targets;
};

// The ranges lie around 600, the price of the target's four items. At level 50 the bad fortune
// leaves 519 to 681 and the best 480 to 720. Even the last line keeps 6 on either side, so the
// target itself still wins.
TEST_F(PriceRules, TheRangeNarrowsWithLevelAndBadFortuneButNeverCloses) {
    const CoordiItem& first = *targets.getItem(0);
    EXPECT_EQ(rangeOf(first, table, 1, TarotTable::NORMAL), (PriceRange{433, 766}));
    EXPECT_EQ(rangeOf(first, table, 10, TarotTable::NORMAL), (PriceRange{447, 752}));
    EXPECT_EQ(rangeOf(first, table, 50, TarotTable::BAD), (PriceRange{519, 681}));
    EXPECT_EQ(rangeOf(first, table, 50, TarotTable::BEST), (PriceRange{480, 720}));
    EXPECT_EQ(rangeOf(first, table, 199, TarotTable::WORST), (PriceRange{594, 606}));
}

TEST_F(PriceRules, AWinNeedsFourPicksAndIncludesBothEnds) {
    const Picks sixHundred = picksOf(202, 302, 402, 502);
    EXPECT_TRUE(isWinning(sixHundred, {600, 700}));
    EXPECT_TRUE(isWinning(sixHundred, {500, 600}));
    EXPECT_FALSE(isWinning(sixHundred, {601, 700}));
    EXPECT_FALSE(isWinning(sixHundred, {500, 599}));
    // The three picks left cost less than 700 and more than 0, so it is the missing one that
    // loses.
    EXPECT_FALSE(isWinning(picksOf(202, 302, 0, 502), {0, 700}));
}

TEST_F(PriceRules, EveryShippedTargetIsOfferedAmongFourPricedItems) {
    for (int row = 0; row < targets.length(); ++row) {
        const CoordiItem& target = *targets.getItem(row);
        const auto list = ItemList::load(target.candidateFile(), {}, table);
        for (int step = 0; step < TOTAL_STEP; ++step) {
            std::set<int> ids;
            for (const ItemData* item : drawCandidates(target, step, list.value(), table)) {
                // Free items are not counted, unless it is the target, and a repeated item counts
                // once in the set. The size is therefore right only with distinct tiles that have
                // a price.
                if (item->price > 0 || item->id == target.ids[step][0]) ids.insert(item->id);
            }
            EXPECT_EQ(ids.size(), TOTAL_TILE) << "row " << row << ", step " << step;
            EXPECT_TRUE(ids.contains(target.ids[step][0])) << "row " << row << ", step " << step;
        }
    }
}

TEST_F(PriceRules, AnItemPrizeIsANewPickThenAnyNewItemThenGold) {
    const Picks picks = picksOf(203, 303, 403, 503);
    // Leaves 403 as the one pick she does not own, so the draw has no choice.
    for (const int id : {203, 303, 503}) avatar.addOwnedItem(id);
    EXPECT_EQ(drawPrize(ITEM, picks, 30, avatar).gift->id, 403);
    avatar.addOwnedItem(403);
    // With all four picks owned, the gift comes from outside them.
    EXPECT_EQ(drawPrize(ITEM, picks, 30, avatar).gift->id, 302);

    while (const ItemData* gift = drawPrize(ITEM, picks, 30, avatar).gift) avatar.addOwnedItem(gift->id);
    // The loop above ends when no gift is left, as each one drawn becomes owned. An item prize
    // then turns into gold and is not lost.
    const Prize prize = drawPrize(ITEM, picks, 30, avatar);
    EXPECT_EQ(prize.mode, GOLD);
    EXPECT_EQ(prize.value, 2650);
    EXPECT_EQ(drawPrize(BILL, picks, 30, avatar).value, 4);
}

// Neither the reward nor the city is one the list knows, and both fall back to a default. The hair
// keeps its order, which matters because the first id is the target.
TEST(CoordiList, ReadsOddRowsAsTheFirstListAndAnItemPrize) {
    const CoordiList list(
        *Xml::parse("<list><item><reward>3</reward><city>10</city><hair>202/205</hair></item></list>"));
    const CoordiItem& target = *list.getItem(0);
    EXPECT_EQ(target.mode, ITEM);
    EXPECT_EQ(target.candidateFile(), "data/item/shoptest_list1.xml");
    EXPECT_EQ(target.ids[0], (std::vector{202, 205}));
    // A vector with a single 0, not an empty one: a part missing from the row still has a first id
    // to read.
    EXPECT_EQ(target.ids[1], std::vector{0});
}

}  // namespace
}  // namespace glimmora::coordi
