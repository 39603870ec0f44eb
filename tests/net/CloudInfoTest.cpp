/*
 * Pins down the text in which the player's record is saved, and what survives reading it.
 * `convert` takes `key=value` fields into the record and `getFileData` writes them back, so tests
 * feed one and compare the other, character for character. Others put questions to the record:
 * whether a result is still missing on the server, what a new week clears, and when a rival may be
 * fought again.
 */
#include "net/CloudInfo.h"

#include <gtest/gtest.h>

#include <span>

#include "net/CloudFriendData.h"

namespace glimmora {
namespace {

// `battle_npc` holds five numbers with slashes between them, while `cooltime_list` ends each pair
// of code and day with one. The order of the fields counts, as the tests compare whole texts.
constexpr auto SAVED =
    "rank=3&score=12&win=4&lose=1&inning=41&usercode=c0de&username=Mina&mileage=13&"
    "battle_npc=0/7/2/1/6&cooltime_list=aa:13/bb:20/";

TEST(CloudInfo, WritesItsExactTextAndReadsItBack) {
    CloudInfo info;
    EXPECT_EQ(info.getFileData(), "rank=0&score=0&win=0&lose=0&inning=0&usercode=&username=&mileage=0&");
    info.convert(SAVED);
    EXPECT_EQ(info.getFileData(), SAVED);
    info.convert(info.getFileData());
    EXPECT_EQ(info.getFileData(), SAVED);
}

TEST(CloudInfo, TakesWhatADamagedTextStillHolds) {
    CloudInfo info;
    info.convert(SAVED);
    // Read over a filled record: `RANK` is found despite its blanks and capitals, and its `x`
    // becomes 0; `9=1` ends at the second equals sign; `-4` and the missing numbers become 0; the
    // pair without a code is dropped, and `cc` without a day gets 0. Fields not named here, such
    // as `win`, keep what they had.
    info.convert(" RANK = x &Score=9=1&junk&battle_npc=&battle_npc=2000000000/-4&cooltime_list=:5/cc/");
    EXPECT_EQ(info.getFileData(),
              "rank=0&score=9&win=4&lose=1&inning=41&usercode=c0de&username=Mina&mileage=13&"
              "battle_npc=2000000000/0/0/0/0&cooltime_list=cc:0/");
}

/// The fields of a record that come before the marks of what is still to be sent.
constexpr auto FIELDS = "rank=3&score=12&win=4&lose=1&inning=41&usercode=c0de&username=Mina&mileage=13&";

/// Reads each value of `key` before the last field, and writes the record back: as it was where the value reads
/// as expected, without the key where it does not read.
template <typename Unsent>
void expectReadAndWrittenBack(std::string_view key, std::optional<Unsent> CloudInfo::*mark,
                              std::span<const std::pair<const char*, std::optional<Unsent>>> cases) {
    for (const auto& [value, expected] : cases) {
        CloudInfo info;
        // The mark stands before another field, so a value that does not read must not take
        // `cooltime_list` down with it.
        const std::string text = FIELDS + std::string(key) + "=" + value + "&cooltime_list=aa:13/";
        info.convert(text);
        EXPECT_EQ(info.*mark, expected) << value;
        EXPECT_EQ(info.getFileData(), expected ? text : std::string(FIELDS) + "cooltime_list=aa:13/") << value;
    }
}

TEST(CloudInfo, KeepsAResultToSendAgainBeforeTheLastFieldAndDropsOneItCannotRead) {
    using Unsent = CloudInfo::UnsentResult;
    // The text runs week, score, won, then perhaps the three figures from before, then the code:
    // 41/8/1/3/2/1/ab12 is a win with 8 in week 41 on top of 3, 2 and 1. Three, five or six parts
    // do not read, nor does a won flag of 2.
    const CloudInfo::WeekCounts before{3, 2, 1};
    const std::pair<const char*, std::optional<Unsent>> cases[] = {
        {"41/15/1/ab12", Unsent{"ab12", 15, true, 41}},
        {"41/0/0/", Unsent{"", 0, false, 41}},
        {"41/0/0/3/2/1/", Unsent{"", 0, false, 41, before}},
        {"41/8/1/3/2/1/ab12", Unsent{"ab12", 8, true, 41, before}},
        {"41/8/1/3/x/1/ab12", std::nullopt},
        {"41/8/1/3/2/ab12", std::nullopt},
        {"41/15/2/ab12", std::nullopt},
        {"41/x/1/ab12", std::nullopt},
        {"41/15/1", std::nullopt},
        {"41/15/1/ab12/cd", std::nullopt},
        {"41/15/1/a:b", std::nullopt},
    };
    expectReadAndWrittenBack<Unsent>("battle_unsent", &CloudInfo::unsent, cases);

    CloudInfo info;
    // `&` and `=` would cut the record into other fields, so a result with such a code is not
    // written at all.
    info.unsent = Unsent{"a&b=c", 5, true, 41};
    EXPECT_EQ(info.getFileData().find("battle_unsent"), std::string::npos);
    // Unlike the plain fields, a mark that the text lacks is cleared, not kept.
    info.convert(FIELDS);
    EXPECT_FALSE(info.unsent) << "a text without it has sent everything";
}

TEST(CloudInfo, KeepsAnOrderingScoreToSendAgainAndDropsOneItCannotRead) {
    using Unsent = CloudInfo::UnsentScore;
    // The text puts the week first and the struct the score, so 41/250 is a score of 250 in week
    // 41.
    const std::pair<const char*, std::optional<Unsent>> cases[] = {
        {"41/250", Unsent{250, 41}}, {"0/0", Unsent{0, 0}},      {"41/x", std::nullopt},
        {"41", std::nullopt},        {"41/250/1", std::nullopt},
    };
    expectReadAndWrittenBack<Unsent>("order_unsent", &CloudInfo::orderUnsent, cases);

    CloudInfo info;
    info.convert(std::string(FIELDS) + "battle_unsent=41/15/1/ab12&order_unsent=41/250&");
    EXPECT_EQ(info.unsent, (CloudInfo::UnsentResult{"ab12", 15, true, 41})) << "each keeps its own";
    EXPECT_EQ(info.orderUnsent, (Unsent{250, 41}));
    info.convert(FIELDS);
    EXPECT_FALSE(info.orderUnsent) << "a text without it has sent everything";
}

TEST(CloudInfo, AnUnsentResultIsMissingWhileTheWeekIsAsItBeganAndCountsOnTopOfIt) {
    using Counts = CloudInfo::WeekCounts;
    using Unsent = CloudInfo::UnsentResult;
    const Unsent loss{.score = 0, .won = false, .week = 4, .before = Counts{0, 0, 1}};
    const Unsent older{.score = 5, .won = true, .week = 4};
    struct Case {
        const char* what;
        Unsent result;
        int serverWeek;
        Counts counts;
        bool missing;
    };
    const Case cases[] = {
        {"its figures unmoved", loss, 4, {0, 0, 1}, true},
        {"a second loss from 0 moves only the count", loss, 4, {0, 0, 2}, false},
        {"its week is over", loss, 5, {0, 0, 1}, false},
        // One saved without its figures before is told by its score alone, and never sent where it may have counted.
        {"without the figures, the score unmoved", older, 4, {0, 0, 0}, true},
        {"without the figures, the score moved", older, 4, {5, 1, 0}, false},
        {"without the figures, a loss from 0", Unsent{.score = 0, .week = 4}, 4, {0, 0, 3}, false},
        // One saved while the game did not know the week is told by its figures alone.
        {"without its week, the figures unmoved", Unsent{.week = 0, .before = Counts{0, 0, 1}}, 7, {0, 0, 1}, true},
        {"without its week, the figures moved", Unsent{.week = 0, .before = Counts{0, 0, 1}}, 7, {0, 0, 2}, false},
        {"without its week or its figures", Unsent{.score = 5, .won = true}, 7, {0, 0, 0}, false},
    };
    for (const auto& [what, result, serverWeek, counts, missing] : cases) {
        EXPECT_EQ(result.isMissingFrom(serverWeek, counts), missing) << what;
    }
    // The counts are score, wins and losses: the loss adds one to the last, and the win with 5
    // turns 0/2/0 into 5/3/0.
    EXPECT_EQ(loss.countedOn({0, 0, 1}), (Counts{0, 0, 2}));
    EXPECT_EQ(older.countedOn({0, 2, 0}), (Counts{5, 3, 0}));
}

TEST(CloudInfo, ANewWeekKeepsTheMemberAndTheFriendsBattleDays) {
    CloudInfo info;
    info.convert(SAVED);
    info.resetMyInfo(42);
    EXPECT_EQ(info.getFileData(),
              "rank=0&score=0&win=0&lose=0&inning=42&usercode=c0de&username=Mina&mileage=13&"
              "cooltime_list=aa:13/bb:20/");
}

TEST(CloudInfo, ScoresNeverFallBelowZero) {
    CloudInfo info;
    EXPECT_EQ(info.addNPCScore(0, -3), 0);
    EXPECT_EQ(info.addNPCScore(0, 5), 5);
    EXPECT_EQ(info.NPCisWin(0, false), 1);
    EXPECT_TRUE(info.getFileData().ends_with("battle_npc=0/5/0/1/0&"));
    EXPECT_EQ(CloudBattleConstant::getScore(2, false), 0);
    EXPECT_EQ(CloudBattleConstant::getScore(4, false), 1);
}

TEST(CloudInfo, RivalsRestForAWeekButNotIntoTheNextRun) {
    CloudInfo info;
    info.setGameTime("aa", 2);
    // Replaces day 2. Had that day stayed, eleven days would have passed by day 13 and the first
    // case below would be free.
    info.setGameTime("aa", 13);
    info.setNPCBattleTime(0, 13);
    // Six days after day 13 is too soon and seven is enough; day 1 lies before the battle, so it
    // belongs to a later run.
    for (const auto& [today, free] : {std::pair{13, false}, {19, false}, {20, true}, {1, true}}) {
        EXPECT_EQ(CloudFriendData{.gameTime = info.getGameTime("aa", today)}.canBattle(today), free) << today;
        EXPECT_EQ(CloudFriendData{.gameTime = info.getNPCCoolTime(0, today)}.canBattle(today), free) << today;
    }
}

TEST(CloudInfo, AFriendsCodeCannotRewriteTheRecord) {
    CloudInfo info;
    info.convert(SAVED);
    // Written into `cooltime_list`, this code would be read back as a field that replaces
    // `usercode`, so the day is not stored.
    info.setGameTime("x&usercode=stolen&", 1);
    EXPECT_EQ(info.getFileData(), SAVED);
}

}  // namespace
}  // namespace glimmora
