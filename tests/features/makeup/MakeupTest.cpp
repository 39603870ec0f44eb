/*
 * Checks the morning makeup, first the bonus as a plain calculation and then the page in a running
 * game. The page tests press its buttons, read the look being tried on from the avatar's child
 * object, and compare it with the look that the player's data holds. Trying on changes the first,
 * and buying carries it over to the second and to the disk.
 */
#include <set>

#include "engine/Package.h"
#include "features/makeup/MakeupRules.h"
#include "harness/GameTest.h"
#include "util/Numbers.h"

namespace glimmora::makeup {
namespace {

class MakeupTest : public GameTest {
protected:
    void SetUp() override { start(); }

    /// The id of the look being tried on.
    static int face() { return parseInt(object("avatar.skin").children().at(0)->name.substr(1)); }

    /// Puts this in the place of the makeup list.
    void offer(const std::string& xml) {
        // The redirect makes the package read this name from the test's folder, so an offer has to
        // come before the page is opened.
        _folder.write("data/item/shop_list_skin.xml", xml);
        Package::getInstance().redirect("data/item/shop_list_skin", _folder.path());
    }
};

TEST(MorningBonus, FollowsTheRollAndTheFortune) {
    // A roll of exactly 0.2 is still good and 0.201 is not. The third number is the gold: six
    // times the second in both good cases, as 6 times 650 is 3900.
    EXPECT_EQ(morningBonus(0.2, 4), (MorningBonus{true, 650, 3900}));
    EXPECT_EQ(morningBonus(0, 2), (MorningBonus{true, 400, 2400}));
    EXPECT_EQ(morningBonus(0.201, 3), (MorningBonus{false, 0, 50}));
    EXPECT_EQ(morningBonus(0.9, 0), (MorningBonus{false, 0, 40}));
}

TEST_F(MakeupTest, FiveDifferentLooksTurnWithoutEnd) {
    open(Constant::MAKEUP);
    std::vector<int> looks;
    for (int turn = 0; turn < 5; ++turn) {
        looks.push_back(face());
        press("buttonNext", 50ms);
    }
    EXPECT_EQ(std::set(looks.begin(), looks.end()).size(), 5U);
    EXPECT_EQ(face(), looks[0]);

    press("buttonPrev");
    EXPECT_EQ(face(), looks[4]);
    EXPECT_EQ(object("carousel").children().size(), 3U);
    EXPECT_EQ(object("carousel.f" + std::to_string(looks[0])).localToGlobal({}).x, 775);
    EXPECT_EQ(avatar().avatarInfo().skin, ConfigConstant::SKIN) << "trying on is not wearing";
}

TEST_F(MakeupTest, ApplyingSavesTheFaceAndPaysTheBonus) {
    open(Constant::MAKEUP);
    while (face() == ConfigConstant::SKIN) press("buttonNext");
    // Differs from the default look, so finding it after the restart proves that it was saved.
    const int chosen = face();
    const int gold = player().gold();
    press("buttonBuy");
    const bool good = page() == Constant::GUIDE_MAKEUP_GOOD;
    EXPECT_TRUE(good || page() == Constant::GUIDE_MAKEUP_BAD);
    EXPECT_EQ(player().gold() - gold, good ? 2400 : 40);

    kill();
    launch();
    EXPECT_EQ(avatar().avatarInfo().skin, chosen);
}

TEST_F(MakeupTest, ABrokenOrShortListStillLetsTheDayGoOn) {
    const std::pair<std::string, std::set<int>> cases[] = {
        {"<broken", {103}},
        {"<list/>", {103}},
        {"<list><category id='skin'><item>107</item><item>103</item></category></list>", {103, 107}},
    };
    for (const auto& [xml, expected] : cases) {
        SCOPED_TRACE(xml);
        offer(xml);
        // Buying in the round before may have changed the look, so each case sets it again. In the
        // third case 107 stands first in the list, yet the page opens on 103, the look being worn.
        avatar().avatarInfo().skin = 103;
        open(Constant::MAKEUP);
        EXPECT_EQ(face(), 103);
        std::set<int> seen;
        // With two looks these steps show 107, 103 and 107; with one look every step stays on 103.
        for (const auto* way : {"buttonNext", "buttonNext", "buttonPrev"}) {
            press(way);
            seen.insert(face());
        }
        EXPECT_EQ(seen, expected);
        press("buttonBuy");
        EXPECT_NE(page(), Constant::MAKEUP);
    }
}

GLIMMORA_TOUR(Makeup) {
    start();
    // The two seconds let the page settle before the stop.
    open(Constant::MAKEUP, {}, 2s);
    stop("makeup");
}

}  // namespace
}  // namespace glimmora::makeup
