/*
 * Holds the art, music and, for large rooms, the scrolling of each party room, and looks them up
 * by city and party. Both indices are checked before the table is read.
 */
#include "features/party/PartyLayout.h"

#include "features/party/PartyConstant.h"
#include "model/Cities.h"
#include "model/ConfigConstant.h"
#include "ui/FXConstant.h"

namespace glimmora::party {
namespace {

using namespace FXConstant;

// Rows follow the city index and entries the party index, so reordering them gives parties other
// rooms. An entry without `Scrolling` is a single-screen room: it gets no move buttons, and its
// guests are drawn for one area instead of two. The threshold lies about halfway to the away
// position, with the same sign: for 540 it is 270, so a room dragged to x = 300 shows its second
// half. Where the last number is left out, `seekRange` is 10.
constexpr PartyLayout LAYOUTS[ConfigConstant::TOTAL_CITY][PartyConstant::PARTIES_PER_CITY] = {
    {
        {"party/rooms/tokyo1", BGM_PARTY2},
        {"party/rooms/tokyo2", BGM_PARTY3},
        {"party/rooms/tokyo3", BGM_PARTY4},
        {"party/rooms/tokyo4", BGM_PARTY5},
        {"party/rooms/tokyo5", BGM_PARTY1},
    },
    {
        {"party/rooms/paris1", BGM_PARTY3},
        {"party/rooms/paris2", BGM_PARTY2},
        {"party/rooms/paris3", BGM_PARTY4},
        {"party/rooms/paris4", BGM_PARTY1},
        {"party/rooms/paris5", BGM_PARTY5},
    },
    {
        {"party/rooms/seoul1", BGM_PARTY1},
        {"party/rooms/seoul2", BGM_PARTY4},
        {"party/rooms/seoul3", BGM_PARTY2},
        {"party/rooms/seoul4", BGM_PARTY3},
        {"party/rooms/seoul5", BGM_PARTY5},
    },
    {
        {"party/rooms/milano1", BGM_PARTY3},
        {"party/rooms/milano2", BGM_PARTY4, Scrolling{{-540, 310}, Scrolling::DOWN, -270, 5}},
        {"party/rooms/milano3", BGM_PARTY2, Scrolling{{-760, 220}, Scrolling::UP, -380, 5}},
        {"party/rooms/milano4", BGM_PARTY1, Scrolling{{-370, 260}, Scrolling::DOWN, -190}},
        {"party/rooms/milano5", BGM_PARTY5, Scrolling{{-820, 230}, Scrolling::UP, -410}},
    },
    {
        {"party/rooms/newyork1", BGM_PARTY4, Scrolling{{-580, 240}, Scrolling::DOWN, -290}},
        {"party/rooms/newyork2", BGM_PARTY1, Scrolling{{540, -270}, Scrolling::DOWN, 270}},
        {"party/rooms/newyork3", BGM_PARTY3, Scrolling{{-390, 340}, Scrolling::UP, -200}},
        {"party/rooms/newyork4", BGM_PARTY2, Scrolling{{880, -170}, Scrolling::DOWN, 440}},
        {"party/rooms/newyork5", BGM_PARTY5, Scrolling{{-870, 240}, Scrolling::UP, -440}},
    },
};

}  // namespace

PartyLayout PartyLayout::of(int city, int party) {
    if (!isCity(city)) return {LAYOUTS[0][0].art, BGM_PARTY1};
    // A party outside 0 to 4 takes entry 0 of its city.
    return LAYOUTS[city][party >= 0 && party < PartyConstant::PARTIES_PER_CITY ? party : 0];
}

}  // namespace glimmora::party
