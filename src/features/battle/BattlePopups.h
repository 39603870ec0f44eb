#pragma once

#include "features/battle/BattleRules.h"
#include "features/battle/Contestant.h"
#include "ui/View.h"

// The battle's popups only show amounts: the page books them.

namespace glimmora::battle {

/// Counts up what a win adds and a loss takes, then offers the first round.
class PopupFirst final : public View {
public:
    PopupFirst(const Stake& stake, Action go);
};

/// The result of a round, with a fanfare on the winner's side.
class BattlePop final : public View {
public:
    BattlePop(bool won, const Contestant& me, const Contestant& rival, const Reward& amounts, Action close);
};

/// After a won round: play on, or take the pot.
class PopupAgain final : public View {
public:
    PopupAgain(int roundsWon, const Reward& pot, Action go, Action stop);
};

/// A medal for each round won, and the pot that was paid.
class PopupVictory final : public View {
public:
    PopupVictory(int roundsWon, const Reward& pot);
};

}  // namespace glimmora::battle
