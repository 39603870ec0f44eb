/*
 * Checks the item catalogue, the worn outfit, the lists of owned and searched items, and the shop
 * lists, all against small XML files written to a temporary folder. The fixture ships the
 * catalogue and the sets, loads both tables, and then converts a blank save to get the default
 * outfit. Charm values are chosen so that each expected sum shows which pieces and which set bonus
 * went into it. Tests that need other data ship a further file, or overwrite one, before they load
 * it.
 */
#include "model/AvatarManager.h"

#include <gmock/gmock.h>

#include "engine/Package.h"
#include "model/ItemList.h"
#include "model/RijndaelData.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

using namespace ItemConstant;
using testing::ElementsAre;
using testing::EndsWith;

std::string item(int id, int charm, const std::string& more = "") {
    return "<item><id>" + std::to_string(id) + "</id><charm>" + std::to_string(charm) + "</charm>" + more + "</item>";
}

/// The default outfit, worth 30 and completing set 1, and two more pieces of clothing.
struct Avatar : testing::Test {
    void SetUp() override {
        // Piece 101 has a pack of 0 and a blank front, which must read as no package and no image.
        // The entry without an id must not turn up under id 0.
        ship("item_skin", item(101, 0, "<pack>0</pack><front> </front>") + "<item><name>No id</name></item>");
        ship("item_hair", item(201, 1));
        ship("item_clothing",
             item(301, 2) + item(302, 3, "<sale>1</sale><price>100</price>") +
                 item(305, 40,
                      "<pack>2</pack><name><![CDATA[Tea & Lace]]></name><sale>1</sale><bill>20.9</bill><max>5</max>"
                      "<stamina>6</stamina><front>f</front><back>b</back><inner>i</inner><thumb>t</thumb>"));
        ship("item_shoes", item(401, 1));
        ship("item_eyes", item(501, 7));
        ship("item_neck", item(601, 18));
        ship("item_bag", item(701, 1));
        const std::string allButBag =
            "<hair>201</hair><clothing>301/302</clothing><shoes>401</shoes><eyes>501</eyes><neck>601</neck>";
        // Only set 1 may match the default outfit. Sets 0 and 2 carry a bonus of 99, so a wrong
        // match would give 129 in place of 50. The slash in the clothing lists alternatives:
        // either 301 or 302 completes the set.
        ship("set_list", item(0, 99, allButBag + "<bag>701</bag>") + item(2, 99, allButBag) +
                             item(1, 20, allButBag + "<bag>701</bag>"));
        ASSERT_TRUE(avatar.itemTable().load());
        ASSERT_TRUE(avatar.itemSets().load());
        avatar.convert("  ");
    }

    void ship(const std::string& name, const std::string& content) {
        folder.write("data/item/" + name + ".xml", "<list>" + content + "</list>");
    }

    // The order of these members matters: the package is built from the folder's path, and `table`
    // refers into `avatar`.
    TempFolder folder;
    Package package{folder.path()};
    AvatarManager avatar;
    const ItemTable& table = avatar.itemTable();
};

TEST_F(Avatar, ReadsEveryFieldOfTheCatalogue) {
    // Asking with HAIR still finds the clothing 305. Its bill of 20.9 is cut to 20, and the image
    // names gain their folder.
    EXPECT_THAT(*table.search(305, HAIR),
                testing::FieldsAre(305, CLOTHING, 2, "Tea & Lace", false, 20, 0, 40, 5, 6, "src/item/f", "src/item/b",
                                   "src/item/i", "src/item/t", 0));
    EXPECT_TRUE(table.search(302)->sale);
    EXPECT_EQ(table.search(101)->packageID, -1);
    EXPECT_EQ(table.search(101)->front, "");
    EXPECT_EQ(table.search(0), nullptr);
}

TEST_F(Avatar, LoadingStopsAtABrokenFile) {
    // The files are read in turn, so the shoes before the broken one stay in the table and the
    // neck pieces after it are not reached.
    ship("item_eyes", "<item>");
    ItemTable broken;
    EXPECT_FALSE(broken.load());
    EXPECT_NE(broken.search(401), nullptr);
    EXPECT_EQ(broken.search(601), nullptr);
}

TEST_F(Avatar, ASaveRoundTripsThroughItsFile) {
    LocalDataManager saves(folder.path(), RijndaelData::saveCipher(std::string(24, 'k')));
    EXPECT_FALSE(avatar.load());
    avatar.searchList().addData(12, 402);
    avatar.searchList().addData(2, 305);
    saves.write(AvatarManager::FILE_NAME, avatar.getFileData());
    // Spoils the outfit in memory, so that the text compared below can only come from the file.
    avatar.convert("skin=1");

    EXPECT_TRUE(avatar.load());
    // Adds a piece that the loaded list already holds; it must stay there once. The lists are
    // written by ascending number, though 12 was filled before 2.
    avatar.searchList().addData(2, 305);
    EXPECT_EQ(avatar.getFileData(),
              "skin=101&hair=201&clothing=301&shoes=401&eyes=501&neck=601&bag=701&owned=101/201/301/401/501/601/701&"
              "search2=305&search12=402&");
}

TEST_F(Avatar, ReadsUntidySaves) {
    // Keys match in either case, and a value that is no number reads as 0. Repeated `owned`
    // entries add up, whereas a repeated `search1` replaces the earlier one.
    avatar.convert("Skin=105&HAIR=abc&eyes=&etc=702&owned=&owned=1&owned=2&search2000000000=1&search1=2&search1=3/4");
    EXPECT_EQ(avatar.avatarInfo(), (AvatarInfo{.skin = 105, .hair = 0}));
    EXPECT_THAT(avatar.getFileData(), EndsWith("&owned=1/2&search1=3/4&search2000000000=1&"));
    EXPECT_EQ(avatar.searchList().total(7), 0);
    // Skin 105 is not in the catalogue, so nothing counts as worn and the price is 0.
    EXPECT_EQ(avatar.worn(SKIN), nullptr);
    EXPECT_EQ(avatar.wearItemsPrice(), 0);
}

TEST_F(Avatar, OnlyAWholeSetEarnsItsBonus) {
    // A reference, so each change below shows at once in the avatar's own sums.
    auto& outfit = avatar.avatarInfo();
    EXPECT_EQ(avatar.wearItemsPrice(), 50);
    // Clothing 305 replaces 301 and breaks the set: 30 - 2 + 40 = 68, without the bonus of 20.
    EXPECT_EQ(outfit.changeAvatarItem(*table.search(305)), -1);
    EXPECT_EQ(avatar.wearItemsPrice(), 68);
    EXPECT_EQ(outfit.changeAvatarItem(*table.search(302)), 1);

    // A bag and an ETC piece exclude each other: 801 breaks the set, and putting 701 back
    // completes it and empties `etc`.
    EXPECT_EQ(outfit.changeAvatarItem({.id = 801, .category = ETC}), -1);
    EXPECT_EQ(outfit.changeAvatarItem(*table.search(701)), 1);
    EXPECT_EQ(outfit.etc, AvatarInfo::DUMMY);
    // Without the bag the outfit is exactly what set 2 lists, yet no set is found.
    outfit.bag = 0;
    EXPECT_EQ(avatar.packageID(), -1);
}

TEST_F(Avatar, AGiftIsOwnedAtOnceAndOnlyOnce) {
    EXPECT_EQ(avatar.getNewItem()->id, 302);
    // The second 305 and the unknown 999 add nothing. The owned charm is then 30 + 3 + 40 = 73,
    // and the 5 is the `max` of 305.
    for (const int id : {302, 305, 305, 999}) avatar.addOwnedItem(id);
    EXPECT_THAT(avatar.ownedList().list2String(), EndsWith("/701/302/305"));
    EXPECT_THAT(avatar.ownedItemsValue(), testing::FieldsAre(73, 5));
    EXPECT_EQ(avatar.getNewItem(), nullptr);
}

TEST_F(Avatar, ListsGroupByCatalogueCategoryAndShareTheirCounts) {
    ship("shop",
         "<category id='hair'><i>305</i><i>701</i><i>999</i></category><category/><note><i>201</i></note>"
         "<category><i>501</i><i>701</i></category>");
    const auto list = ItemList::load("data/item/shop.xml", avatar.ownedList(), table);
    ASSERT_TRUE(list);
    // The catalogue decides the group, not the id of the XML category. Bags and eyes both come
    // under NECK, a repeated piece stays repeated, and both the unknown 999 and the entry under
    // `note` are dropped.
    EXPECT_THAT(list->getAllList(CLOTHING), ElementsAre(table.search(305)));
    EXPECT_THAT(list->getAllList(NECK), ElementsAre(table.search(701), table.search(501), table.search(701)));
    EXPECT_EQ(list->total(), 4);
    // Counts entries, not pieces: 701 twice and 501 once.
    EXPECT_EQ(list->ownedAmount(avatar.ownedList()), 3);
    EXPECT_EQ(table.search(701)->owned, 1);

    // Loading with nothing owned resets the counts in the shared table, while ownedAmount() counts
    // anew from the list it is given.
    ItemList::load("data/item/shop.xml", {}, table);
    EXPECT_EQ(table.search(701)->owned, 0);
    EXPECT_EQ(list->ownedAmount(avatar.ownedList()), 3);
    EXPECT_FALSE(ItemList::load("data/item/missing.xml", {}, table));
}

}  // namespace
}  // namespace glimmora
