#pragma once

#include "features/club/AbstractDate.h"
#include "features/club/Cups.h"

namespace glimmora::club {

/// Ryan hides a ball under one of three cups and shuffles them; the player has a few seconds to find it.
class DateRyan final : public AbstractDate {
public:
    static constexpr int TOTAL_COUNT = 7;

    DateRyan();

    /// The game as it first shows.
    static std::unique_ptr<Clip> sketch() { return std::make_unique<Clip>(artOf(RYAN)); }

private:
    bool isLastRound() const override { return _round + 1 == TOTAL_COUNT; }

    void puttingUp();
    void setShuffling(bool shuffling);
    void ask(int ballID);
    void selectCup(int cup);
    void endRound();

    CupCheck& _cups = child<CupCheck>("putupMC");
    CupShuffle& _shuffle = child<CupShuffle>("shuffleMC");
    Clip& _ready = child("readyMC");
    Clip& _prompt = child("qMC");
    Clip& _countdown = child("countMC");
    Clip& _buttons = child("buttonsMC");
    int _round = 0;
};

}  // namespace glimmora::club
