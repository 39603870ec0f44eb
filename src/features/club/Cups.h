#pragma once

#include <string>
#include <vector>

#include "engine/Clip.h"

namespace glimmora::club {

/// The cups are numbered from the left.
inline constexpr int TOTAL_CUP = 3;

/// The three cups at rest, and the ball under one of them.
class CupCheck final : public Clip {
public:
    using Clip::Clip;

    int ballID() const { return _ballID; }
    void setBallID(int cup);
    /// Makes the ball hop.
    void ballStart() { _ball.gotoAndPlay(2); }
    /// Lifts the cup that hides the ball, and sets it down again.
    void putUp() { cupAt(_ballID).gotoAndPlay(2); }

private:
    Clip& cupAt(int cup) { return child("cup" + std::to_string(cup)); }

    Clip& _ball = child("ballMC");
    int _ballID = 0;
};

/// The cups in motion. Each move is a label such as "b02": its speed, then the two places that swap.
class CupShuffle final : public Clip {
public:
    explicit CupShuffle(const Art& art);

    /// Plays a random run of moves; they get more and faster with Ryan's love level.
    void initialize(int ballID, int loveLevel);

    /// With the cup that now hides the ball.
    Signal<int> finished;

private:
    void playMove();

    std::vector<std::string> _moves;
    int _ballID = 0;
};

}  // namespace glimmora::club
