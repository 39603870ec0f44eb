/*
 * Checks three rules as plain functions, without starting the game: the reward for a win, the city
 * in which shopping starts, and the languages offered as lessons.
 */
#include <gmock/gmock.h>

#include "features/guide/GuideRules.h"
#include "features/shop/ShopConstant.h"
#include "model/TarotTable.h"

namespace glimmora::guide {
namespace {

using testing::ElementsAre;

TEST(GuideRules, AWinLosesNothingToRoundingAtAnyLevel) {
    // The good card pays 1.25 times the normal reward and the best 1.625 times, so a fraction cut
    // off too early would lose a unit at some levels. At level 7 the best card gives 273 and 455.
    for (int level = 1; level <= 199; ++level) {
        EXPECT_EQ(winReward(level, TarotTable::NORMAL), (Reward{24 * level, 40 * level})) << level;
        EXPECT_EQ(winReward(level, TarotTable::GOOD), (Reward{30 * level, 50 * level})) << level;
        EXPECT_EQ(winReward(level, TarotTable::BEST), (Reward{39 * level, 65 * level})) << level;
    }
}

TEST(GuideRules, ShoppingStartsInTheHighestOpenCity) {
    // Both sides of each step are listed: level 17 still gives city 0 and 18 gives city 1, and
    // likewise at 40, 55 and 70.
    const std::pair<int, int> cases[] = {{1, 0},  {17, 0}, {18, 1}, {39, 1}, {40, 2},
                                         {54, 2}, {55, 3}, {69, 3}, {70, 4}};
    for (const auto& [level, city] : cases) EXPECT_EQ(shop::ShopConstant::getGivenShop(level), city) << level;
}

TEST(GuideRules, TheInterfaceLanguageIsNeverOfferedAsALesson) {
    // The order counts too, as ElementsAre compares position by position.
    EXPECT_THAT(lessonLanguages(Language::KOREAN), ElementsAre(Language::ENGLISH, Language::JAPANESE));
    EXPECT_THAT(lessonLanguages(Language::JAPANESE), ElementsAre(Language::ENGLISH, Language::KOREAN));
    EXPECT_THAT(lessonLanguages(Language::ENGLISH), ElementsAre(Language::KOREAN, Language::JAPANESE));
}

}  // namespace
}  // namespace glimmora::guide
