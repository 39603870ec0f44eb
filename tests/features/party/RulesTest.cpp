/*
 * Checks the party rules without opening a page: fees and rewards, chat chances, the reading of
 * the two XML tables, and the seating of guests. Fixed results are compared directly. Results that
 * depend on chance are drawn many times, and then either their mean or the full set of outcomes is
 * compared. halvesOf serves the seating tests by checking one arrangement and reducing it to a
 * pair of counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Package.h"
#include "engine/Random.h"
#include "features/party/FollowTable.h"
#include "features/party/NPC.h"
#include "features/party/PartyConfigTable.h"
#include "features/party/PartyConstant.h"
#include "features/party/Seating.h"
#include "model/ConfigConstant.h"
#include "util/Numbers.h"

namespace glimmora::party {
namespace {

TEST(PartyRules, FeesAndRewardsAgreeWithTheShippedTable) {
    const Package package;
    const Xml table = Xml::load(ConfigConstant::PARTY_CONFIG).value();
    for (int city = 0; city < 5; ++city) {
        for (int party = 0; party < 5; ++party) {
            // Rows are matched by position, so the order of cities and items in the file has to
            // agree with the indices used in code.
            const Xml& row = *table.all("city").at(city)->all("item").at(party);
            SCOPED_TRACE(row.child("name").text);
            EXPECT_EQ(PartyConstant::getFee(city, party), parseInt(row.child("stamina").text));
            EXPECT_EQ(PartyConstant::getRewardCharm(city, party), parseInt(row.child("search").text));
            EXPECT_EQ(PartyConstant::getRewardGold(city, party), parseInt(row.child("buy").text));
        }
    }
    // Indices outside the table yield 0 instead of failing, both one past the last city and below
    // the first party.
    EXPECT_EQ(PartyConstant::getFee(5, 0), 0);
    EXPECT_EQ(PartyConstant::getRewardGold(0, -1), 0);
}

TEST(PartyRules, ABetterSetWinsMoreChats) {
    const Random random(1);
    // The chance rises with the grade from 1 to 11. Grades outside the sets, such as -1 and 12,
    // give no chance at all.
    for (const auto& [grade, chance] : {std::pair{-1, 0.0}, {1, 0.3}, {4, 0.45}, {9, 0.6}, {11, 0.75}, {12, 0.0}}) {
        double sum = 0;
        for (int i = 0; i < 1000; ++i) sum += PartyConstant::getGemFactor(grade);
        // The mean of 1000 draws may be off by 0.01, so for grade 11 the sum has to lie between
        // 740 and 760.
        EXPECT_NEAR(sum / 1000, chance, 0.01) << grade;
    }
}

TEST(PartyRules, OddRowsOfThePartyTableAreReadLeniently) {
    // In a raw string \n stays a backslash and an n, and CDATA keeps &amp; as written. The table
    // therefore has to turn both into real characters itself, as the expected name shows.
    const PartyConfigTable table(*Xml::parse(R"(<table><city><limit>7</limit>
        <item><npc>3</npc><name><![CDATA[Tea &amp; Cake\nNight]]></name><code>7.9/x/11</code></item>
        <item/></city></table>)"));
    EXPECT_EQ(table.getLimit(0), 7);
    EXPECT_EQ(table.getItem(0, 0)->name, "Tea & Cake\nNight");
    // Fractions are cut and unreadable parts become 0, so 7.9/x/11 is read as 7, 0, 11 and no
    // entry is dropped.
    EXPECT_EQ(table.getItem(0, 0)->dressCode, (std::vector{7, 0, 11}));
    EXPECT_TRUE(table.getItem(0, 0)->matchDressCode(7));
    // An item without a code has an empty list, which does not even match 0.
    EXPECT_FALSE(table.getItem(0, 1)->matchDressCode(0));
    EXPECT_EQ(table.getItem(0, 2), nullptr);
    EXPECT_EQ(table.getItem(1, 0), nullptr);
    EXPECT_EQ(table.getLimit(1), 0);
}

TEST(PartyRules, MilestonesKeepTheOrderOfTheirFile) {
    const FollowTable table(
        *Xml::parse("<table><item><follow>12.9</follow><gold>x</gold><bill>2</bill></item>"
                    "<item/><item><follow>30</follow></item></table>"));
    // The empty item keeps its place with zeros, since dropping it would shift the numbers of the
    // milestones after it.
    ASSERT_EQ(table.items.size(), 3U);
    EXPECT_EQ(table.items[0].follow, 12);
    EXPECT_EQ(table.items[0].gold, 0);
    EXPECT_EQ(table.items[0].bill, 2);
    // A milestone is passed only when the count exceeds it. With 30 followers the one at 30 is
    // still ahead, and the last one passed is the empty item at index 1; with 31 it is index 2.
    EXPECT_EQ(table.lastPassed(30), 1);
    EXPECT_EQ(table.lastPassed(31), 2);
}

/// How many stand in each half, after checking that no slot and no picture is used twice.
std::pair<int, int> halvesOf(const std::vector<Seat>& seats, int slotsPerHalf) {
    std::set<int> slots;
    std::set<int> pictures;
    int first = 0;
    for (const Seat& seat : seats) {
        EXPECT_TRUE(slots.insert(seat.slot).second);
        EXPECT_TRUE(pictures.insert(seat.picture).second);
        // Slots below slotsPerHalf belong to the first half. A small room passes 7, so its second
        // count must come out as 0.
        first += seat.slot < slotsPerHalf ? 1 : 0;
    }
    return {first, static_cast<int>(seats.size()) - first};
}

using Halves = std::set<std::pair<int, int>>;

// Collects the distinct splits of 200 visits. Comparing whole sets demands that no other split
// occurs and also that each expected one turns up at least once.
TEST(Seating, TheHostIsAlwaysAmongTheGuests) {
    const Random random(1);
    Halves small;
    Halves large;
    for (int visit = 0; visit < 200; ++visit) {
        const auto tokyo = seatGuests(PartyLayout::of(0, 0), 1);
        const auto newYork = seatGuests(PartyLayout::of(4, 4), 25);
        // The second argument of seatGuests is the host's picture, which must appear exactly once
        // among the seats.
        EXPECT_EQ(std::ranges::count(tokyo, 1, &Seat::picture), 1);
        EXPECT_EQ(std::ranges::count(newYork, 25, &Seat::picture), 1);
        small.insert(halvesOf(tokyo, 7));
        large.insert(halvesOf(newYork, 5));
    }
    EXPECT_EQ(small, (Halves{{4, 0}, {5, 0}, {6, 0}}));
    // Both halves hold 3 or 4 guests independently of each other, which makes four combinations.
    EXPECT_EQ(large, (Halves{{3, 3}, {3, 4}, {4, 3}, {4, 4}}));
}

TEST(Seating, TheBoyfriendHidesAmongMenInTheFirstHalf) {
    const Random random(1);
    Halves bar;
    Halves rink;
    for (int game = 0; game < 300; ++game) {
        bar.insert(halvesOf(seatSilhouettes(*PartyLayout::of(3, 1).scrolling), 5));
        const auto men = seatSilhouettes(*PartyLayout::of(4, 4).scrolling);
        rink.insert(halvesOf(men, 5));
        // The first seat in the returned list is the one that must fall in the first half, so the
        // order of that list matters.
        EXPECT_LT(men.front().slot, 5);
        for (const Seat& man : men) EXPECT_EQ(std::ranges::count(NPC::MALE, man.picture), 1);
    }
    // The number of men depends on the room: here it is fixed at four in each half, while the
    // other room varies between four and five.
    EXPECT_EQ(bar, (Halves{{4, 4}}));
    EXPECT_EQ(rink, (Halves{{4, 4}, {4, 5}, {5, 4}, {5, 5}}));
}

}  // namespace
}  // namespace glimmora::party
