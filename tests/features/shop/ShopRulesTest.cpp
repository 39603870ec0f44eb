/*
 * Checks the shop's rules without its screen: reading the config table, filling a progress gauge,
 * pricing an item and drawing a visit's offers. The first three work on values made in the test,
 * while the offers are drawn from the game's own shops and so need a started game.
 */
#include <set>

#include "features/shop/Shop.h"
#include "harness/GameTest.h"

namespace glimmora::shop {
namespace {

TEST(ShopConfigTable, ReadsSloppyEntriesAndAnswersForShopsItLacks) {
    // The stray note is not counted as a city, a missing npc reads as -1, limits are cut toward
    // zero, and a goods list that stops early offers nothing beyond its end.
    const ShopConfigTable table(*Xml::parse(R"(<list><note/><city><name>Lima</name>
        <item><limit>12.9</limit><star>abc</star><goods>1/0</goods></item>
        <item><npc>7</npc><limit>-3.7</limit><goods>0/0/0/1/0/0/1</goods></item></city></list>)"));
    ASSERT_EQ(table.getTotal(0), 2);
    const ShopConfigItem& first = *table.getItem(0, 0);
    EXPECT_EQ(first.avatarID, -1);
    EXPECT_EQ(first.limit, 12);
    EXPECT_EQ(first.reward, 0);
    EXPECT_TRUE(first.offers(ItemConstant::HAIR));
    EXPECT_FALSE(first.offers(ItemConstant::EYES));

    const ShopConfigItem& second = *table.getItem(0, 1);
    EXPECT_EQ(second.limit, -3);
    EXPECT_TRUE(second.offers(ItemConstant::BAG));
    EXPECT_FALSE(second.offers(ItemConstant::SKIN));

    EXPECT_EQ(table.getTotal(1), 0);
    EXPECT_EQ(table.getItem(0, 2), nullptr);
    EXPECT_EQ(table.getItem(-1, 0), nullptr);
}

TEST(ShopProgress, AGaugeIsFullOnceTheCountReachesEvenAnEmptyList) {
    EXPECT_EQ((Progress{7, 14}.share()), 0.5);
    EXPECT_EQ((Progress{15, 14}.share()), 1);
    EXPECT_EQ((Progress{2, 0}.share()), 1);
    EXPECT_EQ((Progress{0, 0}.share()), 0);
}

TEST(ShopPrice, IsCutDownFromTheDoubleProductInTheItemsOwnCurrency) {
    // In doubles 700 * 0.7 falls just under 490, so cutting gives 489 where rounding would give
    // 490. Gold wins when an item has both prices.
    const struct {
        int gold, cash;
        double factor;
        int price;
    } cases[] = {{700, 0, 0.7, 489}, {45000, 0, 0.7, 31499}, {0, 90, 0.7, 62},
                 {0, 35, 0.9, 31},   {500, 20, 1, 500},      {0, 0, 0.7, 0}};
    for (const auto& each : cases) {
        ItemData item;
        item.price = each.gold;
        item.bill = each.cash;
        EXPECT_EQ(priceOf(item, each.factor), each.price);
    }
}

using ShopOffers = GameTest;

TEST_F(ShopOffers, ReachTheWholeStockAndNeverRepeatWithinAVisit) {
    start();
    for (int number = 0; number < ConfigConstant::TOTAL_SHOP; ++number) {
        SCOPED_TRACE(number);
        const Shop shop = Shop::load(number / 3, number % 3).value();
        std::set<const ItemData*> seen;
        for (int visit = 0; visit < 300; ++visit) {
            const Offers offers = shop.drawOffers();
            std::set<const ItemData*> drawn(offers.begin(), offers.end());
            // An offer can be null; dropping it leaves distinct items, so a repeat within the
            // visit would make the set too small.
            drawn.erase(nullptr);
            ASSERT_EQ(drawn.size(), shop.id == 2 ? 7U : 3U);
            seen.merge(drawn);
        }
        EXPECT_EQ(std::ssize(seen), shop.list.total());
    }
}

}  // namespace
}  // namespace glimmora::shop
