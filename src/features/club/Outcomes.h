#pragma once

#include "features/club/AbstractClub.h"
#include "ui/RewardField.h"

namespace glimmora::club {

/// The end of a date, won or lost. Showing it counts the day's club mission.
class AbstractOutcome : public AbstractClub {
public:
    /// The success or the failure screen, but for its figures.
    static std::unique_ptr<Clip> sketch(Man man, bool won);
    /// Where its sketch has come in.
    static constexpr int SETTLED = 14;

protected:
    AbstractOutcome(const Art& art, Man man, std::string_view mood, std::string_view sound);

    RewardField& _reward = child<RewardField>("rewardMC");

private:
    static void dress(Clip& screen, Man man, std::string_view mood);
};

/// Books everything a won date brings at once, so that closing the game here loses nothing.
class SuccessLove final : public AbstractOutcome {
public:
    explicit SuccessLove(Man man);

private:
    /// Gives the proposal that follows.
    static ConstantClub bookProposal(Man man);
};

/// A lost date pays nothing, and leads back to the mission board.
class FailedLove final : public AbstractOutcome {
public:
    explicit FailedLove(Man man);
};

}  // namespace glimmora::club
