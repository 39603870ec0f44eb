/*
 * Runs one stage from its plan. The constructor creates all creatures hidden, and half a second
 * later start() sets the clock going and lets out or schedules the first of them. A hit on a fly
 * raises the count at once, while the end of its dying removes it and may let more out. Catching
 * the last fly or running out of time leads to finish(), which freezes the creatures and emits the
 * outcome a second later.
 */
#include "features/fly/FlyStage.h"

#include <algorithm>

#include "util/StringUtil.h"

namespace glimmora::fly {
namespace {

constexpr auto START_DELAY = 500ms;
constexpr auto RESULT_DELAY = 1000ms;
constexpr auto DOOR_TIME = 3000ms;

}  // namespace

FlyStage::FlyStage(const StageData::Plan& plan, Clip& page) : _plan(plan), _page(page) {
    // releaseOne() takes the creatures by index and subtracts the butterflies from the number
    // released, so the butterflies must be added first.
    for (int i = 0; i < plan.butterflies; ++i) addCreature(Creature::Kind::BUTTERFLY);
    for (int i = 0; i < plan.flies; ++i) addCreature(Creature::Kind::FLY);

    showCount();
    showTime({.seconds = plan.limit});
    after(START_DELAY, [this] { start(); });
}

void FlyStage::addCreature(Creature::Kind kind) {
    auto& creature = add<Creature>(kind);
    _creatures.emplace_back(creature);
    if (kind == Creature::Kind::BUTTERFLY) {
        creature.hit.connect(*this, [this] { shutDoor(); });
    } else {
        // Flies hide under the butterflies.
        if (_plan.butterflies > 0) creature.setDepth(0);
        creature.hit.connect(*this, [this] { catchFly(); });
        creature.died.connect(*this, [this, &creature] {
            creature.remove();
            releaseAfterCatch();
        });
    }
    creature.hit.connect(*this, [this] { sounds().playFX(FXConstant::FLY_SLAP, _page); });
}

void FlyStage::start() {
    _countdown.updated.connect(*this, [this](TimerMSEC::Time time) {
        showTime(time);
        if (time.isUp()) finish();
    });
    _countdown.initialize(_plan.limit);

    switch (_plan.id) {
        case 1: return releaseOne();
        case 2: return releaseRun(_plan.flies, 200ms);
        // Stage 3 lets out its five butterflies and one fly, from 200 ms to 1200 ms after the
        // start; each further fly waits for a catch.
        default: return releaseRun(_plan.butterflies + 1, 200ms);
    }
}

/// It goes by the catches made when the fly has finished dying, which may be more than when it was hit.
void FlyStage::releaseAfterCatch() {
    const int caught = _outcome.caught;
    switch (_plan.id) {
        case 1:
            // One fly at a time until two are caught, then 5 - 2 = 3 calls let out the rest. Later
            // catches call again, but releaseOne() ignores calls once all are out.
            for (int left = caught < 2 ? 1 : _plan.flies - caught; left > 0; --left) releaseOne();
            return;
        case 2:
            if (caught == 1) releaseRun(5, 400ms);
            if (caught == 3) releaseRun(_plan.flies - _released, 300ms);
            return;
        default: return releaseRun(1, 400ms);
    }
}

void FlyStage::releaseRun(int count, Duration interval) {
    for (int tick = 1; tick <= count; ++tick) after(tick * interval, [this] { releaseOne(); });
}

void FlyStage::releaseOne() {
    if (_released == std::ssize(_creatures)) return;
    _creatures[_released++]->release();

    // In stage 3 the seventh release gives 7 - 5 = 2 flies out and a haste of 0.05. While only
    // butterflies are out the clamp gives 1, hence a haste of 0.
    const int fliesOut = std::clamp<int>(_released - _plan.butterflies, 1, std::ssize(_plan.haste));
    for (const auto& creature : _creatures) {
        if (creature) creature->setHaste(_plan.haste.at(fliesOut - 1));
    }
}

void FlyStage::catchFly() {
    ++_outcome.caught;
    showCount();
    if (_outcome.caught == _plan.flies) finish();
}

void FlyStage::shutDoor() {
    sounds().playFX(FXConstant::FLY_BUTTERFLY, _page);
    Clip& door = _page.child("door");
    door.gotoAndPlay("close");
    after(DOOR_TIME, [&door] { door.gotoAndPlay("open"); });
}

void FlyStage::showCount() {
    _page.text("killTxt").setText(StringUtil::digiting(_outcome.caught) + "/" + StringUtil::digiting(_plan.flies));
}

void FlyStage::showTime(TimerMSEC::Time time) {
    _outcome.timeLeft = time;
    _page.text("timerTxt").setText(time.totalSecond() + ":" + time.milliseconds());
}

void FlyStage::finish() {
    _countdown.stop();
    for (const auto& creature : _creatures) {
        if (creature) creature->freeze();
    }
    after(RESULT_DELAY, [this] { ended.emit(_outcome); });
}

}  // namespace glimmora::fly
