#include "features/ordering/OrderingPage.h"

#include <utility>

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

void OrderingPage::initialize(const Info& /*info*/) {
    // A count that a death on an earlier day left behind: today's game has not begun.
    player().resetOrderRetry();
    showRank();
}

void OrderingPage::showGame() {
    removeChildren();
    // The round's fee, its count among the retries and the day's record of the game are saved before a tile shows:
    // a death from now on never buys a free round.
    if (std::exchange(_retrying, false)) {
        player().addOrderRetry();
        player().addBill(-OrderingConstant::AGAIN_FEE);
    }
    player().save();
    add<OrderingGame>(_week).retried.connect(*this, [this] {
        _retrying = true;
        showRank();
    });
}

}  // namespace glimmora::ordering
