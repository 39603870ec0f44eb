/*
 * Runs the game as a chain of callbacks: initialize loads the target and its items, the range
 * counts up, and the end of that count starts the clock and the first step. A click on a tile
 * stores the pick and, after a pause, opens the next step or the final check. The finish button
 * and the clock both lead to judge, which acts once, pays a win and hands the outcome to the next
 * page as plain values.
 */
#include "features/coordi/PricePage.h"

#include "ui/ItemThumb.h"

namespace glimmora::coordi {
namespace {

constexpr auto FADE_TIME = 0.3s;
constexpr auto TILE_STAGGER = 0.1s;
constexpr double TILE_PITCH = 224;
constexpr double TILE_DROP = 10;

struct Step {
    std::string (IText::*title)() const;
    const char* marker;
};
constexpr std::array<Step, TOTAL_STEP> STEPS{{{&IText::COORDI_STEP1, "iconHair"},
                                              {&IText::COORDI_STEP2, "iconClothing"},
                                              {&IText::COORDI_STEP3, "iconShoes"},
                                              {&IText::COORDI_STEP4, "iconBag"}}};

void showMarker(Clip& marker, bool shown) {
    marker.stopTweens();
    if (shown) {
        marker.gotoAndPlay(1);
        marker.tween(FADE_TIME, Ease::LINEAR).alpha(1);
    } else {
        marker.stop();
        marker.alpha = 0;
    }
}

int idOf(const ItemData* item) {
    return item ? item->id : AvatarInfo::DUMMY;
}

}  // namespace

PricePage::PricePage() : AbstractPricePage("coordi/page") {
    button("buttons.buttonFinish", SILENT, std::bind_front(&PricePage::judge, this));
    button("buttons.buttonReset", SILENT, std::bind_front(&PricePage::chooseAgain, this));
    _buttons.visible = false;
    showProgress(-1);
}

void PricePage::initialize(const Info& info) {
    const CoordiList& targets = CoordiList::getInstance();
    _target = targets.getItem(info.has(ROW) ? info.whole(ROW) : targets.rowFor(player().coordiLevel()));
    // Without a target the candidates stay empty, which isPlayable reports below.
    if (_target) _candidates = ItemList::load(_target->candidateFile(), {}, avatar().itemTable());
    if (!isPlayable()) return leaveWithoutData();

    _range = playerRange(*_target);
    text("priceField").setText(rangeText(_range));
    playFX(FXConstant::SUPERSTAR_COUNT);
    // Time starts to run only once the range has been counted out, together with the first tiles.
    countRange(text("priceField"), _range, [this] {
        _clock.start([this] { after(PAUSE, [this] { judge(); }); });
        showStep(0);
    });
}

ItemArray PricePage::candidatesOf(int step) const {
    return drawCandidates(*_target, step, *_candidates, avatar().itemTable());
}

// The items drawn here are thrown away. That is sound because chance decides which items a step
// offers, not whether it offers some.
bool PricePage::isPlayable() const {
    for (int step = 0; step < TOTAL_STEP; ++step) {
        // Candidates are loaded only for a target, so testing them first also keeps candidatesOf
        // from dereferencing a null target.
        if (!_candidates || candidatesOf(step).empty()) return false;
    }
    return true;
}

// Each call draws afresh, so the same step may offer other tiles after a reset.
void PricePage::showStep(int step) {
    showProgress(step);
    _title.setText("Step " + std::to_string(step + 1) + " : " + (texts().*STEPS[step].title)());
    for (int place = 0; const ItemData* item : candidatesOf(step)) {
        Clip& tile = addTile(*item, place++);
        tile.mouseChildren = false;
        tile.onClick([this, step, item] { pick(step, *item); });
    }
}

// Passing -1 hides every marker. Step 2 shows markers 0 to 2 with arrows 1 and 2; the first marker
// has no arrow before it.
void PricePage::showProgress(int step) {
    for (int each = 0; each < TOTAL_STEP; ++each) {
        showMarker(child(STEPS[each].marker), each <= step);
        if (each > 0) showMarker(child("arrow" + std::to_string(each)), each <= step);
    }
}

Clip& PricePage::addTile(const ItemData& item, int place) {
    auto& tile =
        _tiles.add<Clip>(item.category == ItemConstant::CLOTHING ? "coordi/tiles#clothing" : "coordi/tiles#small");
    tile.name = "item" + std::to_string(item.id);
    tile.child("picture").add<ItemThumb>(item).fitInto(tile.child("window").bounds());

    // Tiles start 10 above their place and drop in one after another: place 2 sits at x 448 and
    // waits 0.2 seconds.
    tile.setPosition({place * TILE_PITCH, -TILE_DROP});
    tile.alpha = 0;
    tile.tween(FADE_TIME, Ease::LINEAR).y(0).alpha(1).delay(place * TILE_STAGGER);
    return tile;
}

void PricePage::pick(int step, const ItemData& item) {
    _picks[step] = &item;
    // The tiles go at once, so no second pick can be made for this step during the pause.
    _tiles.removeChildren();
    playFX(FXConstant::COORDI_CHECK);
    _nextStep = after(PAUSE, [this, next = step + 1] { next < TOTAL_STEP ? showStep(next) : showCheck(); });
}

// Needs a pick in every step, since each one is dereferenced. The chain guarantees it: only the
// last step's pick leads here, and a reset begins again at step 0.
void PricePage::showCheck() {
    _title.setText(texts().COORDI_FINISH());
    _buttons.visible = true;
    for (int step = 0; step < TOTAL_STEP; ++step) addTile(*_picks[step], step);
}

// The clock is left running. Clearing the picks matters if it runs out midway: the old choices
// must not count as a full set.
void PricePage::chooseAgain() {
    _picks = {};
    _tiles.removeChildren();
    _buttons.visible = false;
    showStep(0);
}

void PricePage::judge() {
    // The button may be pressed in the pause after time has run out, and then both calls arrive;
    // the second must not pay again.
    if (std::exchange(_judged, true)) return;
    // A pick made just before the end may still have its next step pending, which would put up new
    // tiles after the verdict.
    _nextStep.cancel();
    playFX(FXConstant::COORDI_CHECK);
    child("shield").visible = true;

    const bool win = isWinning(_picks, _range);
    // Drawn before paying, because the draw looks at what she owns, and on a loss too, so that the
    // result can name the prize.
    const Prize prize = drawPrize(_target->mode, _picks, _level, avatar());
    if (win) {
        pay(prize);
        player().coordiComplete(true, CoordiList::getInstance().length());
        player().save();
    }

    Info result{{"win", win},           {"mode", static_cast<int>(prize.mode)},
                {"value", prize.value}, {"gift", idOf(prize.gift)},
                {"min", _range.min},    {"max", _range.max}};
    for (int step = 0; step < TOTAL_STEP; ++step) result.set(STEP_NAMES[step], idOf(_picks[step]));
    changePage(Constant::COORDI_FINISH, std::move(result));
}

void PricePage::pay(const Prize& prize) {
    switch (prize.mode) {
        case CoordiConstant::GOLD: player().addGold(prize.value); break;
        case CoordiConstant::BILL: player().addBill(prize.value); break;
        case CoordiConstant::ITEM:
            // The gift is never null here: drawPrize gives this mode only together with an item.
            avatar().addOwnedItem(prize.gift->id);
            avatar().ownedList().setOwned(prize.gift->id, 1);
            player().setItemsMaxStamina(avatar().ownedItemsValue().maxStamina);
            player().addStamina(prize.gift->stamina);
    }
}

}  // namespace glimmora::coordi
