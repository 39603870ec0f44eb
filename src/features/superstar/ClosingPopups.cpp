/*
 * Builds the screens that close a match: the winnings, the loss, and the prizes of the grand slam.
 * The win popup returns control through the `onClose` it is given, while the other two dispatch a
 * page event. The grand slam runs on timers set in its constructor, which call `reveal` for each
 * opened slot and then `cheer`.
 */
#include "features/superstar/ClosingPopups.h"

#include "features/superstar/CostumeRound.h"
#include "features/superstar/SuperItemTable.h"
#include "ui/Celebration.h"
#include "ui/Entrances.h"
#include "ui/Flash.h"
#include "ui/ItemThumb.h"
#include "util/StringUtil.h"

namespace glimmora::superstar {
namespace {

constexpr auto REVEAL_TIME = 500ms;
constexpr auto BUTTON_FADE_TIME = 2s;
/// The popup makes room for the crowd.
constexpr double RAISED_Y = 290;

void leadBackToTheDay(Clip& popup) {
    const auto leave = [&popup] { popup.dispatch(PageEvent{Constant::CHECK_EVENT, {}}); };
    makeButton(popup.child("buttonClose"), SILENT, leave);
}

}  // namespace

PopupWin::PopupWin(const std::string& title, const Reward& won, Action onClose) : View("superstar/popups#win") {
    text("titleField").setText(title);
    text("charmField").setText("+" + StringUtil::setNotation(won.charm));
    text("goldField").setText("+" + StringUtil::setNotation(won.gold));
    text("billField").setText("+" + StringUtil::setNotation(won.bill));
    startFanfares(*this);
    const auto close = [this, onClose = std::move(onClose)] {
        // The popup stops taking presses before the action runs, so a second tap cannot run it
        // again.
        mouseEnabled = false;
        onClose();
    };
    button("buttonClose", SILENT, close);
}

PopupLose::PopupLose() : View("superstar/popups#lose") {
    leadBackToTheDay(*this);
}

PopupGrandSlam::PopupGrandSlam(int opened) : View("superstar/popups#grandSlam") {
    leadBackToTheDay(*this);
    for (int index = 0; index < opened; ++index) {
        // With three opened, the slots follow at 500, 1000 and 1500 ms, and only the third counts
        // as newest. `cheer` is due at 1500 ms too; with none opened it is due at once.
        after((index + 1) * REVEAL_TIME, [this, index, opened] { reveal(index, index + 1 == opened); });
    }
    after(opened * REVEAL_TIME, [this] { cheer(); });
}

void PopupGrandSlam::reveal(int index, bool isNewest) {
    Clip& slot = child("slot" + std::to_string(index + 1));
    slot.gotoAndStop("open");
    const ItemData* prize = avatar().itemTable().search(SuperItemTable::getInstance().prizes()[index]);
    // The slot is already open by now, so a prize missing from the item table leaves it open and
    // empty, without a burst.
    if (!prize) return;

    auto& thumb = slot.add<ItemThumb>(*prize);
    thumb.name = "prize";
    thumb.fitInto(slot.child("window").bounds());
    flashWhite(thumb, REVEAL_TIME, Ease::SINE_OUT);
    // The newest prize keeps sparkling, while the earlier ones burst once.
    child("bursts").add<StarBoom>().start(isNewest ? Celebration::ENDLESS : 1).setPosition(slot.position());
}

void PopupGrandSlam::cheer() {
    fadeIn(_close, BUTTON_FADE_TIME);
    playFX(FXConstant::SUPERSTAR_WIN);
    child("cheer").visible = true;
    tween(REVEAL_TIME, Ease::SINE_IN).y(RAISED_Y);
}

}  // namespace glimmora::superstar
