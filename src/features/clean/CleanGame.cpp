/*
 * Runs the tidying round by drag and drop. A countdown clip comes first, and its "close" event
 * makes the room live and starts the clock. From then on a press grabs a thing, and a release
 * either puts it away in its box or sends it gliding home. The round ends when the last thing is
 * put away or the clock expires, and both ways go through `finish`.
 */
#include "features/clean/CleanGame.h"

#include <array>

#include "engine/Stage.h"
#include "ui/Celebration.h"

namespace glimmora::clean {
namespace {

/// The board warns for this many last seconds.
constexpr int HOT_TIME = 5;
constexpr auto GLIDE_TIME = 300ms;
constexpr auto WIN_DELAY = 1000ms;
constexpr auto LOSE_DELAY = 4000ms;
constexpr double TIP_MARGIN = 24;

/// By box, from the first: the wardrobe, the bin, the bed, the window, three drawers and the trunk.
constexpr std::array<std::string_view, 8> BOX_SOUNDS{
    FXConstant::CLEAN_WARDROBE, FXConstant::CLEAN_BIN,    FXConstant::CLEAN_BED,    SILENT,
    FXConstant::CLEAN_DRAWER,   FXConstant::CLEAN_DRAWER, FXConstant::CLEAN_DRAWER, SILENT,
};

struct Voice {
    std::string_view grabbed;
    std::string_view putAway;
};

Voice voiceOf(const ItemData& thing) {
    switch (thing.id) {
        case ItemConstant::SPIDERMAN: return {FXConstant::CLEAN_SPIDERMAN, FXConstant::CLEAN_SPIDERMAN_OUT};
        case ItemConstant::DUCK: return {FXConstant::CLEAN_DUCK, FXConstant::CLEAN_DUCK_OUT};
        default: return {FXConstant::CLEAN_GRAB, SILENT};
    }
}

}  // namespace

// Day 7 still has 15 seconds, day 8 has 14, and from day 22 on it stays at 12.
int timeLimit(int day) {
    if (day <= 7) return 15;
    if (day <= 14) return 14;
    return day <= 21 ? 13 : 12;
}

Thing::Thing(const ItemData& kind, Point spot) : Clip("clean/pieces#thing"), data(kind), home(spot) {
    name = kind.name;
    mouseChildren = false;
    child("picture").add<Clip>(kind.picture());
    setPosition(spot);
}

CleanGame::CleanGame(const std::vector<Stray>& strays) : View("clean/game"), _total(static_cast<int>(strays.size())) {
    for (const Stray& stray : strays) {
        auto& thing = _things.add<Thing>(*stray.data, numbered("spot", stray.from).position());
        thing.onPress([this, &thing] { grab(thing); });
    }
    // Listens everywhere, not on the thing, so a drag ends wherever the pointer is let go.
    onReleaseAnywhere([this] { release(); });
    _clock.ticked.connect(*this, [this] { tick(); });
    _clock.expired.connect(*this, [this] { lose(); });
    showProgress();
    countDown();
}

void CleanGame::countDown() {
    auto& countdown = add<Clip>("clean/countdown");
    countdown.setPosition(Stage::AREA.centre());
    TextField& tip = countdown.text("textField");
    tip.setText(texts().CLEAN_TIP());
    // The pill is measured from the tip, so the text must be set before. A tip 100 wide gets a
    // pill of 148 by 48.
    countdown.child("bgMC").add<Clip>(Art("kit/panels#pill").sized(tip.textWidth() + 2 * TIP_MARGIN, 2 * TIP_MARGIN));
    countdown.onEvent("close", [this, &countdown] {
        countdown.remove();
        // Presses are ignored up to here, so nothing can be moved before the time runs.
        _live = true;
        _clock.start();
    });
}

void CleanGame::tick() {
    showProgress();
    // Compares for equality, so the board is switched on one tick and not again on each later one.
    if (_clock.ticksLeft() == HOT_TIME * TickClock::TICKS_PER_SECOND) _board.gotoAndStop("warning");
}

void CleanGame::showProgress() {
    text("timeField").setText(_clock.reading());
    text("scoreField").setText(std::to_string(_done) + "/" + std::to_string(_total));
}

void CleanGame::grab(Thing& thing) {
    if (!_live) return;
    _held = thing;
    // A thing may be caught while it still glides home; the tween would then pull against the
    // drag.
    thing.stopTweens();
    thing.gotoAndStop("held");
    thing.bringToFront();
    thing.startDrag();
    numbered("ani", thing.data.to).gotoAndStop("open");

    _finger.visible = true;
    _finger.setPosition(thing.position());
    // The finger starts at the thing and glides to its box, as a hint where it belongs.
    _finger.tween(GLIDE_TIME, Ease::SINE_OUT).position(numbered("box", thing.data.to).position());
    playFX(voiceOf(thing.data).grabbed);
}

void CleanGame::release() {
    if (!_live || !_held) return;
    // Empties `_held` at once, so a further release finds nothing to drop.
    Thing& thing = *std::exchange(_held, {});
    _finger.visible = false;
    numbered("ani", thing.data.to).gotoAndStop("closed");
    // Boxes count from 1 and the array from 0. The sound belongs to the box closing, so it is
    // heard after a miss too.
    playFX(BOX_SOUNDS.at(thing.data.to - 1));

    const Clip& box = numbered("box", thing.data.to);
    // Only the thing's "sensor" has to touch the box, and only its own box is tested.
    if (thing.child("sensor").overlaps(box)) return putAway(thing, box.position());
    thing.gotoAndStop("rest");
    thing.tween(GLIDE_TIME, Ease::SINE_OUT).position(thing.home);
}

void CleanGame::putAway(Thing& thing, Point box) {
    playFX(voiceOf(thing.data).putAway);
    thing.remove();
    child<StarBlast>("sparkle").start(1).setPosition(box);
    ++_done;
    showProgress();
    if (_done == _total) finish(FXConstant::CLUB_ROSE, WIN_DELAY, Constant::GUIDE_CLEAN_WIN);
}

void CleanGame::lose() {
    _finger.visible = false;
    // Things put away have left `_things`, so the mark falls on those still lying about.
    for (const auto& thing : _things.children()) thing->add<Clip>("clean/pieces#wrong").name = "markWrong";
    add<Clip>("clean/pieces#timesUp").setPosition(Stage::AREA.centre());
    finish(FXConstant::CLUB_NOROSE, LOSE_DELAY, Constant::GUIDE_CLEAN_LOSE);
}

void CleanGame::finish(const char* sound, Duration delay, const char* page) {
    // Blocks grabbing and releasing during the delay before the page changes. The clock is stopped
    // as well, so a won round cannot still expire.
    _live = false;
    _clock.stop();
    playFX(sound);
    after(delay, [this, page] { changePage(page); });
}

}  // namespace glimmora::clean
