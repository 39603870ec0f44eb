/*
 * Checks each row of LIVES from a prepared save: the player is put one day past the last with that
 * row's feats, the game restarts, and the title and photo of the ending shown are compared with
 * the row. A second restart then shows that the ending was recorded in the save.
 */
#include "harness/GameTest.h"

namespace glimmora::play {
namespace {

using namespace ConfigConstant;
using namespace EndingTable;

/// The least that a first run must achieve for an ending.
struct Life {
    Ending ending;
    std::vector<std::pair<Quest, int>> quests;
    int followers = 0;
};

// BUM stops one short of four others: study 2 against TEACHER's 3, Tokyo shops 2 against ESHOP's
// 3, Tokyo parties 4 against PARTY's 5, followers 99 against WEDDING's 100.
const std::array<Life, TOTAL> LIVES{{
    {BUM, {{QUEST_STUDY, 2}, {QUEST_SHOP_TOKYO, 2}, {QUEST_PARTY_TOKYO, 4}}, 99},
    {HOUSEWIFE, {{QUEST_PROPOSE, 1}}},
    {TEACHER, {{QUEST_STUDY, 3}}},
    {ESHOP, {{QUEST_SHOP_TOKYO, 3}}},
    {PARTY, {{QUEST_PARTY_TOKYO, 5}}},
    {WEDDING, {}, 100},
    {DIPLOMA, {{QUEST_STUDY, 10}}},
    {DESIGNER, {{QUEST_SHOP, 15}}},
    {CEO, {{QUEST_PARTY, 25}}},
    {ACTRESS, {{QUEST_SUPERSTAR, 1}}},
    {PRINCESS, {{QUEST_PRINCESS, 1}}},
    {PRESIDENT, {{QUEST_SUPERSTAR, 1}, {QUEST_PARTY, 25}, {QUEST_STUDY, 10}}},
}};

class Endings : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Endings, APreparedSaveShowsItsEndingAndRecordsIt) {
    const Life& life = LIVES.at(GetParam());
    start();
    player().setDay(TOTAL_DAY + 1);
    player().setFollow(life.followers);
    for (const auto& [quest, count] : life.quests) {
        while (player().getQuest(quest) < count) player().addQuest(quest);
    }
    restart();

    press("buttonContinue");
    press("button0", 1s);
    EXPECT_EQ(textOf("ending.titleField"), texts().getEndingTitle(life.ending));
    // Frames count from one, endings from zero.
    EXPECT_EQ(objectAs<Clip>("photoMC").currentFrame(), life.ending + 1);
    press("buttonFinish");
    press("popup.buttonClose");

    restart();
    EXPECT_EQ(player().endingArray().at(life.ending), 1);
}

INSTANTIATE_TEST_SUITE_P(All, Endings, testing::Range(0, TOTAL));

}  // namespace
}  // namespace glimmora::play
