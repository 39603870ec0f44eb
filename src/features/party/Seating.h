#pragma once

#include <vector>

#include "features/party/PartyLayout.h"

namespace glimmora::party {

/// Who stands where: a slot of the room, from 0, and a guest picture, from 1.
struct Seat {
    int slot = 0;
    int picture = 0;
};

/// Draws the guests of one visit: all different, with the host among them.
std::vector<Seat> seatGuests(const PartyLayout& layout, int host);

/// Draws the men of a seek game. The first, who always stands in the first half, is the one to find.
std::vector<Seat> seatSilhouettes(const Scrolling& room);

}  // namespace glimmora::party
