/*
 * Shuffles the cups and keeps track of the ball. initialize draws the moves and starts the first,
 * and each "moved" event from the art starts another, until none are left and finished reports
 * where the ball ended up.
 */
#include "features/club/Cups.h"

#include <array>

#include "engine/Random.h"
#include "ui/FXConstant.h"

namespace glimmora::club {
namespace {

struct Difficulty {
    int count;
    std::array<const char*, 6> moves;
};

// A move is a letter followed by the two cups that trade places.
constexpr Difficulty EASY{5, {"a01", "a12", "a02", "b01", "b12", "b02"}};
constexpr Difficulty NORMAL{8, {"b01", "b12", "b02", "c01", "c12", "c02"}};
constexpr Difficulty HARD{10, {"c01", "c12", "c02", "x01", "x12", "x02"}};
constexpr int NORMAL_FROM = 3;
constexpr int HARD_FROM = 6;
constexpr char FASTEST = 'x';

}  // namespace

void CupCheck::setBallID(int cup) {
    _ballID = cup;
    _ball.x = cupAt(cup).x;
}

CupShuffle::CupShuffle(const Art& art) : Clip(art) {
    onEvent("moved", [this] { playMove(); });
}

void CupShuffle::initialize(int ballID, int loveLevel) {
    // Levels below 3 are easy, 3 to 5 normal, and 6 upwards hard.
    const Difficulty& difficulty = loveLevel >= HARD_FROM ? HARD : loveLevel >= NORMAL_FROM ? NORMAL : EASY;
    _ballID = ballID;
    _moves.resize(difficulty.count);
    for (std::string& move : _moves) move = Random::getInstance().pick(difficulty.moves);
    playMove();
}

void CupShuffle::playMove() {
    if (_moves.empty()) return finished.emit(_ballID);
    const std::string move = std::move(_moves.back());
    _moves.pop_back();

    const int one = move[1] - '0';
    const int other = move[2] - '0';
    // The sum less the ball's cup gives the other one: for "a02" with the ball at 2, 0 + 2 - 2 =
    // 0.
    if (_ballID == one || _ballID == other) _ballID = one + other - _ballID;
    dispatch(SoundEvent{move[0] == FASTEST ? FXConstant::RYAN_SHORT : FXConstant::RYAN_LONG});
    gotoAndPlay(move);
}

}  // namespace glimmora::club
