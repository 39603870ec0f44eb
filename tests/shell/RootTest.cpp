/*
 * Checks the game as a whole: the order of a day's pages, the way back out of the shops, the pause
 * panel, the top bar, saving, the server's answer and the unpacking of media. Most tests start a
 * game, steer it by opening pages and pressing buttons, and read the page, the player or the files
 * in _folder. kill() followed by launch() stands for a crash, so only what had been saved comes
 * back. Changes to _settings take effect at the next launch or restart. The scheduler test alone
 * runs without a game, on a player of its own.
 */
#include <climits>

#include "engine/Http.h"
#include "engine/Package.h"
#include "engine/TextField.h"
#include "harness/GameTest.h"
#include "net/CloudInfo.h"
#include "server/BuiltInServer.h"
#include "shell/DayScheduler.h"
#include "ui/SoundManager.h"

namespace glimmora {
namespace {

using namespace ConfigConstant;
using RootTest = GameTest;

TEST(DayScheduler, LeadsThroughEachWeekdayInOrder) {
    struct Case {
        int day;
        bool clubOpened;
        int citiesWon;
        std::string pages;
    };
    // Weekdays repeat every seven days: day 8 begins with tarot like day 1, and day 98, which is
    // 14 * 7, ends in sunday like day 7. The two rows for day 3 show the limit for super: it comes
    // with four cities won and is gone with five.
    const Case cases[] = {
        {1, false, 0, "tarot guide_makeup_start guide_urge mission"},
        {8, false, 5, "tarot guide_makeup_start mission"},
        {2, false, 0, "guide_makeup_start guide_order_start mission"},
        {3, false, 4, "guide_makeup_start super mission"},
        {3, false, 5, "guide_makeup_start mission"},
        {4, false, 0, "guide_makeup_start guide_game_start mission"},
        {5, false, 0, "guide_makeup_start guide_order_start mission"},
        {6, false, 0, "guide_makeup_start check_inning mission"},
        {7, false, 0, "guide_makeup_start sunday"},
        {98, true, 0, "guide_makeup_start seek sunday"},
    };
    // Maps each page to the event recorded once it has been visited; mission and sunday count as
    // the same event. A page not listed here makes at() throw, which fails the test.
    const std::map<std::string, DailyEvent> events = {{"tarot", TAROT_ID},
                                                      {"guide_makeup_start", MAKEUP_ID},
                                                      {"guide_urge", URGE_ID},
                                                      {"guide_order_start", ORDER_ID},
                                                      {"super", SUPER_ID},
                                                      {"guide_game_start", FLY_ID},
                                                      {"check_inning", MULTI_ID},
                                                      {"seek", SEEK_ID},
                                                      {"mission", MISSION_ID},
                                                      {"sunday", MISSION_ID},
                                                      {"guide_battle_start", BATTLE_ID}};
    for (const auto& [day, clubOpened, citiesWon, expected] : cases) {
        UserInfoManager player;
        player.setDay(day);
        player.setClubOpened(clubOpened);
        for (int city = 0; city < citiesWon; ++city) player.superstarWin();
        DayScheduler scheduler;
        // The player's day, club and wins are set before this call, so the scheduler begins the
        // day with them in place.
        scheduler.beginDay(player);

        std::string pages;
        // Asks for the next page, notes it and records its event, so that the next question can
        // lead further. The answer "sleep" ends the day and is not noted.
        for (std::string page; (page = scheduler.checkEvent(player)) != "sleep"; pages += page + ' ') {
            player.addEventRecord(events.at(page));
        }
        // Every row ends with guide_battle_start, so it is added here instead of being repeated in
        // the table; the closing space comes from the loop.
        EXPECT_EQ(pages, expected + " guide_battle_start ") << "day " << day;

        // Past day 100 the ending comes, even though the scheduler had just answered "sleep" and
        // no new day was begun.
        player.setDay(101);
        EXPECT_EQ(scheduler.checkEvent(player), "guide_ending");
    }
}

TEST_F(RootTest, TheShopsLeadBackTheWayThePlayerCameWithoutItsDetours) {
    // Returning to a shop already on the way back drops what came after it. Gold, Energy, Gold,
    // Energy gives mission > gold, then > energy, back to gold, then > energy again, so closing
    // leads to gold and then to mission. Pressing Energy while in that shop adds no step.
    const struct {
        std::vector<const char*> hops;
        std::vector<const char*> wayBack;
    } cases[] = {
        {{"Gold", "Energy", "Energy"}, {"guide_goldshop", "mission"}},
        {{"Gold", "Energy", "Gold"}, {"mission"}},
        {{"Energy", "Gold", "Energy", "Gold", "Energy", "Gold", "Energy"}, {"mission"}},
        {{"Gold", "Energy", "Gold", "Energy"}, {"guide_goldshop", "mission"}},
    };
    start();
    for (const auto& [hops, wayBack] : cases) {
        open("mission");
        for (const char* shop : hops) press(std::string("topUI.button") + shop);
        // Collects the steps taken only to show them in a failure message.
        std::string path = "mission";
        for (const char* expected : wayBack) {
            press("buttonClose");
            path += std::string(" > ") + expected;
            EXPECT_EQ(page(), expected) << path;
        }
    }
    // With no step left to go back to, the game falls back to intro. The second round shows that
    // the fallback itself does not become a step.
    for (int nothingLeft = 0; nothingLeft < 2; ++nothingLeft) {
        open("history_back");
        EXPECT_EQ(page(), "intro");
    }
}

TEST_F(RootTest, ThePausePanelHoldsThePageAndIsRefusedInTheShops) {
    start();
    open("guide_goldshop");
    press("topUI.buttonPause");
    EXPECT_FALSE(isShown("pausePanel"));

    open("mission");
    press("topUI.buttonPause");
    // The open panel must shield the top bar, and resuming must free it again.
    EXPECT_FALSE(canTap("topUI.buttonGold"));
    press("pausePanel.buttonResume");
    EXPECT_TRUE(canTap("topUI.buttonGold"));
    press("topUI.buttonPause");
    // Leaving by way of the panel also has to take the shield down, or the title page could not be
    // used.
    press("pausePanel.buttonTitle");
    EXPECT_EQ(page(), "intro");
    EXPECT_FALSE(isShown("shield"));
    EXPECT_EQ(SoundManager::getInstance().music(), "title");
}

TEST_F(RootTest, TheTopBarShowsTheLargestPurseWholeAndLegible) {
    start();
    // INT_MAX gives ten digits and three commas, the widest amount an int can hold.
    player().setGold(INT_MAX);
    player().setBill(INT_MAX);
    player().addGold(0);
    open(Constant::MISSION);
    for (const char* field : {"topUI.goldField", "topUI.billField"}) {
        EXPECT_EQ(textOf(field), "2,147,483,647");
        EXPECT_FALSE(objectAs<TextField>(field).isClipped()) << field;
        // Text shrunk to fit would pass the check for clipping, so its size on screen is checked
        // too.
        EXPECT_GE(shownSize(field), 16) << field;
    }
}

TEST_F(RootTest, TheLastDayStandsClearOfTheLevelSparkle) {
    constexpr double GAP = 8;
    // Each language is measured separately, since the width of the text may differ between them.
    for (const Language language : {Language::ENGLISH, Language::KOREAN, Language::JAPANESE}) {
        start(language);
        player().setDay(100);
        player().addGold(0);
        open(Constant::MISSION);
        const auto& day = objectAs<TextField>("topUI.dayField");
        // Stops here if the day is not shown, because measuring another text would say nothing.
        ASSERT_EQ(day.text(), "100");
        // Takes the field's position as the middle of its text, brings it to stage coordinates and
        // adds half the text's width. If the edge came out at 200, the icon would have to begin at
        // 208 or later.
        const double right = day.parent()->localToGlobal(day.position()).x + day.textWidth() / 2;
        EXPECT_LE(right + GAP, object("topUI.levelIcon").stageBounds().x) << languageCode(language);
        EXPECT_FALSE(day.isClipped()) << languageCode(language);
    }
}

TEST_F(RootTest, SavesWhenSleepBeginsWhenItEndsAndInTheBackground) {
    start();
    // Sets an amount, performs the moment, then kills and relaunches. True means that the moment
    // itself wrote the save, since setting gold does not.
    const auto survivesACrash = [this](int gold, const Action& moment) {
        player().setGold(gold);
        moment();
        kill();
        launch();
        return player().gold() == gold;
    };
    EXPECT_TRUE(survivesACrash(1, [this] { driver().key("back"); }));
    // The counter-check: opening an ordinary page saves nothing, so the 2 is lost. Without it, the
    // other results could come from a save made at any time.
    EXPECT_FALSE(survivesACrash(2, [this] { open("mission"); }));
    EXPECT_TRUE(survivesACrash(3, [this] { open("sleep"); }));
    EXPECT_EQ(player().day(), 1) << "quitting during sleep replays the evening";

    open("sleep");
    // The day moves on only when sleep ends, and that end must be saved at once, as the kill
    // follows directly.
    waitUntil([this] { return page() != "sleep"; });
    kill();
    launch();
    EXPECT_EQ(player().day(), 2);
}

TEST_F(RootTest, TheSetBonusCountsFromTheMomentOfLaunch) {
    start();
    // Nothing is done after the restart, so the reward and the price must have been worked out
    // while the game was loading.
    restart();
    EXPECT_GT(avatar().packageReward(), 0);
    EXPECT_EQ(player().itemsPrice(), avatar().wearItemsPrice());
}

TEST_F(RootTest, TheServersWeekDecidesTheFriendBattleScene) {
    start();
    // Starts from the mission page and asks again each time. The 0 ms leaves the question open on
    // return, so the check of the top bar falls into the wait for an answer, when the player must
    // not wander off.
    const auto sceneAfterAsking = [this] {
        open("mission");
        open("check_inning", {}, 0ms);
        EXPECT_FALSE(canTap("topUI.buttonGold"));
        waitUntil([this] { return page() != "mission"; }, 16s);
        return page();
    };
    EXPECT_EQ(sceneAfterAsking(), "guide_cloud_start");
    EXPECT_EQ(CloudInfo::getInstance().inning, 1);
    // Moves the calendar on by a week between two questions, which turns the scene from start to
    // updated.
    _calendar += std::chrono::weeks(1);
    EXPECT_EQ(sceneAfterAsking(), "guide_cloud_updated");
    // Replaces the built-in server with one that only reports a timeout; the game must still reach
    // a scene instead of staying on mission.
    Http::getInstance().mount(server::BuiltInServer::ORIGIN, [](auto&, auto&) { return Failure{Failure::TIMED_OUT}; });
    EXPECT_EQ(sceneAfterAsking(), "guide_cloud_start");
}

TEST_F(RootTest, AListOfChangesThatNamesAFileOtherThanASaveIsSetAside) {
    start();
    player().setGold(4'321);
    player().save();
    kill();
    // Read after kill(), when the first game can no longer write to it, so any later difference
    // comes from the relaunch.
    const auto database = _folder.read(server::BuiltInServer::FILE_NAME);
    ASSERT_TRUE(database);
    // Puts foreign content where the new save would lie. If the list's first line were carried
    // out, the 4,321 gold would be lost.
    _folder.write("userinfo.next", _folder.read("device_id").value());
    // One line names a save and the other does not. The whole list must be refused, not just the
    // offending line.
    _folder.write("saves_pending", "write userinfo\ndelete server.db\nend\n");
    launch();
    EXPECT_EQ(player().gold(), 4'321);
    EXPECT_EQ(_folder.read(server::BuiltInServer::FILE_NAME), database);
    EXPECT_TRUE(_folder.read("saves_pending.damaged"));
    // The prepared file goes too, so it cannot be picked up by a later start.
    EXPECT_FALSE(_folder.read("userinfo.next"));
}

TEST_F(RootTest, ASecondGameOnTheSameFolderIsRefused) {
    start();
    try {
        // Uses the same settings and thus the same folder while the first game is still running;
        // the constructor itself must throw.
        Driver second(_settings);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("already running"), std::string::npos);
    }
}

TEST_F(RootTest, TheStoreBuildUnpacksItsMediaOnceAndStopsWithoutThem) {
    // An empty folder in the place where the store build looks for its media.
    const TempFolder nowhere;
    _settings.root.market = ADConstant::MARKET_GOOGLE;
    _settings.root.userFolder = nowhere.path();
    launch();
    waitFor("popup.buttonClose");
    EXPECT_EQ(textOf("popup.titleField"), "Expansion File Error");
    restart();
    EXPECT_FALSE(_folder.read("userinfo")) << "nothing is saved before the player is loaded";

    _settings.root.userFolder = EXPANSION_USER_FOLDER;
    launch();
    // Seeing a progress of 50% shows that this launch really unpacks, now that the media can be
    // found.
    waitUntil([] { return shows("50%"); });
    waitForPage("opening");
    // The media must be read from the copy in the game's data folder, not from where they were
    // found.
    EXPECT_TRUE(Package::getInstance().path("bgm/").starts_with(_folder.path()));
    EXPECT_TRUE(Package::getInstance().read(FXConstant::findTrack("title")->file));

    // Takes the source away again. The restart still reaches intro, so the unpacked copy is
    // enough.
    _settings.root.userFolder = nowhere.path();
    restart();
    // No page is open after 2990 ms, and 10 ms later intro is, which pins the wait at start to 3
    // seconds.
    wait(2990ms);
    EXPECT_EQ(page(), "");
    wait(10ms);
    EXPECT_EQ(page(), "intro");
}

}  // namespace
}  // namespace glimmora
