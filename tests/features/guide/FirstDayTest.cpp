/*
 * Takes a new player from the introduction to the second morning, and then through an introduction
 * with a server that does not answer. The fixture does not start the game in its set-up: each test
 * launches it through the introduction, so that settings can still be changed before.
 */
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "support/Socket.h"

namespace glimmora::guide {
namespace {

class FirstDay : public GameTest {
protected:
    void nextUntil(const std::string& target) { moves::nextUntil(*this, target); }

    void introduceHerself() {
        launch();
        moves::introduce(*this, Language::ENGLISH, "Mina");
    }
};

TEST_F(FirstDay, ANewPlayerTapsHerWayToTheSecondMorning) {
    introduceHerself();
    nextUntil(Constant::TAROT);
    moves::readFortune(*this);

    nextUntil(Constant::MAKEUP);
    press("buttonBuy");
    nextUntil(Constant::MISSION);
    press("panelMC.button7");
    nextUntil(Constant::GUIDE_BATTLE_START);
    // The panel's choice, the go button and the confirmation start the battle, whose outcome is
    // fixed by the starting outfit.
    press("button0");
    press("buttonGo");
    press("buttonOK");
    EXPECT_EQ(page(), Constant::GUIDE_BATTLE_LOSE) << "the first outfit is no match for the first rival";
    nextUntil(Constant::SLEEP);

    waitForPage(Constant::GUIDE_MAKEUP_START);
    EXPECT_EQ(textOf("titleField"), "Tuesday  DAY 2");
    EXPECT_TRUE(shows("Miss Mina, a day has begun."));
}

TEST_F(FirstDay, ASilentServerHoldsHerForFifteenSecondsOnly) {
    // The socket listens, but nothing here ever reads from it or replies, so a request hangs
    // instead of failing at once. It has to live until the end of the test.
    const auto silent = Socket::listen();
    _settings.gameServer = silent.url();
    introduceHerself();

    EXPECT_FALSE(canTap("buttonBack"));
    EXPECT_FALSE(shows("One moment…")) << "a quick answer would make it flash";
    wait(14s);
    EXPECT_TRUE(shows("One moment…"));
    EXPECT_FALSE(canTap("buttonBack"));
    // 14 s and 2 s cross the limit of fifteen: the waiting message gives way to the error, and the
    // back button works again.
    wait(2s);
    EXPECT_EQ(textOf("alertField"), texts().NETWORK_ERROR());
    EXPECT_TRUE(canTap("buttonBack"));
}

}  // namespace
}  // namespace glimmora::guide
