/*
 * Buys packs of gold and energy and checks that cash and goods change together. An order is a tap
 * on a pack and one on the confirmation, and delivery follows within a second. Several tests act
 * inside that gap, where nothing has been charged yet.
 */
#include "GuideTest.h"

namespace glimmora::guide {
namespace {

class PackShops : public GuideTest {
protected:
    void enter(const char* shop, int cash) {
        player().setGold(0);
        player().setBill(cash);
        // Opened first so that closing the shop has a page to return to.
        open(Constant::GUIDE_CLEAN_START);
        open(shop);
    }

    /// Lets no time pass.
    void order(const std::string& pack) {
        tap(pack);
        tap("confirm.buttonOK");
    }
};

TEST_F(PackShops, ExactlyTheFeeBuysAPackAndOneLessDoesNot) {
    enter(Constant::GUIDE_GOLDSHOP, 2499);
    press("button4");
    EXPECT_FALSE(isShown("confirm"));
    press("popupBuy.buttonCancel");

    // The shop stays open while the cash changes, so it has to look at the balance when the pack
    // is tapped.
    player().setBill(2500);
    order("button4");
    wait(1s);
    EXPECT_EQ(player().bill(), 0);
    EXPECT_EQ(player().gold(), 1'000'000);
    EXPECT_TRUE(shows("1,000,000 gold has increased."));
}

TEST_F(PackShops, EnergyIsChargedInFullEvenWhenCapped) {
    enter(Constant::GUIDE_ENERGY, 30);
    // 140 and 100 would make 240, but stamina stops at 150. The full 30 is charged and the message
    // still names the whole pack.
    player().setStamina(140);
    order("button0");
    wait(1s);
    EXPECT_EQ(player().stamina(), 150);
    EXPECT_EQ(player().bill(), 0);
    EXPECT_TRUE(shows("100 energy has increased."));
}

TEST_F(PackShops, RefusingOrLeavingBeforeDeliveryCostsNothing) {
    enter(Constant::GUIDE_GOLDSHOP, 200);
    press("button0");
    EXPECT_FALSE(canTap("button1"));
    press("confirm.buttonCancel", 1s);
    order("button0");
    // Leaves after the confirmation but before delivery, so the order lapses and the 200 are
    // untouched.
    press("buttonClose", 1s);
    EXPECT_EQ(page(), Constant::GUIDE_CLEAN_START);
    EXPECT_EQ(player().bill(), 200);
    EXPECT_EQ(player().gold(), 0);
}

TEST_F(PackShops, ATapDuringDeliveryCannotSwapThePack) {
    enter(Constant::GUIDE_GOLDSHOP, 30);
    order("button0");
    tap("button4");
    wait(1s);
    EXPECT_EQ(player().gold(), 10'000);
}

TEST_F(PackShops, TwoQuickOrdersCannotSpendTheSameCash) {
    enter(Constant::GUIDE_GOLDSHOP, 160);
    order("button0");
    order("button1");
    wait(1s);
    // Only the first pack arrives, and 160 less its fee of 30 leaves 130.
    EXPECT_EQ(player().gold(), 10'000);
    EXPECT_EQ(player().bill(), 130);
}

}  // namespace
}  // namespace glimmora::guide
