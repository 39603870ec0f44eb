/*
 * Checks the player's record: how its text is read and written, what a new game or another try
 * keeps, and the limits on gold, stamina, levels and days. Most tests convert a text or call a few
 * changes, then compare parts of getFileData(), where stored values show that the getters may
 * limit. The file tests construct a LocalDataManager on a temporary folder first, since save() and
 * load() are handed neither folder nor cipher. The player starts each test fresh, but within a
 * loop of cases it is the same one, so what one case leaves behind matters to the next.
 */
#include "model/UserInfoManager.h"

#include <gmock/gmock.h>

#include "model/RijndaelData.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

using namespace ConfigConstant;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Keys stand in the order in which getFileData() writes them, because the round trip compares the
// whole text. Several values lie outside what the getters give back, such as the negative gold;
// `follow` is the largest unsigned 32-bit number.
const std::string VETERAN =
    "phoneid=ab12&name=Mina&day=12.5&tarot=3&gold=-500&bill=21&charm=22&stamina=23&max_stamina=90&battle_level=4&"
    "coordi_level=5&superstar_level=2&superstar_clear=6&state=finish&follow=4294967295&shop_record=0/1/12&"
    "party_record=3/14&follow_record=0/2&quest_record=2/11/3/2/2/1/1/0&event_record=12/12/12/11//8/10/9/6/11&"
    "mission_record=1/0/2/0/0/1&club_open=true&club_record=3//1&language=2&lesson_language=1&lesson_count=7&"
    "tarot_retry=8&order_retry=9&order_reward_inning=10&ending=3/5/3";

struct Player : testing::Test {
    UserInfoManager player;
};

TEST_F(Player, ANewGameKeepsOnlyTheProfile) {
    player.convert(VETERAN);
    // Neither today's shop nor the items' price is part of the saved text, so create() has to
    // clear them separately, as checked at the end.
    player.openShopToday(2, 1);
    player.setItemsPrice(50);
    player.create("Yuna");
    // An empty shop_record and party_record are written without their keys, which leaves the bare
    // `&&&`; follow_record keeps its key even when empty.
    EXPECT_EQ(player.getFileData(),
              "phoneid=ab12&name=Yuna&day=1&tarot=0&gold=30000&bill=200&charm=0&stamina=150&max_stamina=150&"
              "battle_level=0&coordi_level=0&superstar_level=0&superstar_clear=0&state=ing&follow=0&&&follow_record=&"
              "quest_record=0/0/0/0/0/0/0/0&event_record=/////////&mission_record=0/0/0/0/0/0&club_open=false&"
              "club_record=&language=2&lesson_language=1&lesson_count=0&"
              "tarot_retry=8&order_retry=9&order_reward_inning=10&");
    EXPECT_FALSE(player.getOpenShopToday(2, 1));
    EXPECT_EQ(player.totalCharm(), 0);
}

TEST_F(Player, TryingAgainKeepsWealthFollowersStudiesAndEndings) {
    player.convert(VETERAN);
    player.tryAgain();
    // Of the quest counters only the second, 11, survives. The superstar level returns to 0 while
    // superstar_clear keeps its 6.
    EXPECT_EQ(player.getFileData(),
              "phoneid=ab12&name=Mina&day=1&tarot=0&gold=-500&bill=21&charm=22&stamina=23&max_stamina=90&"
              "battle_level=4&coordi_level=5&superstar_level=0&superstar_clear=6&state=ing&follow=4294967295&&&"
              "follow_record=0/2&quest_record=0/11/0/0/0/0/0/0&event_record=/////////&mission_record=0/0/0/0/0/0&"
              "club_open=false&club_record=&language=2&lesson_language=1&lesson_count=7&"
              "tarot_retry=8&order_retry=9&order_reward_inning=10&ending=3/5/3");
}

TEST_F(Player, ASaveRoundTripsThroughItsFile) {
    const TempFolder folder;
    const LocalDataManager saves(folder.path(), RijndaelData::saveCipher(std::string(24, 'k')));
    player.convert(VETERAN);
    player.save();
    // Wipes the record in memory, so that what follows can only come from the file.
    player.create();

    ASSERT_TRUE(player.load());
    // The text keeps the stored figures, while the getters limit them: gold of -500 reads as 0,
    // and a max_stamina of 90 as 150.
    EXPECT_EQ(player.getFileData(), VETERAN);
    EXPECT_EQ(player.gold(), 0);
    EXPECT_EQ(player.maxStamina(), 150);
    EXPECT_EQ(player.language(), Language::ENGLISH);
    // A shop is recorded as ten times its city plus its number, so the 12 in shop_record is shop 2
    // of PARIS.
    EXPECT_TRUE(player.getOpenShop(PARIS, 2));
    EXPECT_FALSE(player.hasFollowRecord(1));
    // Counts how often each ending was reached: 3/5/3 gives two at index 3 and one at index 5.
    EXPECT_THAT(player.endingArray(), ElementsAre(0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0));
}

TEST_F(Player, ASaveUnderAnotherKeyIsSetAside) {
    const TempFolder folder;
    folder.write("userinfo", RijndaelData::encode(RijndaelData::DEFAULT_LOCAL_KEY, VETERAN));
    const LocalDataManager saves(folder.path(), RijndaelData::saveCipher(std::string(24, 'k')));
    EXPECT_FALSE(player.load());
    // The failed load leaves the stamina of a fresh player.
    EXPECT_EQ(player.stamina(), 150);
    // The unreadable file is renamed, not deleted, so its content stays available.
    EXPECT_THAT(folder.files(), ElementsAre("userinfo.damaged"));
}

/// Texts of the earlier form under the cipher's own key show where they end only when their length is no multiple of
/// twelve. Spaces after the name, which reading trims, make it one.
std::string unmarked(std::string text) {
    // A text of 100 characters leaves 4 over, so 8 spaces bring it to 108. The outer remainder
    // turns 12 into 0 for a text that already fits. The text must contain `&day=`, or the
    // insertion throws.
    text.insert(text.find("&day="), (12 - text.size() % 12) % 12, ' ');
    return text;
}

TEST_F(Player, ARecordOfTheEarlierFormIsReadAsItSaysAndKeptWhereItMayBeCut) {
    const std::string veteran = VETERAN.substr(0, VETERAN.find("ending="));
    // Ends after lesson_count, without the three counters that `veteran` still has.
    const std::string older = veteran.substr(0, veteran.find("tarot_retry="));
    // The text, and whether its file is copied before it may be written over.
    const std::pair<std::string, bool> cases[] = {
        {unmarked(veteran), false},
        {unmarked(VETERAN), false},
        {older, false},
        {unmarked(older), true},
        {unmarked(older + "ending=3/5/3"), true},
        {VETERAN.substr(0, 96), true},
    };
    // A copy is kept only where the end is unknown and the three last counters are missing. With
    // them the text counts as complete; a closing `ending` does not make up for them. The last
    // case is cut at 96 characters, eight full blocks, so its end does not show either.
    for (const auto& [text, copied] : cases) {
        player.create();
        const TempFolder folder;
        const std::string content = RijndaelData::encode(RijndaelData::DEFAULT_LOCAL_KEY, text);
        folder.write("userinfo", content);
        const LocalDataManager saves(folder.path(),
                                     RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)));
        ASSERT_TRUE(player.load()) << text;
        // A bare record that reads the same text gives the expected form, since getFileData() also
        // writes the keys that the text lacks.
        UserInfo record;
        record.convert(text);
        EXPECT_EQ(player.getFileData(), record.getFileData()) << text;
        player.save();
        // The copy holds the file's original bytes, although save() has by then written `userinfo`
        // anew.
        EXPECT_EQ(folder.read("userinfo.old"), copied ? std::optional(content) : std::nullopt) << text;
        EXPECT_EQ(folder.files().size(), copied ? 2U : 1U) << text;
    }
}

TEST_F(Player, MissingEmptyAndMalformedValuesHaveTheirOwnDefaults) {
    // Pairs a text with a part of what is written afterwards. A missing key and an empty value can
    // differ: a missing language gives 0, an empty one -1. Of repeated keys the last counts,
    // spaces and case aside, so gold becomes 12. The last case relies on the one before it: a text
    // without `ending` leaves the endings as they were.
    const std::pair<const char*, const char*> cases[] = {
        {"", "&gold=30000&bill=200&charm=0&stamina=0&max_stamina=150&"},
        {"gold=&bill=&max_stamina=", "&gold=30000&bill=0&charm=0&stamina=0&max_stamina=150&"},
        {"", "&language=0&lesson_language=1&"},
        {"language=&lesson_language", "&language=-1&lesson_language=-1&"},
        {"", "&state=dummy&"},
        {"state=", "&state=&"},
        {"gold=5& GOLD = 12.9 &bill=lots", "&gold=12&bill=0&"},
        {"day=soon", "&day=1&"},
        {"club_open=TRUE", "&club_open=true&"},
        {"shop_record=1&shop_record=", "&follow=0&&&"},
        {"ending=3//x/5", "&ending=3/0/5"},
        {"name=Mina", "&ending=3/0/5"},
    };
    for (const auto& [text, written] : cases) {
        player.convert(text);
        EXPECT_THAT(player.getFileData(), HasSubstr(written)) << text;
    }
    // An empty value, unlike a missing key, does clear the endings.
    player.convert("ending=");
    EXPECT_EQ(player.endingCount(), 0);
}

TEST_F(Player, AbsurdSavedValuesAreHarmless) {
    // Endings outside the array are left out of the count, an unknown language gives no value, and
    // the short lists behave as if filled up with zeros.
    player.convert("day=-3&ending=-1/99/2000000000&language=7&mission_record=1&quest_record=");
    EXPECT_EQ(player.weekday(), 1);
    EXPECT_THAT(player.endingArray(), testing::Each(0));
    EXPECT_EQ(player.language(), std::nullopt);
    EXPECT_FALSE(player.missionCleared());
    EXPECT_EQ(player.addQuest(QUEST_PRINCESS), 1);

    // A day far beyond the range of an int must still end up past the last day.
    player.convert("day=1e300");
    EXPECT_GT(player.oneDayLater(), TOTAL_DAY);
}

TEST_F(Player, OverspendingLeavesZeroAndTheNextGainCountsFromThere) {
    player.setGold(300);
    // 300 - 500 is stored as -200 but reported as 0.
    EXPECT_EQ(player.addGold(-500), 0);
    EXPECT_THAT(player.getFileData(), HasSubstr("&gold=-200&"));
    // Counts from the reported 0; from the stored -200 the result would still be below zero.
    EXPECT_EQ(player.addGold(100), 100);
}

TEST_F(Player, EveryStaminaChangeIsCapped) {
    player.setItemsMaxStamina(5);
    // The cap is 150 + 5 = 155, so 165 is cut.
    EXPECT_EQ(player.addStamina(15), 155);
    player.setStamina(200);
    // The cap applies after the sum: 200 - 10 = 190 is cut to 155. Capping the 200 first would
    // have given 145.
    EXPECT_EQ(player.addStamina(-10), 155);
    // The maximum does not fall below 150.
    EXPECT_EQ(player.addMaxStamina(-100), 150);
    // 150, the items' 5 and the 10 passed in.
    EXPECT_EQ(player.fullStamina(10), 165);
}

TEST_F(Player, TheBattleStopsAtItsLastRivalAndThePriceGameStartsOver) {
    player.convert("battle_level=8&coordi_level=8");
    std::vector<int> levels;
    // A loss leaves both levels at 8 and the first win brings both to 9. After the second, the
    // battle stays at 9 and the price game returns to 0.
    for (const bool win : {false, true, true}) {
        player.battleComplete(win, 10);
        player.coordiComplete(win, 10);
        levels.insert(levels.end(), {player.battleLevel(), player.coordiLevel()});
    }
    EXPECT_THAT(levels, ElementsAre(8, 8, 9, 9, 9, 0));
}

TEST_F(Player, EventsAndMissionsLastOneDay) {
    player.setDay(7.5);
    player.addEventRecord(SEEK_ID);
    for (int kind = 0; kind < TOTAL_MISSION; ++kind) {
        // Asked before each mission is added, so the day counts as cleared only after the last
        // one.
        EXPECT_FALSE(player.missionCleared());
        player.addMissionRecord(static_cast<Mission>(kind));
    }
    EXPECT_TRUE(player.missionCleared());
    EXPECT_TRUE(player.hasEventCleared(SEEK_ID));
    EXPECT_FALSE(player.hasEventCleared(FLY_ID));

    // 7.5 becomes 8, not 8.5: the new day starts without the fraction.
    EXPECT_EQ(player.oneDayLater(), 8);
    EXPECT_FALSE(player.hasEventCleared(SEEK_ID));
    EXPECT_EQ(player.getMissionRecord(MISSION_PARTY), 0);
}

TEST_F(Player, AchievementsFeedTheQuestsAndTheEnding) {
    // PARIS is opened twice but recorded once, so the shop counter, third in quest_record, stands
    // at 2.
    for (const int city : {TOKYO, PARIS, PARIS}) player.openShop(city, 2);
    player.openParty(SEOUL, 4);
    player.superstarComplete();
    player.addClubLevel(2);
    // The party follows the same rule as the shops: SEOUL is 2, so party 4 becomes 24.
    EXPECT_THAT(player.getFileData(), HasSubstr("&shop_record=2/12&party_record=24&"));
    EXPECT_THAT(player.getFileData(), HasSubstr("&quest_record=0/0/2/1/1/0/1/0&"));
    EXPECT_THAT(player.getFileData(), HasSubstr("&club_record=//1&"));

    // finish() also adds the ending to the record, where ACTRESS is written as 9.
    EXPECT_EQ(player.finish(), EndingTable::ACTRESS);
    EXPECT_TRUE(player.isFinished());
    EXPECT_THAT(player.getFileData(), EndsWith("&ending=9"));
}

TEST_F(Player, ListenersSeeTheNewValues) {
    const Owner listener;
    std::vector<std::string> heard;
    player.created.connect(listener, [&] { heard.push_back("created " + std::to_string(player.bill())); });
    player.changed.connect(listener, [&] { heard.push_back("changed " + std::to_string(player.bill())); });
    player.convert("bill=5");
    player.addFollow();
    player.setBill(6);
    player.addBill(1);
    // convert() announces `created` once its values are in place. addFollow() and setBill() are
    // silent, and addBill() is heard with the sum, 6 + 1 = 7.
    EXPECT_THAT(heard, ElementsAre("created 5", "changed 7"));
}

}  // namespace
}  // namespace glimmora
