/*
 * Offers the battle before it is fought and shows the player's standing after it. The result scene
 * works as a chain: a short delay, the rank request, the count of followers, another delay, the
 * count of the rank. Each step starts the next from its callback, and the button that leads on
 * stays hidden until the end of the chain.
 */
#include "features/guide/BattleScenes.h"

#include "features/battle/BattleConstant.h"
#include "features/battle/BattleList.h"
#include "features/guide/GuideConstant.h"
#include "net/CloudClient.h"
#include "ui/Celebration.h"
#include "ui/CountSteps.h"
#include "util/StringUtil.h"

namespace glimmora::guide {

void GuideBattleEventStart::initialize(const Info& /*info*/) {
    const auto* rival = battle::BattleList::getInstance().getItem(player().battleLevel());
    // Without a rival at this level the prize is 0, and so is each stake.
    const int prize = rival ? rival->gold : 0;

    say(texts().GUIDE_BATTLE_TEXT());
    field("keyField").setText(texts().GUIDE_BATTLE_KEY());
    field("headField").setText(texts().GUIDE_BATTLE_HEAD());
    field("nameField").setText(rival ? rival->name : "");
    field("goldField").setText(rival ? "+" + StringUtil::setNotation(prize) : "0");

    int id = 0;
    for (const int multiplier : battle::BattleConstant::BATTING) {
        // id and stake are copied for each button, since id changes with the loop. A prize of 100
        // with a multiplier of 3 asks for 300 gold.
        onButton("button" + std::to_string(id), [this, id, stake = multiplier * prize] {
            if (canAfford(PopupManager::GOLD, stake)) changePage(Constant::BATTLE, {{"id", id}});
        });
        ++id;
    }
    leadTo("buttonClose", Constant::GUIDE_BATTLE_GIVEUP);
}

void GuideBattleResult::initialize(const Info& /*info*/) {
    if (key() == GuideConstant::BATTLE_WIN) {
        say(texts().GUIDE_BATTLE_WIN());
    } else {
        say(texts().GUIDE_BATTLE_LOSE(), texts().GUIDE_BATTLE_LOSE_TITLE());
    }
    _next.visible = false;
    after(REQUEST_DELAY, [this] { askForRank(); });
}

void GuideBattleResult::askForRank() {
    setLoading(true);
    CloudClient::getInstance().rankFollow(*this, [this](const Result<Ranking>& ranking) {
        setLoading(false);
        // A failure other than a timeout counts as rank 0 without a popup. Both ways must reach
        // showStanding(), or the next button stays hidden.
        if (!ranking.timedOut()) return showStanding(ranking ? ranking->rank : 0);
        popups().open(texts().TITLE_ALERT(), texts().NETWORK_ERROR()).onClose(*this, [this] { showStanding(0); });
    });
}

void GuideBattleResult::showStanding(int rank) {
    playFX(FXConstant::SUPERSTAR_COUNT);
    countFollowers(player().follow(), [this, rank] { after(RANK_DELAY, [this, rank] { countRank(rank); }); });
}

void GuideBattleResult::countRank(int rank) {
    if (rank <= 0) {
        field("rankField").setText("--");
        _next.visible = true;
        return;
    }
    panel().child<StarBoom>("effect").start();
    if (CountSteps::takesTime(rank)) playFX(FXConstant::SUPERSTAR_COUNT);
    CountSteps{}.run(field("rankField"), rank, [this] { _next.visible = true; });
}

}  // namespace glimmora::guide
