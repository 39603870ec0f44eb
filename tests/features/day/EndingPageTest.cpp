/*
 * Takes a run past its last day and checks that it ends in one ending, shown, put in the gallery
 * and counted once, even if the game dies on the way. `SetUp` leaves every test on the ending page
 * with the Movie Star showing. From there a test may finish the run, which starts a new one after
 * a notice, or use `restart` or `kill` and `launch` to see what the save has kept.
 * `reachTheEnding` walks from the title to the ending page again.
 */
#include <filesystem>
#include <set>

#include "harness/GameTest.h"
#include "util/LocalDataManager.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;
using namespace ConfigConstant;

class EndingPageTest : public GameTest {
protected:
    /// A save on day 101 that has earned the Movie Star, continued as far as the ending page.
    void SetUp() override {
        start();
        player().setDay(TOTAL_DAY + 1);
        player().setGold(12345);
        player().addQuest(QUEST_SUPERSTAR);
        // The ending is to be worked out from the save, so the state set above goes through a
        // restart first.
        restart();
        reachTheEnding(false);
    }

    // Pass false when the game already stands at the title, as after `launch`. A failed assertion
    // in here leaves this helper but not the test that called it.
    void reachTheEnding(bool relaunch = true) {
        if (relaunch) restart();
        press("buttonContinue");
        ASSERT_EQ(page(), Constant::GUIDE_ENDING);
        press("button0", 1s);
        ASSERT_EQ(page(), Constant::ENDING);
    }
};

TEST_F(EndingPageTest, Day101GivesAnEndingItsGalleryCardAndANewRun) {
    EXPECT_EQ(textOf("ending.titleField"), "I became a famous Movie Star.");
    EXPECT_EQ(textOf("ending.textField"), texts().ENDING_STAR());
    EXPECT_EQ(objectAs<Clip>("photoMC").currentFrame(), 10);

    LocalDataManager& saves = LocalDataManager::getInstance();
    // Something left over from the old run, which the new one must not find.
    saves.write(Constant::PARTY, "open=1");
    press("buttonFinish");
    EXPECT_EQ(player().day(), TOTAL_DAY + 1) << "not before the notice is closed";
    press("popup.buttonClose");
    ASSERT_EQ(page(), Constant::GUIDE_INTRO);
    // The check accepts any content, so nothing can come back for one reason only: the entry is
    // gone.
    EXPECT_EQ(saves.read(Constant::PARTY, {[](std::string_view) { return true; }}), std::nullopt);
    press("buttonNext");
    EXPECT_EQ(page(), Constant::TAROT);

    // The new run must already be saved. The day starts over at 1, while the gold is carried
    // along.
    kill();
    launch();
    EXPECT_EQ(player().day(), 1);
    EXPECT_EQ(player().gold(), 12345);
    press("buttonGallery");
    press("thumb10");
    EXPECT_EQ(textOf("titleMC.titleField"), "Movie Star");
}

// An ending already seen gives way to another in a later run, so working it out afresh here would
// show a different title and count 2.
TEST_F(EndingPageTest, QuittingOnItShowsTheSameEndingAgainAndCountsItOnce) {
    reachTheEnding();
    EXPECT_EQ(textOf("ending.titleField"), "I became a famous Movie Star.");
    EXPECT_EQ(player().endingCount(), 1);
}

TEST_F(EndingPageTest, ADeathAfterItShowsLeavesTheEndingInTheGalleryAndCountsItOnce) {
    // Dies on the ending page with nothing pressed, so the gallery card has to be saved by the
    // time the ending shows.
    kill();
    launch();
    press("buttonGallery");
    press("thumb10");
    EXPECT_EQ(textOf("titleMC.titleField"), "Movie Star");

    reachTheEnding();
    EXPECT_EQ(textOf("ending.titleField"), "I became a famous Movie Star.");
    press("buttonFinish");
    press("popup.buttonClose");
    ASSERT_EQ(page(), Constant::GUIDE_INTRO);
    // Dies again just after the new run has begun. The count must still be 1, though the ending
    // was shown twice.
    kill();
    launch();
    EXPECT_EQ(player().endingArray().at(EndingTable::ACTRESS), 1);
    EXPECT_EQ(player().endingCount(), 1);
}

// The last game had its ending chosen and saved but was never finished. The new player has earned
// nothing, so she must get the lowest ending and not the Movie Star.
TEST_F(EndingPageTest, ANewGameIsNotGivenTheEndingShownToTheLast) {
    kill();
    launch();
    player().create("Other");
    player().setDay(TOTAL_DAY + 1);
    // `reachTheEnding` restarts the game, so the new player must be in the save.
    ASSERT_TRUE(player().save());
    reachTheEnding();
    EXPECT_EQ(textOf("ending.titleField"), texts().getEndingTitle(EndingTable::BUM));
    EXPECT_EQ(player().endingCount(), 1);
}

TEST_F(EndingPageTest, WhereverADeathFallsTheRunEndsInOneEndingCountedOnce) {
    // Finishes the run from `SetUp`, which leaves one ending counted before the run under test.
    press("buttonFinish");
    press("popup.buttonClose");
    // Everything achieved in the next run: the President, and the CEO if the President were counted twice.
    player().setDay(TOTAL_DAY + 1);
    player().addQuest(QUEST_SUPERSTAR);
    for (int times = 0; times < TOTAL_PARTY; ++times) player().addQuest(QUEST_PARTY);
    while (player().getQuest(QUEST_STUDY) < TOTAL_STUDY) player().addQuest(QUEST_STUDY);
    restart();

    // Held by pointer, so a folder and its path stay put while the vector grows.
    std::vector<std::unique_ptr<TempFolder>> deaths;
    // Copies the save folder at every step that the saving reports. Each copy is what a death at
    // that moment would leave behind.
    LocalDataManager::getInstance().stepTaken = [&] {
        const std::string& copy = deaths.emplace_back(std::make_unique<TempFolder>())->path();
        for (const auto& entry : fs::directory_iterator(_folder.path())) {
            if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
        }
    };
    reachTheEnding(false);
    // The hook refers to locals of this test, and later saves must not add copies.
    LocalDataManager::getInstance().stepTaken = nullptr;
    kill();

    // With fewer there could not be one copy from before the ending was recorded and one from
    // after.
    ASSERT_GE(deaths.size(), 2U);
    std::set<int> seenAtStart;
    for (std::size_t death = 0; death < deaths.size(); ++death) {
        // Puts back one of the copies in place of the whole folder, so nothing from the pass
        // before can help.
        for (const auto& entry : fs::directory_iterator(_folder.path())) fs::remove_all(entry.path());
        fs::copy(deaths[death]->path(), _folder.path());
        launch();
        // Read before the ending is reached again: 0 if the death came before the ending was
        // recorded, 1 if after.
        seenAtStart.insert(player().endingArray().at(EndingTable::PRESIDENT));
        reachTheEnding(false);
        EXPECT_EQ(textOf("ending.titleField"), texts().getEndingTitle(EndingTable::PRESIDENT)) << death;
        EXPECT_EQ(player().endingArray().at(EndingTable::PRESIDENT), 1) << death;
        // The Movie Star of the first run and the President of this one. A second count would make
        // 3.
        EXPECT_EQ(player().endingCount(), 2) << death;
        // The game must be down before the next pass empties its folder.
        kill();
    }
    EXPECT_EQ(seenAtStart, (std::set<int>{0, 1})) << "a death after the showing should find it seen";
}

GLIMMORA_TOUR(Endings) {
    start();
    open(Constant::GALLERY, {}, 1s);
    stop("gallery-locked");
    // A new player with nothing achieved gets the lowest ending, so the loop below can stop above
    // it.
    open(Constant::ENDING, {}, 1s);
    stop("ending0");
    press("buttonFinish");
    stop("ending-restart");
    press("popup.buttonClose");

    // With everything achieved, each run ends in the grandest ending not seen yet.
    player().setFollow(100);
    // Goes down from the President, as each ending seen makes room for the next one below. The
    // order of the pictures depends on it.
    for (int ending = EndingTable::PRESIDENT; ending > EndingTable::BUM; --ending) {
        // Inside the loop because finishing an ending starts a new run, which needs its quests
        // filled up again.
        for (int each = 0; each < TOTAL_QUEST; ++each) {
            const auto quest = static_cast<Quest>(each);
            while (player().getQuest(quest) < TOTAL_PARTY) player().addQuest(quest);
        }
        open(Constant::ENDING, {}, 1s);
        EXPECT_EQ(textOf("ending.titleField"), texts().getEndingTitle(ending));
        stop("ending" + std::to_string(ending));
        press("buttonFinish");
        press("popup.buttonClose");
    }

    open(Constant::GALLERY, {}, 2s);
    stop("gallery");
    press("buttonView");
    // The viewer is pictured before each step, so the first ending is included.
    for (int ending = 0; ending < EndingTable::TOTAL; ++ending) {
        stop("gallery-viewer" + std::to_string(ending));
        press("buttonNext", 600ms);
    }
}

}  // namespace
}  // namespace glimmora
