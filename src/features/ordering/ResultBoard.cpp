/*
 * Presents the end of a round and turns its score into gold before the player's eyes. The board
 * pops in, with fanfares for a best score, and after a pause countGold moves the figures on by a
 * value each frame. finishCount sets the final figures and only then brings in the two buttons,
 * which do no more than send their signals to the owner.
 */
#include "features/ordering/ResultBoard.h"

#include "features/ordering/OrderingConstant.h"
#include "ui/Celebration.h"
#include "ui/CountSteps.h"
#include "ui/Entrances.h"
#include "util/StringUtil.h"

namespace glimmora::ordering {
namespace {

/// The most steps that the count takes.
constexpr int TOTALCOUNT = 30;
constexpr auto COUNT_DELAY = 1000ms;
constexpr auto COUNT_DELAY_BEST = 2000ms;
constexpr auto FADE_TIME = 300ms;

}  // namespace

ResultBoard::ResultBoard(const Figures& figures) : View("ordering/result"), _score(figures.score) {
    name = "result";
    child("bestMC").visible = figures.best;
    text("charmField").setText(StringUtil::setNotation(figures.charm));
    showCounted(0);

    // With 1 of 3 retries used, the button reads 2/3; at 0 left it is disabled.
    const int left = figures.retriesAllowed - figures.retriesUsed;
    _again.text("feeField").setText(std::to_string(OrderingConstant::AGAIN_FEE));
    _again.text("textField").setText(std::to_string(left) + "/" + std::to_string(figures.retriesAllowed));
    const auto retry = [this] { again.emit(); };
    makeButton(_again, SILENT, retry);
    setEnabled(_again, left > 0);
    const auto close = [this] { closed.emit(); };
    makeButton(_close, SILENT, close);

    sounds().stopBGM();
    playFX(FXConstant::SUPERSTAR_SCORE);
    popIn(*this).then([this, best = figures.best] {
        if (best) {
            playFX(FXConstant::BATTLE_VICTORY);
            fireFanfares(*this, 1);
        }
        after(best ? COUNT_DELAY_BEST : COUNT_DELAY, [this] { countGold(); });
    });
}

void ResultBoard::countGold() {
    if (!CountSteps::takesTime(_score)) return finishCount();
    sounds().counting();
    const auto values = CountSteps{.steps = TOTALCOUNT}.numbersBelow(_score);
    _counting = eachFrame([this, values, shown = std::size_t{0}]() mutable {
        // The last value is not shown itself, as finishCount puts the full score in its place.
        if (shown + 1 == values.size()) return finishCount();
        showCounted(values[shown++]);
    });
}

// The two fields always add up to the score: of 500 points, 120 in gold leaves 380.
void ResultBoard::showCounted(int gold) {
    text("scoreField").setText(StringUtil::setNotation(_score - gold));
    text("goldField").setText(StringUtil::setNotation(gold));
}

// Also reached directly when the score is not worth counting, with no count running.
void ResultBoard::finishCount() {
    _counting.cancel();
    sounds().stopManual();
    showCounted(_score);
    fadeIn(_again, FADE_TIME);
    fadeIn(_close, FADE_TIME).delay(FADE_TIME);
}

}  // namespace glimmora::ordering
