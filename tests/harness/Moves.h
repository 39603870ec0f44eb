#pragma once

#include <array>

#include "harness/Playtest.h"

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

}  // namespace glimmora::moves
