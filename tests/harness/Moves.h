#pragma once

#include <array>

#include "harness/Playtest.h"

namespace glimmora::clean {
struct Thing;
}

/// How each part of the game is played by hand. The features' tests and the whole-game player share these.
namespace glimmora::moves {

// The morning

/// Presses "next" through the guide's scenes, as far as that page.
void nextUntil(Playtest& game, const std::string& page);
/// From the language cards of the very first launch to a typed name.
void introduce(Playtest& game, Language language, const std::string& name);
/// Has the cards read, accepts the first fortune and leaves.
void readFortune(Playtest& game);

// Shops and the wardrobe

/// What follows "button" and "preview" in the names of a shop's spots, by `shop::Slot`.
inline constexpr std::array SPOTS{"Hair", "Clothing0", "Clothing1", "Shoes", "Eyes", "Neck", "Bag"};
inline constexpr auto SEARCH_TIME = 2100ms;
/// Taps the pan button that is in view, if the shop has two floors.
bool changeFloor(Playtest& game);
/// Turns the wardrobe's carousel on to an item, and puts it on.
void wear(Playtest& game, int id);

// Games

/// Plays a round of the nightly battle, up to its result.
void fightRound(Playtest& game);
/// The tile of the price game that holds the target's own item.
std::string targetTile(int row, int step);

/// The things still lying about in the cleaning game, the topmost last.
std::vector<clean::Thing*> things();
Point box(int number);
/// Until the cleaning game's countdown is over.
void waitForPlay(Playtest& game);
void putAway(Playtest& game, const clean::Thing& thing);

/// The fly game's creatures of that name that have come out and can still be hit.
std::vector<DisplayObject*> creaturesOut(std::string_view name);
/// Taps the middle of one that is in view and uncovered; false when there is none.
bool swat(Playtest& game, std::string_view name);

/// Reads the catwalk's bubble, and returns the moment the answer panel starts to rise.
std::vector<int> watchSymbols(Playtest& game);
void pickSymbol(Playtest& game, int symbol);
/// Repeats the round's symbols `delay` after the panel has opened.
void passRound(Playtest& game, Duration delay = 500ms);
/// From the rules through three rounds.
void walkFlawlessly(Playtest& game, Duration delay = 500ms);

/// What an eye that stays on Ryan's cups has seen.
struct Shuffle {
    /// Where the cup with the ball ended up, from the left.
    int place = 0;
    /// The first frame of each move.
    std::vector<int> moves;
};
/// Throws when a cup jumps.
Shuffle followCups(Playtest& game);

}  // namespace glimmora::moves
