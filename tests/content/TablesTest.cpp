/*
 * Checks the shipped item, set, shop, rival and price-game tables against each other and against
 * pinned numbers. The Content fixture gathers items and columns through ShippedTables, and the
 * tests compare ids, prices and charm across tables, so a change to one table often has to be
 * matched in another. The pinned lists hold the intended balance and must be edited together with
 * the data.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "ShippedTables.h"
#include "util/Numbers.h"

namespace glimmora {
namespace {

using namespace ItemConstant;
using Ids = std::vector<int>;

const Ids DEFAULTS{201, 301, 401, 501, 601, 701};
// In the order of OUTFIT_TAGS, because the grand-slam test compares this list with the reward's
// outfit element by element.
const Ids PRIZES{266, 389, 459, 530, 634, 748};

bool holds(const Ids& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool isSold(const ItemData& piece) {
    return piece.category != SKIN && !holds(DEFAULTS, piece.id) && !holds(PRIZES, piece.id);
}

bool risesStrictly(const auto& values) {
    // Looks for a neighbouring pair that fails to rise, so {1, 2, 2} is refused for its equal
    // pair. Lists with fewer than two values pass.
    return std::ranges::adjacent_find(values, std::greater_equal{}) == values.end();
}

Ids idsOf(const ItemArray& items) {
    Ids ids;
    for (const ItemData* piece : items) ids.push_back(piece->id);
    return ids;
}

class Content : public ShippedTables {
protected:
    ItemArray everyItem() const {
        ItemArray items;
        // Relies on the category values running without gaps from SKIN up to TOTAL.
        for (int category = SKIN; category < TOTAL; ++category) {
            for (const ItemData& piece : catalogue().list(Category(category))) items.push_back(&piece);
        }
        return items;
    }

    static Ids column(const std::vector<Xml>& table, std::string_view tag) {
        Ids values;
        for (const Xml& row : table) values.push_back(number(row, tag));
        return values;
    }

    /// The gold price of a price-game target. Each of its four steps must be able to fill four tiles.
    int checkTarget(const Xml& row) const {
        // The row's city number picks the list: city 3 reads shoptest_list3.
        const ItemArray candidates = listed("shoptest_list" + row.child("city").text);
        int price = 0;
        for (const auto& [tag, group] :
             {std::pair{"hair", HAIR}, {"clothing", CLOTHING}, {"shoes", SHOES}, {"etc", EXTRA}}) {
            // Categories from EXTRA upwards are folded into the one "etc" step, while lower ones
            // must match exactly. Pieces without a gold price, such as those sold for cash, are no
            // tiles.
            const auto isTile = [wanted = group](const ItemData& piece) {
                return std::min(piece.category, EXTRA) == wanted && piece.price > 0;
            };
            // A lone target is always among the tiles, so picking it at every step wins.
            const ItemData& target = item(number(row, tag));
            EXPECT_TRUE(isTile(target)) << target.id;
            // A set, so a target that is also among the candidates counts once; at least three
            // other tiles are then needed.
            std::set tiles{target.id};
            for (const ItemData* piece : candidates) {
                if (isTile(*piece)) tiles.insert(piece->id);
            }
            EXPECT_GE(tiles.size(), 4U) << tag << " beside " << target.id;
            price += target.price;
        }
        return price;
    }
};

TEST_F(Content, ItemsAreNumberedByCategoryAndNamedApart) {
    const std::map<Category, size_t> sizes{{SKIN, 14}, {HAIR, 66}, {CLOTHING, 89}, {SHOES, 59},
                                           {EYES, 30}, {NECK, 34}, {BAG, 48}};
    // The empty string is in from the start, so an unnamed item fails as a duplicate. The set
    // spans the categories, which makes names unique across the whole catalogue.
    std::set<std::string> names{""};
    for (const auto& [category, size] : sizes) {
        EXPECT_EQ(catalogue().list(category).size(), size);
        // Raised before each comparison: the category with the value 1 starts at 201, and its ids
        // must follow without a gap in list order.
        int id = 100 * (category + 1);
        for (const ItemData& piece : catalogue().list(category)) {
            EXPECT_EQ(piece.id, ++id);
            EXPECT_TRUE(names.insert(piece.name).second) << piece.id << " is called " << piece.name;
        }
    }
    EXPECT_EQ(listed("shop_list_skin").size(), sizes.at(SKIN));
}

TEST_F(Content, EveryPictureIsNamedByOneItemAndShipped) {
    std::multiset<std::string> named;
    for (const ItemData* piece : everyItem()) {
        SCOPED_TRACE(piece->id);
        EXPECT_NE(piece->front, "");
        // Pieces of the categories from SHOES upwards have a thumbnail, and those below have none.
        EXPECT_EQ(!piece->thumb.empty(), piece->category >= SHOES);
        EXPECT_TRUE(piece->category != HAIR || !piece->back.empty());
        for (const std::string& file : {piece->front, piece->back, piece->inner, piece->thumb}) {
            if (file.empty()) continue;
            named.insert(file);
            // The count includes the item's own pictures, so naming one file twice within an item
            // fails as well.
            EXPECT_EQ(named.count(file), 1U) << file;
            EXPECT_TRUE(std::filesystem::exists(Package::getInstance().path(file))) << file;
            // An SVG must also parse as XML; for other formats existence is enough.
            EXPECT_TRUE(!file.ends_with(".svg") || Xml::load(file)) << file;
        }
    }
    EXPECT_EQ(item(307).inner, "");
}

TEST_F(Content, AnItemOnSaleCostsGoldOrCashAndTheRestNothing) {
    for (const ItemData* piece : everyItem()) {
        // The two comparisons add up to the number of currencies asked for: one for an item on
        // sale, where gold and cash together would give 2, and none for skins, defaults and
        // prizes.
        EXPECT_EQ((piece->price > 0) + (piece->bill > 0), isSold(*piece) ? 1 : 0) << piece->id;
        EXPECT_EQ(piece->charm > 0, piece->category != SKIN) << piece->id;
    }
}

TEST_F(Content, TheItemsThatAnchorTheScaleKeepTheirValues) {
    // Id, set, gold, cash, charm.
    const std::vector<Ids> anchors{
        {201, 1, 0, 0, 1}, {301, 1, 0, 0, 2},   {401, 1, 0, 0, 1},    {501, 1, 0, 0, 7},       {601, 1, 0, 0, 18},
        {701, 1, 0, 0, 1}, {202, 2, 100, 0, 7}, {307, 3, 0, 20, 100}, {529, 11, 0, 500, 2000}, {530, 11, 0, 0, 3000}};
    for (const Ids& anchor : anchors) {
        const ItemData& piece = item(anchor.front());
        EXPECT_EQ((Ids{piece.id, piece.packageID, piece.price, piece.bill, piece.charm}), anchor);
    }
}

TEST_F(Content, EveryWearableIsInTheOneSetThatItNames) {
    // The bonus, then the number of items for each slot.
    const std::vector<Ids> shapes{{20, 1, 4, 3, 1, 1, 1},    {50, 4, 2, 6, 2, 1, 4},    {100, 6, 6, 5, 3, 3, 2},
                                  {200, 6, 8, 4, 2, 4, 3},   {300, 7, 9, 11, 4, 4, 5},  {400, 9, 10, 6, 5, 5, 7},
                                  {600, 9, 11, 4, 3, 5, 5},  {800, 12, 10, 4, 3, 4, 6}, {1000, 3, 15, 6, 2, 2, 8},
                                  {1400, 6, 10, 7, 3, 2, 4}, {2500, 3, 4, 3, 2, 3, 3}};
    ASSERT_EQ(sets().size(), shapes.size());
    std::multiset<int> seen;
    for (const PackItemData& set : sets()) {
        Ids shape{set.charm};
        const auto slots = members(set);
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            shape.push_back(int(slots[slot].size()));
            for (const int id : slots[slot]) {
                // The link is checked from both ends: the set lists the item and the item names
                // the set. The loop after this one finds items that are listed nowhere or twice.
                EXPECT_EQ(item(id).packageID, set.id) << id;
                EXPECT_EQ(item(id).category, OUTFIT_SLOTS[slot]) << id;
                seen.insert(id);
            }
        }
        EXPECT_EQ(shape, shapes.at(set.id - 1));
    }
    for (const ItemData* piece : everyItem()) {
        EXPECT_EQ(seen.count(piece->id), piece->category == SKIN ? 0U : 1U) << piece->id;
    }
}

TEST_F(Content, EachItemOnSaleIsInOneShopThatOffersItsKind) {
    std::multiset<int> stocked;
    Ids sizes;
    for (const Shop& shop : shops()) {
        Ids kinds;
        // This order differs from OUTFIT_SLOTS; it is that of the flags in the shop's "goods"
        // text, which the joined ones and zeros must equal.
        for (const Category kind : {HAIR, CLOTHING, SHOES, BAG, NECK, EYES}) {
            const auto count = std::ranges::count(shop.items, kind, &ItemData::category);
            EXPECT_NE(count, 1) << "a visit needs a choice, and a third shop two different outfits";
            kinds.push_back(count > 0);
        }
        EXPECT_EQ(joinInts(kinds), shop.config.child("goods").text);
        sizes.push_back(int(shop.items.size()));
        for (const ItemData* piece : shop.items) stocked.insert(piece->id);
    }
    // These add up to 314, which is the 326 wearables less the six defaults and the six prizes.
    // Putting an item on sale changes this list too.
    EXPECT_EQ(sizes, (Ids{14, 14, 31, 20, 17, 33, 20, 19, 30, 16, 17, 23, 18, 16, 26}));
    for (const ItemData* piece : everyItem()) {
        EXPECT_EQ(stocked.count(piece->id), isSold(*piece) ? 1U : 0U) << piece->id;
    }
}

TEST_F(Content, SetsRiseWithTheShopAndTheSecondIsCompleteEarly) {
    const auto all = shops();
    std::vector<double> meanSets;
    for (const Shop& shop : all) {
        double sum = 0;
        // Averages the set ids, so a shop may mix sets as long as its mean lies above that of the
        // shop before: sets 1, 2, 2 and 3 give 2.
        for (const ItemData* piece : shop.items) sum += piece->packageID;
        meanSets.push_back(sum / double(shop.items.size()));
    }
    EXPECT_TRUE(risesStrictly(meanSets));
    EXPECT_TRUE(risesStrictly(column(rows("shop_config"), "limit")));
    EXPECT_TRUE(holds(idsOf(all[0].items), 305));

    std::set<Category> earlyKinds;
    for (const Shop& shop : {all[0], all[1]}) {
        for (const ItemData* piece : shop.items) {
            // Cash pieces do not count, so the second set must be obtainable for gold in all six
            // slots from the first two shops.
            if (piece->packageID == 2 && piece->price > 0) earlyKinds.insert(piece->category);
        }
    }
    EXPECT_EQ(earlyKinds.size(), OUTFIT_SLOTS.size());
}

TEST_F(Content, EachRivalOutdressesAndOutpaysTheOneBefore) {
    const auto rivals = rows("battle_list");
    ASSERT_GE(rivals.size(), 90U) << "the friend battle borrows the looks of rows 30 to 89";
    Ids values;
    for (const Xml& rival : rivals) {
        const ItemArray worn = outfit(rival);
        // Compares categories slot by slot, which catches an id entered under the wrong tag.
        EXPECT_TRUE(std::ranges::equal(worn, OUTFIT_SLOTS, {}, &ItemData::category)) << rival.child("name").text;
        EXPECT_EQ(item(number(rival, "skin")).category, SKIN);
        values.push_back(charmOf(worn));
    }
    EXPECT_TRUE(risesStrictly(values));
    EXPECT_TRUE(risesStrictly(column(rivals, "gold")));
    // The row's own charm may repeat from one rival to the next, unlike the sum of the worn
    // pieces.
    EXPECT_TRUE(std::ranges::is_sorted(column(rivals, "charm")));
    // Cut only after the whole list has been checked. The assertion on 90 rows ensures that this
    // shortens the list and never pads it with zeros.
    values.resize(11);
    EXPECT_EQ(values, (Ids{65, 88, 131, 236, 385, 450, 455, 475, 485, 630, 720}));
}

TEST_F(Content, PriceTargetsNeverFallAndCanAllBeWon) {
    const auto targets = rows("shoptest_list");
    // Also guards the indexing below, which reaches row 25.
    ASSERT_GE(targets.size(), 90U);
    Ids prices;
    for (const Xml& row : targets) prices.push_back(checkTarget(row));
    // Equal neighbours are allowed here.
    EXPECT_TRUE(std::ranges::is_sorted(prices));
    for (const auto& [row, price] :
         std::map<int, int>{{0, 600}, {1, 1650}, {2, 1900}, {3, 2550}, {4, 3000}, {5, 3200}, {24, 8250}, {25, 10500}}) {
        EXPECT_EQ(prices[row], price) << "row " << row;
    }
    const Ids lists = column(targets, "city");
    // Each of the nine lists must be used by some target, and no other number may occur.
    EXPECT_EQ(std::set(lists.begin(), lists.end()), (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Content, FollowerMilestonesClimb) {
    const auto milestones = rows("party_reward");
    EXPECT_GT(milestones.size(), 40U);
    for (const char* tag : {"follow", "charm", "gold"}) EXPECT_TRUE(risesStrictly(column(milestones, tag))) << tag;
}

TEST_F(Content, TheGrandSlamPrizesAreTheBestOutfit) {
    const ItemArray prizes = outfit(table("superstar_config").child("reward"));
    EXPECT_EQ(idsOf(prizes), PRIZES);
    for (const ItemData* prize : prizes) {
        // On a tie max() returns the first piece, so a prize must beat those listed before it and
        // at least equal those after it.
        EXPECT_EQ(std::ranges::max(catalogue().list(prize->category), {}, &ItemData::charm).id, prize->id);
    }
    // The six pieces and the bonus of the last set together must come to between 19500 and 20500.
    EXPECT_NEAR(charmOf(prizes) + sets().back().charm, 20000, 500);
}

}  // namespace
}  // namespace glimmora
