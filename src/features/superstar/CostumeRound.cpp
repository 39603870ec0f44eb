/*
 * Runs the costume half of a match as a chain of timers and callbacks, where each step starts the
 * next. The avatar is undressed and flashed, the board comes in, and `dress` calls itself once per
 * item while carrying the sum. `countTotal` then shows the total, the board leaves, the opponent
 * enters, and `compare` shows the scores. `decide` greys the loser and hands over to the derived
 * class through `decided`. Screens that come later are drawn ahead during the waits before them.
 */
#include "features/superstar/CostumeRound.h"

#include <array>

#include "engine/RasterCache.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "features/coordi/CoordiConstant.h"
#include "ui/Celebration.h"
#include "ui/Entrances.h"
#include "ui/Flash.h"

namespace glimmora::superstar {
namespace {

using namespace ItemConstant;

constexpr const char* ART = "superstar/costume";
/// The frame of the round on which the opponent comes on.
constexpr const char* PAIR = "pair";

// Each category here gets a row on the board. The charm of one left out, such as the skin, shows
// only in the total's second rise.
constexpr std::array DRESSING_ORDER{HAIR, EYES, NECK, CLOTHING, SHOES, BAG};

constexpr Point AVATAR_ALONE{360, 180};
constexpr double AVATAR_PAIRED_X = 300;
constexpr double OPPONENT_X = 660;
constexpr double BOARD_X = 480;
constexpr double WINGS_X = 1000;
constexpr Point LOSS_ENTRY{-300, 300};
constexpr double LOSS_X = 300;

constexpr auto STEP = 500ms;
constexpr auto TOTAL_PAUSE = 800ms;
constexpr auto FLASHES_TIME = 1s;
constexpr auto ENTRANCE_TIME = 0.8s;
/// From the start of an entrance to what follows it.
constexpr auto ENTRANCE_WAIT = 1200ms;
constexpr auto EXIT_TIME = 0.3s;
constexpr auto FANFARE_DELAY = 300ms;

}  // namespace

// Members are initialised in the order they are declared, so the avatar joins `containerMC` before
// the figure is adopted there. The figure stays hidden until `bringOpponent`.
CostumeRound::CostumeRound(std::string title, int walkingScore, Contestant opponent,
                           std::unique_ptr<DisplayObject> figure)
    : View(ART),
      _title(std::move(title)),
      _mine{player().name(), walkingScore, avatar().wearItemsPrice()},
      _opponent(std::move(opponent)),
      _figure(child("containerMC").adopt(std::move(figure))) {
    _figure.name = "opponent";
    _figure.visible = false;
    undress(_avatar, true);
    after(STEP, [this] {
        flashAll();
        after(FLASHES_TIME, [this] { bringBoard(); });
    });
}

// Uses the same art and the same `undress` as the real round, so that the two look alike, but
// leaves out the white flash.
std::unique_ptr<Clip> CostumeRound::sketch() {
    auto round = std::make_unique<Clip>(ART);
    undress(round->child("containerMC").add<AvatarStage>(), false);
    return round;
}

void CostumeRound::undress(AvatarStage& figure, bool animate) {
    figure.name = "avatar";
    figure.setPosition(AVATAR_ALONE);
    figure.takeOff(avatar().worn(SKIN), avatar().itemTable().search(coordi::CoordiConstant::HAIR_DEFAULT, HAIR), false);
    if (animate) flashWhite(figure);
}

void CostumeRound::foreseeEntrance(std::unique_ptr<DisplayObject> likeness) {
    _likeness = std::move(likeness);
    _entranceAhead = every(RasterCache::HOLD / 2, [this] {
        Renderer::drawAhead(*_likeness);
        Renderer::drawAhead(*this, PAIR);
    });
}

void CostumeRound::flashAll() {
    _flash.turnOn(FlashFX::MOST);
    playFX(FXConstant::FLASH2);
}

void CostumeRound::bringBoard() {
    _board.visible = true;
    _board.x = WINGS_X;
    _board.tween(ENTRANCE_TIME, Ease::BACK_OUT).x(BOARD_X);
    // The entrance takes 800 of these 1200 ms, which leaves the board at rest for 400 ms before
    // the first item.
    after(ENTRANCE_WAIT, [this] { dress(0, 0); });
}

// `step` is the place in `DRESSING_ORDER` and `sum` the charm of the rows so far. With hair worth
// 10, no eye item and a neck item worth 5, the fourth call is `dress(3, 15)`. The call after the
// last category goes on to the total.
void CostumeRound::dress(int step, int sum) {
    if (step == std::ssize(DRESSING_ORDER)) {
        after(TOTAL_PAUSE, [this, sum] { countTotal(sum); });
        return;
    }
    const Category category = DRESSING_ORDER[step];
    const ItemData* item = avatar().worn(category);
    _avatar.change(item);
    after(STEP, [this] {
        _flash.turnOn();
        playFX(FXConstant::FLASH1);
    });
    // The flash comes one step after the change of clothes and the row one step after the flash.
    // An empty category still gets its row, with a charm of 0.
    after(2 * STEP, [this, step, sum, category, charm = item ? item->charm : 0] {
        _board.countItem(category, charm, [this, step, sum, charm] { dress(step + 1, sum + charm); });
    });
}

void CostumeRound::countTotal(int sum) {
    // The skin's charm and the set's bonus have no row: they are the total's second rise.
    const auto addBonus = [this, sum] { _board.countTotal(sum, _mine.costume, [this] { dismissBoard(); }); };
    // The total rises twice. With rows that add up to 120 and a costume score of 150, it counts
    // from 0 to 120, then from 120 to 150. The pause between the two is kept only when `addGem`
    // returns true.
    _board.countTotal(0, sum, [this, addBonus] {
        if (_board.addGem(avatar().packageID())) {
            after(TOTAL_PAUSE, addBonus);
        } else {
            addBonus();
        }
    });
}

void CostumeRound::dismissBoard() {
    _board.tween(EXIT_TIME, Ease::BACK_IN).x(WINGS_X).delay(STEP).then([this] {
        _board.visible = false;
        flashAll();
        after(FLASHES_TIME, [this] { bringOpponent(); });
    });
}

void CostumeRound::bringOpponent() {
    _figure.visible = true;
    _figure.setPosition({WINGS_X, AVATAR_ALONE.y});
    _figure.tween(ENTRANCE_TIME, Ease::SINE_OUT).x(OPPONENT_X);
    _avatar.tween(ENTRANCE_TIME, Ease::SINE_OUT).x(AVATAR_PAIRED_X);
    gotoAndPlay(PAIR);
    // The timer draws `*_likeness`, so it has to be cancelled before the likeness is let go.
    _entranceAhead.cancel();
    _likeness.reset();
    // The comparison of the scores follows her entrance. It opens with the photographers' flashes.
    _comparison = std::make_unique<Clip>(PopupResult::ART);
    // This is where `openCentred` will put the real popup.
    _comparison->setPosition(Stage::AREA.centre());
    Renderer::drawAhead(*_comparison);
    _flash.foresee();
    playFX(FXConstant::SUPERSTAR_HOST);
    after(ENTRANCE_WAIT, [this] { compare(); });
}

void CostumeRound::compare() {
    auto& result = add<PopupResult>(_title, _mine, _avatar, _opponent, _figure);
    openCentred(result, STEP);
    result.flashed.connect(*this, [this] { flashAll(); });
    result.completed.connect(*this, [this, &result] {
        result.remove();
        decide();
    });
    // Started last, so that both signals have their listeners before the popup can emit them.
    result.start();
}

void CostumeRound::decide() {
    // The same comparison as in `wins`, on scores that stay as they were constructed, so a derived
    // class that asked early gets the same verdict here.
    const bool win = _mine.beats(_opponent);
    (win ? _figure : _avatar).saturation = 0;
    decided(win);
}

void CostumeRound::presentWin(DisplayObject& popup) {
    openCentred(popup);
    sounds().stopBGM();
    playFX(FXConstant::SUPERSTAR_WIN);
}

// The popup slides in from the left, from x -300 to 300, and its y stays at 300.
void CostumeRound::presentLoss(DisplayObject& popup) {
    popup.setPosition(LOSS_ENTRY);
    popup.tween(STEP, Ease::BACK_OUT).x(LOSS_X);
    sounds().stopBGM();
    playFX(FXConstant::SUPERSTAR_LOSE);
}

void openCentred(DisplayObject& popup, Duration time) {
    popup.setPosition(Stage::AREA.centre());
    growIn(popup, time, Ease::SINE_OUT);
}

void startFanfares(Clip& popup) {
    popup.after(FANFARE_DELAY, [&popup] { fireFanfares(popup); });
}

}  // namespace glimmora::superstar
