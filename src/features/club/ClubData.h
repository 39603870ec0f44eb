#pragma once

#include "features/club/ConstantClub.h"
#include "model/Reward.h"

namespace glimmora {
class UserInfoManager;
}

/// The club's rules. A love level is the man's level before the date; a fortune is the week's tarot.
namespace glimmora::club::ClubData {

/// The love level at which a man proposes.
inline constexpr int TOTAL_MARK = 10;
inline constexpr int REWARD_PRINCE = 100000;

/// The energy that a date costs, whoever it is with.
int getFee(int playerLevel);

Reward getReward(Man man, int loveLevel, int fortune);

/// The crown prince of the run that follows this many endings.
Man getPrince(int endingCount);

/// True once a man has proposed, which closes the club for the rest of the run.
bool isOver(const UserInfoManager& player);

/// The heart points of one date.
class Hearts {
public:
    Hearts(Man man, int loveLevel, int fortune);

    /// Books an answer and gives what it is worth. The score never falls below 0.
    int answer(bool right);

    /// True once the score has reached the cut-line, which wins the date.
    bool isFull() const { return _score >= _cutline; }
    /// From 0 to 1.
    double ratio() const;

private:
    int _correctScore;
    int _incorrectScore;
    int _cutline;
    int _score = 0;
};

}  // namespace glimmora::club::ClubData
