#include "harness/GameTest.h"
#include "util/LocalDataManager.h"

namespace glimmora {
namespace {

using namespace ConfigConstant;

class EndingPageTest : public GameTest {
protected:
    /// A save on day 101 that has earned the Movie Star, continued as far as the ending page.
    void SetUp() override {
        start();
        player().setDay(TOTAL_DAY + 1);
        player().setGold(12345);
        player().addQuest(QUEST_SUPERSTAR);
        reachTheEnding();
    }

    void reachTheEnding() {
        restart();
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
    saves.write(Constant::PARTY, "open=1");
    press("buttonFinish");
    EXPECT_EQ(player().day(), TOTAL_DAY + 1) << "not before the notice is closed";
    press("popup.buttonClose");
    ASSERT_EQ(page(), Constant::GUIDE_INTRO);
    EXPECT_EQ(saves.read(Constant::PARTY, {[](std::string_view) { return true; }}), std::nullopt);
    press("buttonNext");
    EXPECT_EQ(page(), Constant::TAROT);

    kill();
    launch();
    EXPECT_EQ(player().day(), 1);
    EXPECT_EQ(player().gold(), 12345);
    press("buttonGallery");
    press("thumb10");
    EXPECT_EQ(textOf("titleMC.titleField"), "Movie Star");
}

TEST_F(EndingPageTest, QuittingOnItShowsTheSameEndingAgainAndCountsItOnce) {
    reachTheEnding();
    EXPECT_EQ(textOf("ending.titleField"), "I became a famous Movie Star.");
    EXPECT_EQ(player().endingCount(), 1);
}

GLIMMORA_TOUR(Endings) {
    start();
    open(Constant::GALLERY, {}, 1s);
    stop("gallery-locked");
    open(Constant::ENDING, {}, 1s);
    stop("ending0");
    press("buttonFinish");
    stop("ending-restart");
    press("popup.buttonClose");

    // With everything achieved, each run ends in the grandest ending not seen yet.
    player().setFollow(100);
    for (int quest = 0; quest < TOTAL_QUEST; ++quest) {
        for (int times = 0; times < TOTAL_PARTY; ++times) player().addQuest(static_cast<Quest>(quest));
    }
    for (int ending = EndingTable::PRESIDENT; ending > EndingTable::BUM; --ending) {
        open(Constant::ENDING, {}, 1s);
        EXPECT_EQ(textOf("ending.titleField"), texts().getEndingTitle(ending));
        stop("ending" + std::to_string(ending));
    }

    open(Constant::GALLERY, {}, 2s);
    stop("gallery");
    press("buttonView");
    for (int ending = 0; ending < EndingTable::TOTAL; ++ending) {
        stop("gallery-viewer" + std::to_string(ending));
        press("buttonNext", 600ms);
    }
}

}  // namespace
}  // namespace glimmora
