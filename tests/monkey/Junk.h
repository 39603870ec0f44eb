#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "ui/Info.h"

namespace glimmora::monkey {

/// The monkey's own chance, which leaves the game's draws alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    std::uint64_t roll() { return _engine(); }
    int below(std::size_t count) { return static_cast<int>(roll() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    template <class List>
    auto pick(const List& list) {
        return *(std::begin(list) + below(std::size(list)));
    }

private:
    std::mt19937_64 _engine;
};

/// A number at or beyond some limit, or a text that is almost one.
std::string junkNumber(Dice& dice);
/// Separators, markup, broken UTF-8, a flood of letters and the like. Never a web address.
std::string junkText(Dice& dice);
/// The values that pages hand each other, some plausible and some not.
Info junkInfo(Dice& dice);

/// The text with about one number in `rarity` replaced.
std::string withJunkNumbers(std::string_view text, int rarity, Dice& dice);
/// The text with a few stretches replaced, dropped or repeated.
std::string mangled(std::string text, Dice& dice);

}  // namespace glimmora::monkey
