/*
 * Bundles the steps of playing the various pages into moves that tests can call. Each move finds
 * its objects by name on the current screen and keeps no state between calls, so it works only
 * while the page that has them is open. Moves that cannot reach their goal, such as nextUntil()
 * and wear(), throw, whereas changeFloor() and swat() return false when there is nothing to act
 * on.
 */
#include "harness/Moves.h"

#include <algorithm>

#include "engine/Stage.h"
#include "features/clean/CleanGame.h"
#include "features/coordi/CoordiList.h"
#include "features/room/ItemStage.h"

namespace glimmora::moves {
namespace {

// Gives stage coordinates, so that cups in different parents, shuffleMC and putupMC, can be
// compared.
double placeOfCup(const std::string& cups, int cup) {
    return Playtest::object(cups + ".cup" + std::to_string(cup)).localToGlobal({}).x;
}

int cupNearest(const std::string& cups, double x) {
    constexpr double LONGEST_STEP = 40;
    const auto distance = [&](int cup) { return std::abs(placeOfCup(cups, cup) - x); };
    const int nearest = std::ranges::min({0, 1, 2}, {}, distance);
    // A distance of 40 or more means that the cup was lost from sight; guessing on would report a
    // wrong place.
    if (distance(nearest) >= LONGEST_STEP) throw std::runtime_error("a cup has jumped");
    return nearest;
}

}  // namespace

void nextUntil(Playtest& game, const std::string& page) {
    constexpr int MOST_SCENES = 20;
    // The page is compared before the limit, so arriving with the twentieth tap still succeeds.
    for (int taps = 0; game.page() != page; ++taps) {
        if (taps == MOST_SCENES) throw std::runtime_error("stuck on " + game.page());
        game.press("buttonNext");
    }
}

void introduce(Playtest& game, Language language, const std::string& name) {
    game.press("selectMC.button" + std::to_string(static_cast<int>(language)));
    game.press("buttonContinue");
    nextUntil(game, Constant::GUIDE_NEWNAME);
    game.press("inputField");
    game.driver().type(name);
    game.driver().key("enter");
}

void readFortune(Playtest& game) {
    game.press("ballMc");
    game.pressOn({"buttonCancel", "buttonExit"});
}

// Pans once, trying up before down, and tells whether either button could be tapped.
bool changeFloor(Playtest& game) {
    for (const char* pan : {"buttonUp", "buttonDown"}) {
        if (!Playtest::canTap(pan)) continue;
        game.press(pan, 600ms);
        return true;
    }
    return false;
}

void wear(Playtest& game, int id) {
    const auto& carousel = Playtest::objectAs<room::ItemStage>("itemStage");
    while (carousel.frontItem()->id != id) {
        // The search only turns right, so an item to the left of the front one is not found and
        // ends in this error.
        if (!carousel.hasRight()) throw std::runtime_error("the wardrobe lacks item " + std::to_string(id));
        game.tap("buttonRight");
    }
    game.press("buttonPuton");
}

void fightRound(Playtest& game) {
    game.press("buttonGo");
    game.waitForAny({"buttonOK"});
    Playtest::wait(400ms);
}

std::string targetTile(int row, int step) {
    // A step may list several ids; the first one is taken.
    return "item" + std::to_string(coordi::CoordiList::getInstance().getItem(row)->ids[step][0]);
}

// A child that is not a Thing would come back as a null entry.
std::vector<clean::Thing*> things() {
    std::vector<clean::Thing*> lying;
    for (const auto& thing : Playtest::object("mc").children())
        lying.push_back(dynamic_cast<clean::Thing*>(thing.get()));
    return lying;
}

Point box(int number) {
    return Playtest::object("box" + std::to_string(number)).position();
}

void waitForPlay(Playtest& game) {
    game.waitUntil([] { return !Playtest::isShown("bgMC"); }, 4s);
}

void putAway(Playtest& game, const clean::Thing& thing) {
    game.drag(thing.position(), box(thing.data.to));
}

std::vector<DisplayObject*> creaturesOut(std::string_view name) {
    std::vector<DisplayObject*> found;
    for (const auto& creature : Playtest::object("container").children().front()->children()) {
        if (creature->name == name && creature->visible && creature->mouseEnabled) found.push_back(creature.get());
    }
    return found;
}

bool swat(Playtest& game, std::string_view name) {
    for (const DisplayObject* creature : creaturesOut(name)) {
        // Skips a creature that something else covers at its position, since the tap would land on
        // that instead.
        if (Stage::getInstance().hitTest(creature->position()) != creature) continue;
        game.driver().tap(creature->position());
        return true;
    }
    return false;
}

std::vector<int> watchSymbols(Playtest& game) {
    game.waitUntil([] { return Playtest::isShown("signMC"); }, 20s, "the first symbol");
    std::vector<int> symbols;
    while (Playtest::isShown("signMC")) {
        // Frame 1 shows symbol 0, and the buttons of inputMC are numbered the same way.
        const int shown = Playtest::objectAs<Clip>("signMC").currentFrame() - 1;
        // A symbol stays up for several looks, so repeats are merged: 2, 2, 0, 0, 1 becomes 2, 0,
        // 1. The same symbol twice running would therefore count once.
        if (symbols.empty() || symbols.back() != shown) symbols.push_back(shown);
        Playtest::wait(100ms);
    }
    // Steps by 1ms to catch the moment the avatar stops, because the delay in passRound() counts
    // from there.
    const Clip& model = Playtest::objectAs<Clip>("avatarMC");
    while (model.isPlaying()) Playtest::wait(1ms);
    return symbols;
}

void pickSymbol(Playtest& game, int symbol) {
    game.tap("inputMC.button" + std::to_string(symbol));
}

void passRound(Playtest& game, Duration delay) {
    const auto symbols = watchSymbols(game);
    Playtest::wait(delay);
    for (const int symbol : symbols) pickSymbol(game, symbol);
}

void walkFlawlessly(Playtest& game, Duration delay) {
    constexpr int ROUNDS = 3;
    game.press("buttonNext");
    for (int round = 0; round < ROUNDS; ++round) passRound(game, delay);
}

Shuffle followCups(Playtest& game) {
    game.waitUntil([] { return Playtest::isShown("shuffleMC"); });
    const Clip& cups = Playtest::objectAs<Clip>("shuffleMC");
    Shuffle seen;
    // The eye starts on cup 1.
    double x = placeOfCup("shuffleMC", 1);
    // Looks once per frame. A frame that follows the last one continues the same move, while any
    // other starts a new one: after 5, frame 6 adds nothing, but 40 is added to the moves. Waiting
    // longer than a frame would create false moves.
    for (int lastFrame = 0, cup = 1; cups.isShown(); Playtest::wait(FRAME_TIME)) {
        // The cups look alike, so at each new move the eye stays with whichever stands where it was looking.
        if (cups.currentFrame() != lastFrame + 1) {
            cup = cupNearest("shuffleMC", x);
            seen.moves.push_back(cups.currentFrame());
        }
        lastFrame = cups.currentFrame();
        // Remembered for the next jump, when the cups may have changed their numbers, and for the
        // search after the loop.
        x = placeOfCup("shuffleMC", cup);
    }
    // The shuffling cups are hidden by now, so the last position seen is matched to the cups that
    // replace them.
    seen.place = cupNearest("putupMC", x);
    return seen;
}

}  // namespace glimmora::moves
