#pragma once

#include <array>

namespace glimmora::lesson {

/// What a won lesson pays, and how the slot machine shows it.
struct ClearData {
    static constexpr int REELS = 3;
    static constexpr int SYMBOLS = 3;

    int charm = 0;
    int gold = 0;
    /// The symbols, from 0, on which the reels stop.
    std::array<int, REELS> reels{};

    /// `lesson` counts from 0, and `luck` is a draw from [0, 1).
    static ClearData draw(int lesson, double charm, int fortune, double luck);
};

}  // namespace glimmora::lesson
