#pragma once

#include "features/battle/BattleList.h"
#include "model/ItemTable.h"
#include "model/Reward.h"

namespace glimmora::battle {

inline constexpr int TOTAL_ROUND = 3;

/// A rival's strength: the charm of what she wears. Her skin does not count and she gets no set bonus.
int outfitValue(const AvatarInfo& look, const ItemTable& table);

/// What is played for against one rival. Rounds count from 1.
class Stake {
public:
    /// `battingID` is the stake button, kept within those there are.
    Stake(const BattleInfo& rival, int battingID);

    int battingID() const { return _battingID; }
    int gold() const { return _base.gold; }

    /// The pot once that round is won: the base prize once, twice, then six times.
    Reward pot(int round) const;
    /// What losing that round takes, in negative amounts.
    Reward loss(int round) const;

private:
    int _battingID;
    Reward _base;
};

}  // namespace glimmora::battle
