/*
 * Drives shopping trips through the list, the greeting, the searches, the buy window and the
 * popups, and compares the player's balances before and after. Many tests use a shop cut down to
 * three items, so that three searches find its whole stock and bring the one-time bonus. Searches
 * run on a timer, and several tests leave, pause or quit during one to check that its find and its
 * rewards are settled once and saved. The tours take the same steps, halting at named stops.
 */
#include <set>

#include "features/shop/ShopPage.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "model/TarotTable.h"
#include "util/LocalDataManager.h"
#include "util/StringUtil.h"

namespace glimmora::shop {
namespace {

using moves::changeFloor, moves::SEARCH_TIME, moves::SPOTS;

// Enough charm that the list's level lock keeps no shop shut.
constexpr int TOP_LEVEL_CHARM = 9'000'000;

/// Of the first shop in Tokyo.
constexpr int DRESS = 305;
constexpr int LOAFERS = 404;
constexpr int GLASSES = 502;
/// Sold for cash.
constexpr int HOODIE = 307;

// The four amounts a visit can change. Subtracting an earlier snapshot gives the gain since then,
// with spending negative, and the stream operator makes a failed comparison readable.
struct Balances {
    int gold, cash, charm, stamina;

    static Balances now() {
        const UserInfoManager& player = UserInfoManager::getInstance();
        return {player.gold(), player.bill(), player.charm(), player.stamina()};
    }
    Balances operator-(const Balances& before) const {
        return {gold - before.gold, cash - before.cash, charm - before.charm, stamina - before.stamina};
    }
    bool operator==(const Balances&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Balances& each) {
        return out << each.gold << " gold, " << each.cash << " cash, " << each.charm << " charm, " << each.stamina
                   << " stamina";
    }
};

const ItemData& item(int id) {
    // The id must be in the table, as the search result is dereferenced at once.
    return *AvatarManager::getInstance().itemTable().search(id);
}

/// The steps of a shopping trip, for tests and tours alike.
template <class Base>
class Shopping : public Base {
protected:
    using Base::press;

    /// Enters by the list's Go button, and stops at the greeting.
    void go(int city, int id) {
        Base::open(Constant::SHOPLIST);
        press("tab" + std::to_string(city));
        press("row" + std::to_string(id) + ".buttonGo");
    }

    /// Enters Tokyo's first shop, cut down to one item for each spot.
    void enterSmallShop(int dress = DRESS) {
        Shop shop = Shop::load(0, 0).value();
        // Replacing the list leaves one candidate for each spot, so what a search finds is known
        // beforehand; the config, with its fee and gifts, stays the real shop's.
        shop.list = ItemList(Base::avatar().itemTable());
        for (const int id : {dress, LOAFERS, GLASSES}) shop.list.addItem(id);
        Base::open(Constant::SHOP, ShopPage::infoFor(shop));
        if (Base::isShown("buttonEnter")) press("buttonEnter");
    }

    // Waits out the search, so its result is in when this returns.
    void search(const std::string& spot) { press("button" + spot, SEARCH_TIME); }
    void tryOn(const std::string& spot) { press("preview" + spot + ".card.buttonTry"); }
    // Does not wait, so that the caller can time what follows the closing.
    void closePopup() { press("shopPopup", 0ms); }
};

class ShopTest : public Shopping<GameTest> {
protected:
    void SetUp() override {
        start();
        // The worst fortune gives no discount, so prices are the full ones unless a test changes
        // it.
        player().setTarot(TarotTable::WORST);
        player().setGold(50'000);
        player().setStamina(100);
        player().setCharm(TOP_LEVEL_CHARM);
    }

    static std::string savedShopFile() {
        return LocalDataManager::getInstance().read("shop", {[](std::string_view) { return true; }}).value();
    }

    /// Leaves one search between the player and all of the small shop's items.
    void findAllButTheGlasses() {
        enterSmallShop();
        search("Clothing0");
        search("Shoes");
    }
};

TEST_F(ShopTest, EverySpotOfEveryShopCanBeSearchedAndItsFindTriedOn) {
    for (int number = 0; number < ConfigConstant::TOTAL_SHOP; ++number) {
        SCOPED_TRACE(number);
        const int city = number / 3;
        const Shop shop = Shop::load(city, number % 3).value();
        const ShopConfigItem& config = shop.config;
        // Seven searches in one shop cost seven fees, so stamina is filled up before the snapshot.
        player().fullStamina();
        const Balances before = Balances::now();
        go(city, shop.id);
        press("buttonEnter");
        EXPECT_EQ(SoundManager::getInstance().music(), "shop" + std::to_string(city + 1));

        std::vector<std::string> spots;
        for (const std::string spot : SPOTS) {
            if (!isShown("button" + spot)) continue;
            // Shown but not tappable means the spot lies on the other floor.
            if (!canTap("button" + spot)) changeFloor(*this);
            ASSERT_TRUE(canTap("button" + spot)) << spot;
            search(spot);
            spots.push_back(spot);
        }
        const int count = shop.id == 2 ? 7 : 3;
        ASSERT_EQ(std::ssize(spots), count);
        EXPECT_EQ(shop.found().count, count);
        // The day's gift is already paid while its popup is open, on top of one reward and one fee
        // for each search.
        EXPECT_EQ(Balances::now() - before,
                  (Balances{config.todayGold, 0, count * config.reward + config.todayCharm, -count * config.fee}));
        closePopup();

        for (const std::string& spot : spots) {
            if (!canTap("preview" + spot + ".card.buttonTry")) changeFloor(*this);
            tryOn(spot);
            press("buyWindow.buttonClose");
        }
        const bool hasTwoFloors = shop.id == 2 && city >= ConfigConstant::SEOUL;
        // Two moves must both succeed, there and back; a shop with one floor fails the first.
        EXPECT_EQ(changeFloor(*this) && changeFloor(*this), hasTwoFloors);
        press("buttonNext");
        ASSERT_EQ(page(), Constant::SHOPLIST);
        EXPECT_EQ(objectAs<Clip>("tab" + std::to_string(city)).currentFrame(), 2);
    }
}

TEST_F(ShopTest, NoSpotOfTheFloorOutOfViewTakesAPressUnderTheTopBar) {
    constexpr double TOP_BAR_BOTTOM = 64;
    for (int city = ConfigConstant::SEOUL; city < ConfigConstant::TOTAL_CITY; ++city) {
        SCOPED_TRACE(city);
        go(city, 2);
        press("buttonEnter");
        std::set<std::string> reached;
        for (int floor = 0; floor < 2; ++floor) {
            if (floor == 1) {
                ASSERT_TRUE(changeFloor(*this));
            }
            for (const std::string spot : SPOTS) {
                // Spots of the other floor may be shown but must not take a tap; those that do
                // take one are held to the area below the bar.
                if (!canTap("button" + spot)) continue;
                const Point centre = object("button" + spot).stageBounds().centre();
                EXPECT_GE(centre.y, TOP_BAR_BOTTOM) << spot << " on floor " << floor;
                EXPECT_TRUE(centre.x >= 0 && centre.x <= 960) << spot << " on floor " << floor;
                reached.insert(spot);
            }
        }
        EXPECT_EQ(reached.size(), 7U);
        press("buttonNext");
    }
}

TEST_F(ShopTest, AVisitPaysEachAmountAtItsMomentAndSavesFindsAndPurchases) {
    player().setTarot(TarotTable::BEST);
    const Balances before = Balances::now();
    enterSmallShop();
    press("buttonShoes", 1900ms);
    tap("buttonEyes");
    // The mission counts a search when it starts, while its fee and charm are booked when it ends,
    // about two seconds in: nothing at 1,900 ms, both by 2,100.
    EXPECT_EQ(player().getMissionRecord(ConfigConstant::MISSION_SHOP), 1) << "one search at a time";
    EXPECT_EQ(Balances::now(), before);
    wait(200ms);
    EXPECT_EQ(Balances::now() - before, (Balances{0, 0, 2, -1}));

    search("Eyes");
    search("Clothing0");
    EXPECT_EQ(textOf("shopPopup.goldField"), "+50");
    closePopup();
    wait(450ms);
    // Three searches give 3 * 2 charm and cost 3 stamina; the day's gift adds 50 gold and 20
    // charm.
    EXPECT_EQ(Balances::now() - before, (Balances{50, 0, 26, -3}));
    wait(100ms);
    EXPECT_EQ(textOf("shopPopup.searchField"), "3 / 3");
    // The bonus for finding everything comes about half a second after the first popup closes:
    // 2,000 gold and 300 charm.
    EXPECT_EQ(Balances::now() - before, (Balances{2050, 0, 326, -3}));
    closePopup();

    const Balances searched = Balances::now();
    tryOn("Clothing0");
    EXPECT_EQ(textOf("saleField"), "30% off");
    press("buyWindow.buttonBuy");
    EXPECT_EQ(Balances::now() - searched, (Balances{-priceOf(item(DRESS), 0.7), 0, 0, item(DRESS).stamina}));
    EXPECT_EQ(player().itemsMaxStamina(), avatar().ownedItemsValue().maxStamina);
    EXPECT_FALSE(isShown("previewClothing0.card.buttonTry"));
    // The dress is owned but not worn, so clothing stays 301, and search0 keeps the finds in the
    // order they were made.
    EXPECT_EQ(savedShopFile(),
              "skin=101&hair=201&clothing=301&shoes=401&eyes=501&neck=601&bag=701"
              "&owned=101/201/301/401/501/601/701/305&search0=404/502/305&");
}

TEST_F(ShopTest, TheListLocksShopsByLevelAndThoseSearchedOnThisTrip) {
    player().setCharm(0);
    go(0, 0);
    press("buttonEnter");
    // Leaving without a search does not use the shop up, so its Go button works again below.
    press("buttonNext");
    EXPECT_TRUE(isShown("row1.lockerMC"));
    EXPECT_EQ(textOf("row1.levelField"), "Level 4");

    press("row0.buttonGo");
    press("buttonEnter");
    search("Shoes");
    press("buttonNext");
    EXPECT_EQ(textOf("row0.searchField"), "1/14 FOUND");
    EXPECT_FALSE(isShown("row0.buttonGo"));

    press("buttonPrev");
    EXPECT_EQ(page(), Constant::MISSION);
    // Coming in from the mission page starts a new trip, which opens the searched shop again.
    open(Constant::SHOPLIST);
    EXPECT_TRUE(canTap("row0.buttonGo"));
}

TEST_F(ShopTest, TheGreetingsExitAndAShopWithoutDataLeadBackToTheList) {
    go(ConfigConstant::PARIS, 0);
    press("buttonExit");
    // The exit leads to the first tab although she was in Paris, whereas buttonNext returns to the
    // shop's own city.
    EXPECT_EQ(objectAs<Clip>("tab0").currentFrame(), 2);

    open(Constant::SHOP, {{"city", 1}, {"id", ShopConstant::UNIT}});
    EXPECT_EQ(page(), Constant::SHOPLIST);
    EXPECT_TRUE(shows(texts().NODATA()));
}

TEST_F(ShopTest, ACityAndAnIndexAreEnoughToOpenAShop) {
    open(Constant::SHOP, {{"city", "1"}, {"id", "1"}});
    press("buttonEnter");
    search("Neck");
    EXPECT_TRUE(player().getOpenShop(ConfigConstant::PARIS, 1));
    EXPECT_EQ(Shop::load(ConfigConstant::PARIS, 1)->found().count, 1);
}

TEST_F(ShopTest, ABonusPaidAtThePausePanelIsNotEarnedAgainAfterACrash) {
    findAllButTheGlasses();
    press("buttonEyes", 0ms);
    // Pausing settles the running search. Its find and its bonus must reach the save together, or
    // a relaunch could pay the bonus a second time.
    tap("topUI.buttonPause");
    const int gold = player().gold();
    kill();

    launch();
    EXPECT_EQ(player().gold(), gold);
    EXPECT_EQ(avatar().searchList().total(0), 3);
}

TEST_F(ShopTest, AVisitIsKeptWhileShePicksUpEnergyOrGold) {
    player().setStamina(1);
    player().setGold(0);
    enterSmallShop();
    search("Shoes");
    press("buttonEyes");
    press("popupBuy.buttonBuy");
    ASSERT_EQ(page(), Constant::GUIDE_ENERGY);
    EXPECT_EQ(player().getMissionRecord(ConfigConstant::MISSION_SHOP), 1);

    const Balances away = Balances::now();
    open(Constant::HISTORY_BACK);
    EXPECT_FALSE(isShown("shopPopup"));
    tryOn("Shoes");
    EXPECT_EQ(textOf("buyWindow.nameField"), item(LOAFERS).name);
    press("buyWindow.buttonBuy");
    press("popupBuy.buttonBuy");
    ASSERT_EQ(page(), Constant::GUIDE_GOLDSHOP);
    open(Constant::HISTORY_BACK);
    EXPECT_EQ(Balances::now(), away);

    // Exactly the full price is enough, as the fortune gives no discount.
    player().setGold(item(LOAFERS).price);
    tryOn("Shoes");
    press("buyWindow.buttonBuy");
    EXPECT_EQ(player().gold(), 0);
    EXPECT_TRUE(isOwned(item(LOAFERS)));
}

TEST_F(ShopTest, ACashItemIsRefusedInPlaceAndPaidInCash) {
    const int price = item(HOODIE).bill;
    player().setBill(price - 1);
    enterSmallShop(HOODIE);
    search("Clothing0");
    tryOn("Clothing0");
    press("buyWindow.buttonBuy");
    press("popupBuy.buttonBuy");
    EXPECT_FALSE(isOwned(item(HOODIE)));

    player().setBill(price);
    // The buy window is still open after the refusal, so no second try-on is needed.
    press("buyWindow.buttonBuy");
    EXPECT_EQ(player().bill(), 0);
    EXPECT_EQ(player().gold(), 50'000);
}

TEST_F(ShopTest, TheBuyWindowComparesWithWhatSheWearsAndTriesOnOneItemAtATime) {
    avatar().avatarInfo().shoes = 459;
    // With no clothing worn there is nothing to compare the dress with, which hides addMC further
    // down.
    avatar().avatarInfo().clothing = AvatarInfo::DUMMY;
    findAllButTheGlasses();
    tryOn("Shoes");
    // The amount is worn minus tried on; the direction of the change is left to the frame of
    // addMC.
    EXPECT_EQ(textOf("addField"), StringUtil::setNotation(item(459).charm - item(LOAFERS).charm));
    EXPECT_EQ(objectAs<Clip>("addMC").currentFrame(), 2);
    EXPECT_EQ(textOf("saleField"), "Price");
    EXPECT_TRUE(isShown("s404"));
    press("buyWindow.buttonBuy");
    closePopup();

    tryOn("Clothing0");
    EXPECT_FALSE(isShown("addMC"));
    // The loafers were bought but not put on, so her own shoes are back for the next item.
    EXPECT_FALSE(isShown("s404"));
    EXPECT_TRUE(isShown("s459"));
}

TEST_F(ShopTest, OwningIsToldByTheOwnedListAlone) {
    avatar().addOwnedItem(LOAFERS);
    findAllButTheGlasses();
    EXPECT_FALSE(isShown("previewShoes.card.buttonTry"));
    EXPECT_TRUE(isShown("previewClothing0.card.buttonTry"));
}

TEST_F(ShopTest, LeavingInTheLastSearchSettlesItAndItsBonusesOnce) {
    const std::pair<const char*, Action> waysOut[] = {
        {"next", [this] { press("buttonNext"); }},
        {"quit",
         [this] {
             restart();
             waitForPage(Constant::INTRO);
             declineStartAdvert();
         }},
        {"detour",
         [this] {
             open(Constant::GUIDE_GOLDSHOP);
             open(Constant::HISTORY_BACK, {}, 3s);
             press("buttonNext");
         }},
    };
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        // Forgetting the finds makes the bonus payable again for the next way out.
        avatar().searchList() = {};
        findAllButTheGlasses();
        const Balances before = Balances::now();
        press("buttonEyes");
        leave();
        wait(3s);
        // One search gives 2 charm, the day's gift 50 gold and 20 charm, the bonus 2,000 gold and
        // 300 charm: 2,050 and 322 for one stamina.
        EXPECT_EQ(Balances::now() - before, (Balances{2050, 0, 322, -1}));
        EXPECT_EQ(savedShopFile(), avatar().getFileData());
    }

    const Balances before = Balances::now();
    findAllButTheGlasses();
    search("Eyes");
    closePopup();
    wait(1s);
    EXPECT_EQ(Balances::now() - before, (Balances{50, 0, 26, -3})) << "a later visit pays only the day's gift";
}

TEST_F(ShopTest, ABonusSurvivesBeingKilledInTheBackground) {
    findAllButTheGlasses();
    search("Eyes");
    // The gift's popup is open, so its gold is in this figure and the 2,000 are still to come.
    const int gold = player().gold();
    driver().execute("deactivate");
    kill();
    launch();
    EXPECT_EQ(player().gold(), gold + 2000);
}

TEST_F(ShopTest, BothBonusesArePaidOnceWhenASearchEndsOverTheLastPurchase) {
    avatar().addOwnedItem(LOAFERS);
    avatar().addOwnedItem(GLASSES);
    findAllButTheGlasses();
    const Balances before = Balances::now();
    press("buttonEyes");
    tryOn("Clothing0");
    // The purchase completes the set she owns while the last search still runs, so the gift, the
    // bonus for owning everything and the one for finding everything follow one another as three
    // popups.
    press("buyWindow.buttonBuy", SEARCH_TIME);
    ASSERT_TRUE(shows(texts().SHOP_SEARCH_TODAY()));
    closePopup();
    EXPECT_EQ(textOf("shopPopup.moneyField"), "10");
    closePopup();
    wait(1s);
    EXPECT_EQ(textOf("shopPopup.moneyField"), "2,000");
    closePopup();
    press("buttonNext");
    // The 822 charm is 2 for the search, 20 for the gift, 300 for finding everything and 500 for
    // owning it, which also pays the 10 cash.
    EXPECT_EQ(Balances::now() - before, (Balances{2050 - item(DRESS).price, 10, 822, item(DRESS).stamina - 1}));

    enterSmallShop();
    EXPECT_TRUE(canTap("buttonShoes"));
}

TEST_F(ShopTest, TheSceneStaysShieldedUntilBothThePopupAndTheBuyWindowAreGone) {
    findAllButTheGlasses();
    press("buttonEyes");
    tryOn("Shoes");
    wait(SEARCH_TIME);
    EXPECT_FALSE(canTap("buttonBuy"));
    closePopup();
    // With the popup gone the buy window still covers the scene.
    EXPECT_FALSE(canTap("buttonNext"));
    tap("buyWindow.buttonClose");
    EXPECT_TRUE(canTap("buttonNext"));
}

GLIMMORA_TOUR_OF(Shopping<Tour>, Shops) {
    start();
    open(Constant::SHOPLIST);
    stop("shop_list");
    player().setCharm(TOP_LEVEL_CHARM);
    for (int number = 0; number < ConfigConstant::TOTAL_SHOP; ++number) {
        const std::string name = "shop_" + std::to_string(number + 1);
        go(number / 3, number % 3);
        stop(name + "_greeting");
        press("buttonEnter");
        stop(name);
        if (changeFloor(*this)) stop(name + "_lower");
    }

    // Tokyo's third shop has its seven spots on one floor, so no change of floor is needed.
    go(0, 2);
    press("buttonEnter");
    for (const char* spot : SPOTS) search(spot);
    closePopup();
    stop("shop_cards");
    press("buttonNext");
    stop("shop_list_searched");
}

GLIMMORA_TOUR_OF(Shopping<Tour>, ShopVisit) {
    start();
    player().setTarot(TarotTable::BEST);
    // Owning two of the three items lets the one purchase complete the set for the last stop.
    avatar().addOwnedItem(LOAFERS);
    avatar().addOwnedItem(GLASSES);
    enterSmallShop();
    search("Clothing0");
    search("Shoes");
    press("buttonEyes", 700ms);
    stop("shop_search");
    wait(SEARCH_TIME);
    stop("shop_today");
    // Long enough for the second popup, which follows about half a second after the first closes.
    press("shopPopup", 1500ms);
    stop("shop_found_all");
    closePopup();
    tryOn("Clothing0");
    wait(1s);
    stop("shop_buy");
    press("buyWindow.buttonBuy", 1200ms);
    stop("shop_bought");
    press("shopPopup", 1s);
    stop("shop_bought_all");
}

}  // namespace
}  // namespace glimmora::shop
