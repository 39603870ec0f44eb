#include "features/ordering/OrderingPage.h"

#include "features/ordering/OrderingRank.h"

namespace glimmora::ordering {

void OrderingPage::showRank() {
    removeChildren();
    sounds().playBGM(FXConstant::BGM_GAME);
    auto& rank = add<OrderingRank>();
    rank.updated.connect(*this, [this](WeekScores week) { _week = week; });
    rank.started.connect(*this, [this] { showGame(); });
    rank.load(CloudClient::Week::THIS);
}

void OrderingPage::showGame() {
    removeChildren();
    // The day's record of the game is saved before a tile shows: a death from now on never buys a free round.
    player().save();
    add<OrderingGame>(_week).retried.connect(*this, [this] { showRank(); });
}

}  // namespace glimmora::ordering
