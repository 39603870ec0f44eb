/*
 * Draws which slots of a room are taken and by which pictures, for a party visit or a seek game.
 * Both share `drawSeats`, which treats a large room as two areas.
 */
#include "features/party/Seating.h"

#include <algorithm>

#include "features/party/NPC.h"
#include "features/party/PartyConstant.h"
#include "util/ArrayUtil.h"

namespace glimmora::party {
namespace {

using namespace PartyConstant;

constexpr int MIN_SILHOUETTES = 4;

/// Fills at least `least`, and fewer than `limit`, of each area's `slots` slots.
std::vector<Seat> drawSeats(int areas, int slots, int least, int limit) {
    std::vector<Seat> seats;
    for (int area = 0; area < areas; ++area) {
        // With 3 and 5 this gives 3 or 4 guests; a limit just above `least` always gives `least`.
        const int count = least + Random::getInstance().below(limit - least);
        // Slots are numbered on through the areas: slot 2 of the second area of five is 7. The
        // first area comes first, which `seatSilhouettes` relies on for its first man.
        for (const int slot : ArrayUtil::getRandomIndex(slots, count)) seats.push_back({.slot = area * slots + slot});
    }
    return seats;
}

}  // namespace

std::vector<Seat> seatGuests(const PartyLayout& layout, int host) {
    auto seats = layout.scrolling ? drawSeats(2, TOTAL2, MIN2, TOTAL2) : drawSeats(1, TOTAL1, MIN1, TOTAL1);
    const int count = static_cast<int>(seats.size());
    const auto pictures = ArrayUtil::getRandomIndex(NPC::TOTAL, count);
    for (int i = 0; i < count; ++i) seats[i].picture = pictures[i] + 1;

    host = std::clamp(host, 1, NPC::TOTAL);
    // Only a host who was not drawn replaces someone, or he would stand there twice.
    if (std::ranges::count(seats, host, &Seat::picture) == 0) {
        seats[Random::getInstance().below(count - 1)].picture = host;
    }
    return seats;
}

std::vector<Seat> seatSilhouettes(const Scrolling& room) {
    auto seats = drawSeats(2, TOTAL2, MIN_SILHOUETTES, room.seekRange);
    auto men = NPC::MALE;
    Random::getInstance().shuffle(men);
    for (std::size_t i = 0; i < seats.size(); ++i) seats[i].picture = men[i];
    return seats;
}

}  // namespace glimmora::party
