/*
 * Leads the game through a chain of steps: the index popup, the rules, the search, a hug if he is
 * found, and the result. `open` ties them together by taking the step that follows when a popup
 * closes. The clock runs only while `_ticker` does, from `startSearch` until either `pick` finds
 * him or `tick` finds no time left.
 */
#include "features/seek/SeekPage.h"

#include <algorithm>

#include "engine/RasterCache.h"
#include "features/ad/ADLocal.h"
#include "features/seek/SeekConstant.h"
#include "features/seek/SeekStage.h"
#include "ui/ClockFace.h"

namespace glimmora::seek {

SeekPage::SeekPage() : AbstractPage("seek/page") {
    child("banner").add<ad::ADLocal>(true);
    _timer.visible = _gauge.visible = false;
}

template <class Popup, class... Args>
void SeekPage::open(Action next, Args... args) {
    cover();
    _popupLayer.add<Popup>(_boyfriend, args...).closed.connect(*this, [this, next = std::move(next)] {
        _popupLayer.removeChildren();
        next();
    });
}

void SeekPage::cover() {
    // Clearing first keeps covers from piling up when `openResult` covers a room that `tick` has
    // already covered.
    _popupLayer.removeChildren();
    _popupLayer.add<Clip>("kit/widgets#shield");
}

void SeekPage::initialize(const Info& info) {
    // A given "boy" is held within 1 to `TOTAL_BOYFRIEND`, so 0 becomes 1.
    _boyfriend =
        info.has("boy") ? std::clamp(info.whole("boy"), 1, TOTAL_BOYFRIEND) : 1 + random().below(TOTAL_BOYFRIEND);
    auto& stage = child("containerMC").add<SeekStage>(SeekStage::drawRoom());
    stage.picked.connect(*this, [this](bool isGood) { pick(isGood); });
    open<PopupIndex>([this] { tellRules(); });
}

void SeekPage::tellRules() {
    _timer.visible = _gauge.visible = true;
    showClock();
    open<PopupStart>([this] { startSearch(); });
}

void SeekPage::startSearch() {
    _ticker = every(SeekClock::TICK, [this] { tick(); });
    drawHugAhead();
}

void SeekPage::drawHugAhead() {
    _hug = std::make_unique<ShowHug>(_boyfriend);
    _hug->drawAhead();
    // Again before what was drawn may be let go, for as long as she searches.
    _hugAhead = every(RasterCache::HOLD / 2, [this] { _hug->drawAhead(); });
}

void SeekPage::tick() {
    _clock.tick();
    showClock();
    if (_clock.remaining() > 0) return;
    _ticker.cancel();
    // Has to be cancelled before `_hug` is reset, because its callback dereferences `_hug`.
    _hugAhead.cancel();
    _hug.reset();
    cover();
    after(TIME_UP_PAUSE, [this] { openResult(); });
}

void SeekPage::showClock() {
    // The fraction reads 0 while the clock stands still, as it does behind the rules.
    showClockFace(_timer, _clock.remaining(), _ticker.pending() ? _clock.drawFraction() : 0);
    _gauge.setFactor(1 - _clock.factor());
}

void SeekPage::pick(bool isGood) {
    playFX(isGood ? FXConstant::SEEK_O : FXConstant::SEEK_X);
    if (!isGood) return _clock.miss();
    _ticker.cancel();
    _hugAhead.cancel();
    open<ShowHug>([this] { openResult(); });
    _hug.reset();
}

void SeekPage::openResult() {
    // With 12 seconds left at level 5, charm is 12 * 3 * 5 = 180 and gold 12 * 3 * 25 = 900. At 0
    // seconds both are 0 and the popup shows a loss. The rewards are saved before it opens, so
    // they do not wait for it to be closed.
    const int seconds = _clock.remaining();
    const int charm = SeekConstant::rewardCharm(seconds, player().level());
    const int gold = SeekConstant::rewardGold(seconds, player().level());
    player().addCharm(charm);
    player().addGold(gold);
    player().save();
    open<PopupResult>([this] { changePage(Constant::CHECK_EVENT); }, charm, gold, seconds > 0);
}

}  // namespace glimmora::seek
