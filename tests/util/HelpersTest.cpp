/*
 * Checks random index picking and the fitting of one size into another.
 */
#include <gmock/gmock.h>

#include <set>

#include "util/ArrayUtil.h"
#include "util/ScaleUtil.h"

namespace glimmora {
namespace {

TEST(ArrayUtil, RandomIndicesAreDistinctAndAsManyAsAsked) {
    Random random(1);
    EXPECT_THAT(ArrayUtil::getRandomIndex(5, 0), testing::IsEmpty());
    EXPECT_THAT(ArrayUtil::getRandomIndex(-2), testing::IsEmpty());
    EXPECT_THAT(ArrayUtil::getRandomIndex(3, 10), testing::UnorderedElementsAre(0, 1, 2));

    std::set<std::vector<int>> pairs;
    // There are 3 * 2 = 6 ordered pairs, so 200 draws from the fixed seed leave ample room to meet
    // each.
    for (int i = 0; i < 200; ++i) pairs.insert(ArrayUtil::getRandomIndex(3, 2));
    EXPECT_EQ(pairs, (std::set<std::vector<int>>{{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}));
}

TEST(ScaleUtil, FillsOneSideAndRoundsTheOther) {
    // The smaller ratio wins: 1280 / 960 = 1.33 but 720 / 640 = 1.125, so the width becomes 1080.
    EXPECT_THAT(ScaleUtil::getSize(960, 640, 1280, 720), testing::FieldsAre(1080, 720, 1.125));
    EXPECT_THAT(ScaleUtil::getSize(960, 640, 1024, 768), testing::FieldsAre(1024, 683, 1024.0 / 960));
}

}  // namespace
}  // namespace glimmora
