#pragma once

#include "features/ordering/OrderingGame.h"
#include "ui/AbstractPage.h"

namespace glimmora::ordering {

/// The ordering game's day: the weekly ranking and a round, in turn.
class OrderingPage final : public AbstractPage {
public:
    void initialize(const Info& /*info*/) override { showRank(); }
    void clear() override { sounds().stopManual(); }

private:
    void showRank();
    void showGame();

    WeekScores _week;
};

}  // namespace glimmora::ordering
