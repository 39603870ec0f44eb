#pragma once

#include "harness/Playtest.h"
#include "play/player/Stylist.h"

/// The test player's longer undertakings. Each starts and ends on the mission board.
namespace glimmora::play {

/// Buys energy with cash if she has less than that. False when she cannot come by enough.
bool findEnergy(Playtest& game, int needed);

/// Changes in the wardrobe, unless she wears that already.
void dress(Playtest& game, const Outfit& outfit);

/// Visits the shops that she has never seen and those that stock her wishes. She learns what is on offer as
/// anyone does, by paying for the search.
void goShopping(Playtest& game);

/// Dresses for as many new parties as one outfit opens and attends them, or else the grandest she knows.
void goPartying(Playtest& game);

}  // namespace glimmora::play
