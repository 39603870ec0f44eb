/*
 * Lets a random player loose on the game and fails when a step throws. One suite starts from each
 * page that has a factory, gives random inputs and must then find a way to another page; a second
 * test must get from the start page to the next day. Both go through four kinds of network with a
 * new Monkey for each, and draw its seed from dice fixed by the test's name and the seed setting.
 */
#include "Monkey.h"

#include <gtest/gtest.h>

#include "shell/PageRegistry.h"
#include "util/Numbers.h"

namespace glimmora::monkey {
namespace {

/// For longer runs and other seeds; see docs/testing.md.
int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? parseInt(value) : otherwise;
}

Dice diceFor(std::string_view test) {
    return Dice(std::hash<std::string_view>()(test) + setting("GLIMMORA_MONKEY_SEED", 1));
}

void survives(Monkey& monkey, const Action& ordeal) {
    // A throw becomes a failure that does not end the test, so the networks still to come are
    // tried too.
    try {
        ordeal();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << "\nafter\n" << monkey.trail();
    }
}

std::vector<std::string> everyPage() {
    std::vector<std::string> names;
    for (const PageRule& rule : pageRules()) {
        if (findPageFactory(rule)) names.emplace_back(rule.name);
    }
    return names;
}

constexpr Network NETWORKS[] = {Network::BUILT_IN, Network::REFUSING, Network::SILENT, Network::GARBAGE};

class FromPage : public testing::TestWithParam<std::string> {};

TEST_P(FromPage, RandomInputBreaksNothingAndLeavesAWayOn) {
    constexpr Save SAVES[] = {Save::PLAUSIBLE, Save::EXTREME, Save::PLAUSIBLE, Save::EXTREME, Save::NONE};
    Dice dice = diceFor(GetParam());
    // Four networks take four neighbouring entries of the five, so the pairing shifts with the
    // page: from turn 3 they get EXTREME, NONE, PLAUSIBLE and EXTREME.
    int turn = dice.below(std::size(SAVES));
    for (const Network network : NETWORKS) {
        SCOPED_TRACE("network " + std::to_string(static_cast<int>(network)));
        Monkey monkey(dice.roll(), network, SAVES[turn++ % std::size(SAVES)]);
        survives(monkey, [&] {
            monkey.jumpTo(GetParam(), dice.oneIn(4) ? Info() : junkInfo(dice));
            monkey.play(setting("GLIMMORA_MONKEY_INPUTS", 60));
            monkey.leavePage();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, FromPage, testing::ValuesIn(everyPage()), [](const auto& each) { return each.param; });

TEST(Monkey, ALostPlayerStillGetsToTheNextDayWhateverTheServerDoes) {
    Dice dice = diceFor("day");
    for (const Network network : NETWORKS) {
        SCOPED_TRACE("network " + std::to_string(static_cast<int>(network)));
        Monkey monkey(dice.roll(), network, Save::PLAUSIBLE);
        survives(monkey, [&] {
            monkey.jumpTo(Constant::START, {});
            monkey.leaveDay();
        });
    }
}

}  // namespace
}  // namespace glimmora::monkey
