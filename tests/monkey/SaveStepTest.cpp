/*
 * Checks that a death between two writes of a save never leaves old and new records mixed. Each
 * Action prepares a game and then plays one thing that changes it. While it plays, a hook in
 * LocalDataManager notes the state in memory and copies the save folder after each step. Once the
 * game is killed, every copy is read back as a new start would read it, and its three records must
 * together equal one of the noted states.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "features/shop/ShopPage.h"
#include "features/tarot/StageData.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "model/RijndaelData.h"
#include "model/TarotTable.h"
#include "net/CloudInfo.h"
#include "shell/SaveNames.h"

namespace glimmora::monkey {
namespace {

namespace fs = std::filesystem;
using namespace moves;

/// The player record and the wardrobe, which must agree.
struct Held {
    std::string player;
    std::string wardrobe;
    std::string online;
    // Gives the order that std::set needs, and compares all three records at once: a new player
    // record beside an old wardrobe equals neither state.
    auto operator<=>(const Held&) const = default;
    friend void PrintTo(const Held& held, std::ostream* out) {
        *out << "\n" << held.player << "\n" << held.wardrobe << "\n" << held.online;
    }
};

// Uses the same text form that the managers write to disk, so that it can be compared directly
// with what startOn reads.
Held heldNow() {
    return {UserInfoManager::getInstance().getFileData(), AvatarManager::getInstance().getFileData(),
            CloudInfo::getInstance().getFileData()};
}

/// What the next start reads from a folder.
Held startOn(const std::string& folder) {
    LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)), gameSaves());
    // The check accepts whatever the file holds, so damaged content reaches the comparison and
    // fails there instead of passing for a missing file.
    const auto read = [&saves](const char* name) {
        return saves.read(name, {[](std::string_view) { return true; }}).value_or("(missing)");
    };
    // Without a save the wardrobe is the default outfit.
    AvatarManager wardrobe;
    // Going through convert and getFileData puts a missing save and a written one into the same
    // form as heldNow gives. The raw text of the file would not do for the default outfit.
    wardrobe.convert(saves.read(AvatarManager::FILE_NAME, {[](std::string_view) { return true; }})
                         .value_or(std::string(ConfigConstant::ITEM_DEFAULT)));
    return {read(UserInfoManager::FILE_NAME), wardrobe.getFileData(), read(CloudInfo::FILE_NAME)};
}

// One case of the suite. What setUp does belongs to the state before the action and is saved
// without being watched; only the steps taken during play are copied and checked.
struct Action {
    const char* what;
    std::function<void(GameTest&)> setUp;
    std::function<void(GameTest&)> play;
    /// Whether the player is shown the outcome before anything else changes.
    bool toldAtOnce = true;
};

/// Plays an action and copies the save folder after each change of it, as a death at that moment would
/// leave it. Each copy must read as a state that the game held, wardrobe and wealth together.
class KillBetweenWrites : public GameTest, public testing::WithParamInterface<Action> {
protected:
    void SetUp() override {
        start();
        player().setTarot(TarotTable::NORMAL);
        // Enough wealth, bills and stamina for the actions to pay their way; a case that needs
        // other values changes them in its own setUp, which runs after this.
        player().setGold(50'000);
        player().setBill(1'000);
        player().setStamina(100);
        GetParam().setUp(*this);
        // Puts the prepared state on disk, online record included, before the hook is set. The
        // first copies may still show this state, and the test counts it among those held.
        player().save({{CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData()}});
    }

    void copyFolder() {
        // The copies must last until the checks after the kill, so the fixture owns them. Only the
        // regular files at the top of the save folder are taken.
        const std::string& copy = _deaths.emplace_back(std::make_unique<TempFolder>())->path();
        for (const auto& entry : fs::directory_iterator(_folder.path())) {
            if (entry.is_regular_file()) fs::copy_file(entry.path(), copy + "/" + entry.path().filename().string());
        }
    }

    std::vector<std::unique_ptr<TempFolder>> _deaths;
};

TEST_P(KillBetweenWrites, EachDeathLeavesAStateTheGameHeld) {
    const Held before = heldNow();
    // Holds the state before the action too, since an early death may leave the folder as if
    // nothing had been played.
    std::set<Held> held{before};
    Held lastSaved = before;
    LocalDataManager::getInstance().stepTaken = [&] {
        // Memory is noted before the folder is copied, so the newest state is already in the set
        // when its files appear. A copy may lag behind memory, but it has to match some noted
        // state as a whole.
        held.insert(lastSaved = heldNow());
        copyFolder();
    };
    GetParam().play(*this);
    // The hook refers to locals of this test, so it has to go before they do. Taking it off before
    // the kill also keeps the shutdown out of the copies.
    LocalDataManager::getInstance().stepTaken = nullptr;
    const Held told = heldNow();
    kill();

    ASSERT_GE(_deaths.size(), 3U) << "the action wrote nothing";
    // If nothing had changed, the set would hold a single state and the loop below would prove
    // little.
    EXPECT_NE(lastSaved, before) << "the action changed nothing";
    if (GetParam().toldAtOnce) {
        // The state at the last step must still be the state when play ends. A reward that was
        // given in memory and shown, but not yet saved, would make the two differ.
        EXPECT_EQ(lastSaved, told) << "what she was told is not all saved";
    }
    // After the last step the real folder must have caught up fully. Any older state is good
    // enough for a copy, but not here.
    EXPECT_EQ(startOn(_folder.path()), lastSaved);
    for (std::size_t death = 0; death < _deaths.size(); ++death) {
        const Held found = startOn(_deaths[death]->path());
        EXPECT_TRUE(held.contains(found))
            << "after change " << death + 1 << " of " << _deaths.size() << ":" << testing::PrintToString(found);
    }
}

constexpr int DRESS = 305;

/// Makes the next tarot reading give this fortune.
void rigTarot(int fortune) {
    // Tries the seeds 1, 2, 3 and so on until the first draw gives the fortune. That trial used up
    // the draw, so the seed is set again to let the game draw the same number. Call this right
    // before the reading, as any draw in between would take its place, and only with a fortune
    // that some seed can give.
    Random& random = Random::getInstance();
    std::uint64_t seed = 0;
    do random.reseed(++seed);
    while (tarot::StageData::fortuneFor(random.next()) != fortune);
    random.reseed(seed);
}

void enterSmallShop(GameTest& game) {
    // Keeps the loaded shop but swaps its goods for three known items, so that the searches and
    // the purchase do not depend on what the shop sells.
    shop::Shop shop = shop::Shop::load(0, 0).value();
    shop.list = ItemList(Playtest::avatar().itemTable());
    for (const int id : {DRESS, 404, 502}) shop.list.addItem(id);
    game.open(Constant::SHOP, shop::ShopPage::infoFor(shop));
    if (Playtest::isShown("buttonEnter")) game.press("buttonEnter");
}

const Action ACTIONS[] = {
    {"ShopSearchAndPurchase", [](GameTest&) {},
     [](GameTest& game) {
         enterSmallShop(game);
         for (const char* spot : {"buttonShoes", "buttonEyes", "buttonClothing0"}) {
             // A search may bring up several popups, one after another or none, and each has to be
             // closed before the next spot can be pressed.
             game.press(spot, SEARCH_TIME);
             while (Playtest::isShown("shopPopup")) game.press("shopPopup", 500ms);
         }
         game.press("previewClothing0.card.buttonTry");
         game.press("buyWindow.buttonBuy");
     }},
    {"GoldPack", [](GameTest& game) { game.open(Constant::GUIDE_CLEAN_START); },
     [](GameTest& game) {
         game.open(Constant::GUIDE_GOLDSHOP);
         game.tap("button0");
         game.tap("confirm.buttonOK");
         Playtest::wait(1s);
     }},
    {"PriceGameItem", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::COORDI_START);
         Playtest::wait(100ms);
         game.press("buttonStart");
         for (int step = 0; step < 4; ++step) game.press(targetTile(0, step));
         game.press("buttonFinish");
     }},
    {"GrandSlam",
     [](GameTest&) {
         // The four wins, the day and the event record have to be there before START is opened,
         // because it is START that must lead on to the SUPER page.
         UserInfoManager& player = Playtest::player();
         for (int city = 0; city < 4; ++city) player.superstarWin();
         player.setDay(3);
         player.addEventRecord(ConfigConstant::MAKEUP_ID);
     },
     [](GameTest& game) {
         AvatarManager& avatar = Playtest::avatar();
         // Takes the first item of package 11 in a category. Each category asked for must have
         // one, as the result of the search is dereferenced directly.
         const auto best = [&avatar](ItemConstant::Category category) {
             return std::ranges::find(avatar.itemTable().list(category), 11, &ItemData::packageID)->id;
         };
         using namespace ItemConstant;
         avatar.avatarInfo() = {101, best(HAIR), best(CLOTHING), best(SHOES), best(EYES), best(NECK), best(BAG)};
         game.open(Constant::START);
         game.waitForPage(Constant::SUPER);
         game.press("buttonStart");
         game.press("buttonNext");
         walkFlawlessly(game);
         game.waitFor("buttonClose");
     }},
    {"TarotReadAgain", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::TAROT);
         for (const int fortune : {TarotTable::BAD, TarotTable::GOOD}) {
             // Rigged anew for each reading, since the one before has moved the random numbers on.
             // The bad fortune comes first and is dismissed with buttonOK to read again; the good
             // one stays on show.
             rigTarot(fortune);
             game.press("ballMc");
             game.waitUntil([] { return !Playtest::object("panels").children().empty(); });
             Playtest::wait(1s);
             if (fortune == TarotTable::BAD) game.press("buttonOK");
         }
     }},
    {"OrderingRetried", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::ORDER);
         // No tile is tapped in either round. The first result is answered with a retry and the
         // second is closed, so the copies span the retry and the end of the game.
         for (const char* choice : {"buttonAgain", "result.buttonClose"}) {
             game.waitFor("buttonStart");
             game.tap("buttonStart");
             game.waitFor("result.buttonClose");
             game.press(choice);
         }
         game.waitForPage(Constant::GUIDE_ORDER_FINISH);
     }},
    {"Vacation", [](GameTest&) { Playtest::player().setDay(7); },
     [](GameTest& game) {
         game.open(Constant::SUNDAY);
         game.press("panelMC.button1", 7s);
     }},
    {"FlyGameBegun", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::GUIDE_GAME_START);
         game.press("buttonNext");
         game.waitForPage(Constant::GAME);
     }},
    {"CleaningWon", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::GUIDE_CLEAN_START);
         game.press("buttonNext");
         game.press("buttonStart");
         waitForPlay(game);
         for (const clean::Thing* thing : things()) putAway(game, *thing);
         game.waitForPage(Constant::GUIDE_CLEAN_WIN, 2s);
     }},
    {"Battle", [](GameTest&) { Playtest::player().setCharm(1000); },
     [](GameTest& game) {
         game.open(Constant::BATTLE, {{"id", 2}});
         fightRound(game);
         game.press("buttonOK");
         if (Playtest::isShown("buttonStop")) game.press("buttonStop");
     }},
    {"BattlePlayedOn",
     [](GameTest&) {
         // Charm and outfit are both raised so that the first round is won and a second one can
         // follow.
         Playtest::player().setCharm(1000);
         // Worth more than the first rival in any round.
         Playtest::avatar().avatarInfo() = {101, 264, 386, 457, 529, 632, 746};
     },
     [](GameTest& game) {
         game.open(Constant::BATTLE, {{"id", 2}});
         // Pressing OK after each round plays on. The case ends with the choice to stop on show
         // but not taken, so what was won so far must be saved by then.
         for (int round = 1; round <= 2; ++round) {
             fightRound(game);
             game.press("buttonOK");
         }
         game.waitFor("buttonStop");
     }},
    {"SeekFound", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::SEEK);
         game.press("panelMC.buttonOK", 600ms);
         game.press("panelMC.buttonClose", 1s);
         game.driver().tap(Playtest::object("guest0").stageBounds().centre());
         game.waitFor("panelMC.buttonClose", 3s);
     }},
    {"PartyChat", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::PARTY, {{"city", 1}, {"id", 2}});
         for (int guest = 0; guest < 10; ++guest) {
             const std::string slot = "scene.p" + std::to_string(guest);
             // Not every place has a guest, so the first one shown is tapped, and the break keeps
             // it to one chat.
             if (!Playtest::isShown(slot)) continue;
             game.tap(slot);
             break;
         }
         Playtest::wait(1s);
     }},
    {"Makeup", [](GameTest&) {},
     [](GameTest& game) {
         game.open(Constant::MAKEUP);
         game.press("buttonNext");
         game.press("buttonBuy");
     }},
    {"Registration", [](GameTest&) { Playtest::avatar().addOwnedItem(DRESS); },
     [](GameTest& game) {
         game.open(Constant::GUIDE_NEWNAME);
         game.press("inputField");
         game.driver().type("Mina");
         game.driver().key("enter");
         Playtest::wait(400ms);
         game.press("buttonNext");
         game.waitForPage(Constant::GUIDE_START, 20s);
     }},
    {"Ending",
     [](GameTest&) {
         // A day past the last one, together with the superstar quest, makes START lead to the
         // ending instead of another day.
         Playtest::player().setDay(ConfigConstant::TOTAL_DAY + 1);
         Playtest::player().addQuest(ConfigConstant::QUEST_SUPERSTAR);
     },
     [](GameTest& game) {
         game.open(Constant::START);
         game.waitForPage(Constant::GUIDE_ENDING);
         game.press("button0", 1s);
         game.waitForPage(Constant::ENDING);
     },
     false},
    {"Sleep", [](GameTest&) {},
     [](GameTest& game) {
         // Changes one thing in each of the three records, so a copy with only some of them
         // written matches no state that was held.
         Playtest::player().addGold(-100);
         Playtest::avatar().addOwnedItem(DRESS);
         CloudInfo::getInstance().mileage = 7;
         game.open(Constant::SLEEP);
     },
     false},
};

// The names become parts of test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Saves, KillBetweenWrites, testing::ValuesIn(ACTIONS),
                         [](const auto& each) { return std::string(each.param.what); });

}  // namespace
}  // namespace glimmora::monkey
