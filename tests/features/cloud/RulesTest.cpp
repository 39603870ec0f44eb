/*
 * Checks three rules directly, with no game or server running: reading a look, ordering the
 * ranking and wording the time left. Each test feeds small literal cases to the function and
 * compares the resulting text.
 */
#include <gtest/gtest.h>

#include "features/cloud/CloudRankPage.h"
#include "features/cloud/Look.h"

namespace glimmora::cloud {
namespace {

TEST(Look, FallsBackToTheDefaultOnlyWhenItsStartIsUnreadable) {
    // A look has seven slots: an eighth is dropped, and missing or unreadable ones become -1. Only
    // unreadable text before the first slash brings the default; an empty first slot does not.
    const std::pair<const char*, const char*> cases[] = {
        {"102/203/304/405/506/607/708/9", "102/203/304/405/506/607/708"},
        {" \r", CloudBattleConstant::DEFAULT_ITEMS},
        {"abc/202", CloudBattleConstant::DEFAULT_ITEMS},
        {"/202/302", "-1/202/302/-1/-1/-1/-1"},
        {"101/x//401/501", "101/-1/-1/401/501/-1/-1"},
    };
    for (const auto& [look, read] : cases) EXPECT_EQ(writeLook(readLook(look)), read) << look;
}

TEST(Ranking, TiesGoToFriendsThenTheRivalThenThePlayer) {
    const auto order = [](const std::vector<int>& scores, int rival, int mine) {
        std::vector<CloudFriendData> friends;
        // Friends are named by their scores, so the joined names show the order.
        for (const int score : scores) friends.push_back({.name = std::to_string(score), .score = score});
        std::string names;
        for (const auto& row :
             mergeRanking(friends, {.name = "rival", .score = rival}, {.name = "me", .score = mine})) {
            names += row.name + ' ';
        }
        return names;
    };
    EXPECT_EQ(order({10, 8}, 2, 5), "10 8 me rival ");
    EXPECT_EQ(order({10, 3}, 4, 5), "10 me rival 3 ");
    EXPECT_EQ(order({7, 7, 1}, 7, 7), "7 7 rival me 1 ");
    EXPECT_EQ(order({}, 0, 5), "me rival ");
}

TEST(CloudText, CountsTheTimeLeftInItsLargestFullUnit) {
    // A unit is used only once the time exceeds it: 86,400 seconds is still 24 hours, 86,401 is 1
    // day. Remainders are dropped, so 7300 gives 2 hours.
    const std::tuple<Language, int, const char*> cases[] = {
        {Language::ENGLISH, 86'401, "1 days left"},   {Language::ENGLISH, 86'400, "24 hours left"},
        {Language::ENGLISH, 3600, "60 minutes left"}, {Language::ENGLISH, 60, "less than 1 minute"},
        {Language::KOREAN, 7300, "2시간 후 마감"},    {Language::JAPANESE, 125, "あと 2 ふん"},
        {Language::JAPANESE, 600, "あと 10 ぷん"},
    };
    for (const auto& [language, seconds, text] : cases) EXPECT_EQ(ICloudText(language).SUB_RANKPAGE(seconds), text);
}

}  // namespace
}  // namespace glimmora::cloud
