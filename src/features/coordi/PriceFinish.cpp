/*
 * Plays the finale of the price game from the values handed to initialize(). A dance gives way to
 * the undressed figure, which ringUp() dresses one piece at a time while each price counts up; the
 * total follows, then the verdict, the prize and the close button. Each stage starts the next from
 * an event, a delay or a finished count, so a stage that never completes holds up all that come
 * after it.
 */
#include "features/coordi/PriceFinish.h"

#include <array>

#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "ui/Celebration.h"
#include "ui/Entrances.h"
#include "ui/Flash.h"
#include "ui/ItemThumb.h"
#include "util/StringUtil.h"

namespace glimmora::coordi {
namespace {

constexpr int DANCE_START = 3;
constexpr auto STEP_PAUSE = 1000ms;
constexpr auto WIN_DELAY = 500ms;
constexpr auto LOSE_DELAY = 800ms;
constexpr auto CLOSE_DELAY = 800ms;
constexpr auto CLOSE_FADE = 0.8s;
constexpr auto CHEERS = "battle/cheer";

}  // namespace

PriceFinish::PriceFinish() : AbstractPricePage("coordi/finish") {
    const auto close = [this] {
        _close.mouseEnabled = false;
        changePage(Constant::CHECK_EVENT);
    };
    // Stays hidden until the prize has been shown, so the page cannot be left halfway.
    makeButton(_close, SILENT, close).visible = false;
}

void PriceFinish::initialize(const Info& info) {
    const ItemTable& table = avatar().itemTable();
    _win = info.flag("win");
    _range = {info.whole("min"), info.whole("max")};
    for (int step = 0; step < TOTAL_STEP; ++step) _picks[step] = table.search(info.whole(STEP_NAMES[step]));
    const int mode = info.whole("mode", CoordiConstant::GOLD);
    // Missing mode counts as gold. For an item the mode also becomes gold but the gift is looked
    // up; should that find nothing, showPrize() falls back to the coins and the value.
    _prize = {
        .mode = mode == CoordiConstant::BILL ? CoordiConstant::BILL : CoordiConstant::GOLD,
        .value = info.whole("value"),
        .gift = mode == CoordiConstant::ITEM ? table.search(info.whole("gift")) : nullptr,
    };

    // Stripped to skin and default hair, so that each piece visibly arrives when ringUp() puts it
    // on.
    _figure.takeOff(avatar().worn(ItemConstant::SKIN), table.search(CoordiConstant::HAIR_DEFAULT), false);
    _figure.visible = false;
    dance();
}

void PriceFinish::dance() {
    _dance.onEvent("turn", [this] {
        // Each turn uses up one repeat; when none is left the clip is no longer sent back and can
        // play on to "finish".
        if (_repeatsLeft-- > 0) _dance.gotoAndPlay("repeat");
    });
    _dance.onEvent("finish", [this] { stepOut(); });
    _dance.gotoAndPlay(DANCE_START);
    playFX(FXConstant::COORDI_DANCE);
}

void PriceFinish::stepOut() {
    _dance.visible = false;
    _figure.visible = true;
    flashWhite(_figure);
    after(STEP_PAUSE, [this] {
        text("targetField").setText(rangeText(_range));
        ringUp(0);
    });
}

// Calls itself through the count's callback: steps 0 to 3 each put on a piece and count its price,
// and step 4 counts the total and ends the chain.
void PriceFinish::ringUp(int step) {
    playFX(FXConstant::DRESS);
    playFX(FXConstant::SUPERSTAR_COUNT);
    if (step == TOTAL_STEP) {
        // The total's count and the pause after it give time to draw the celebration before
        // showPrize() needs it.
        if (_win) drawCheersAhead();
        countPrice(text("totalField"), totalPrice(_picks), [this] { after(STEP_PAUSE, [this] { showOutcome(); }); });
        return;
    }
    const ItemData* item = _picks[step];
    _figure.change(item);
    // A step without an item counts to 0, so the chain still moves on.
    countPrice(text(std::string(STEP_NAMES[step]) + "Field"), item ? item->price : 0,
               [this, step] { after(STEP_PAUSE, [this, step] { ringUp(step + 1); }); });
}

void PriceFinish::showOutcome() {
    Clip& result = child("resultMC");
    result.visible = true;
    result.gotoAndPlay(_win ? "win" : "lose");

    // The sound and the prize trail the verdict's animation, by 500 ms for a win and 800 ms for a
    // loss.
    after(_win ? WIN_DELAY : LOSE_DELAY, [this] {
        sounds().stopBGM();
        playFX(_win ? FXConstant::SUPERSTAR_WIN : FXConstant::SUPERSTAR_LOSE);
        showPrize();
        after(CLOSE_DELAY, [this] { fadeIn(_close, CLOSE_FADE, Ease::SINE_OUT); });
    });
}

void PriceFinish::drawCheersAhead() {
    // Frames on which the parts of the burst stand at their own size.
    constexpr std::array BOOM_AT_REST{6, 7};
    // The crowd rises into its place from below the stage; a copy of it higher up has all of it in view as it rises.
    _cheers = std::make_unique<Clip>(CHEERS);
    _cheers->y = Stage::HEIGHT / 2.0;
    Renderer::drawAhead(*_cheers);
    // Needs a child named "boom" that is a Clip; with another type the cast throws.
    auto& boom = dynamic_cast<Clip&>(*find("boom"));
    for (const int frame : BOOM_AT_REST) Renderer::drawAhead(boom, frame);
}

void PriceFinish::showPrize() {
    child("wrapping").visible = false;
    Clip& holder = child("thumbMC");
    // The gift is tested before the mode, since an item prize carries gold as its mode.
    if (_prize.gift) {
        holder.add<ItemThumb>(*_prize.gift).fitInto(child("window").bounds());
    } else {
        auto& money =
            holder.add<Clip>(_prize.mode == CoordiConstant::BILL ? "coordi/prizes#notes" : "coordi/prizes#coins");
        money.text("textField").setText(StringUtil::setNotation(_prize.value));
    }

    // The prize itself is revealed in both cases; winning decides the caption and the celebration.
    if (_win) {
        text("nameField").setText(_prize.gift ? _prize.gift->name : texts().COORDI_REWARD());
        child("crowd").add<Clip>(CHEERS);
        // The copy drawn ahead is kept until the real crowd is on the page.
        _cheers.reset();
        child<StarBoom>("boom").start(1);
    } else {
        text("nameField").setText(texts().COORDI_LOSE());
        child("nobonusMC").visible = true;
    }
}

}  // namespace glimmora::coordi
