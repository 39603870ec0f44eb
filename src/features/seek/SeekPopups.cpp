/*
 * Builds the popups of the seek game on a shared base that shows the chosen boyfriend in a given
 * mood. A popup reports that it is done through `closed`, on which the page goes on to its next
 * step. The index also takes the stamina fee, and its cancel button leaves the page instead of
 * emitting `closed`. The hug has no button and closes when its animation completes.
 */
#include "features/seek/SeekPopups.h"

#include <array>

#include "engine/Renderer.h"
#include "features/seek/SeekConstant.h"
#include "ui/AvatarStage.h"
#include "ui/Celebration.h"
#include "ui/Entrances.h"
#include "ui/RewardField.h"

namespace glimmora::seek {
namespace {

constexpr std::array<const char*, TOTAL_BOYFRIEND> BOYFRIENDS{"cast/chris", "cast/ryan", "cast/josh"};
constexpr Point FLOWERS{350, 300};
constexpr Point KISS{830, 140};  // On his cheek.
constexpr double KISS_SCALE = 0.24;

}  // namespace

// `boyfriend` counts from 1, hence the subtraction; `at` throws for a number outside the list.
// `mood` is a frame label of his clip.
SeekPopup::SeekPopup(const Art& art, int boyfriend, const char* mood)
    : View(art), _boy(child("boyMC").add<Clip>(BOYFRIENDS.at(boyfriend - 1))) {
    _boy.gotoAndStop(mood);
}

Tween SeekPopup::openPanel() {
    return growIn(child("panelMC"), 500ms, Ease::BACK_OUT);
}

PopupIndex::PopupIndex(int boyfriend) : SeekPopup("seek/popups#index", boyfriend, "smile") {
    // Rises by 1 every four levels: level 8 costs 8 / 4 + 3 = 5.
    const int fee = SeekConstant::getFee(player().level());
    text("panelMC.titleField").setText(texts().getSeekTitle(player().name()));
    text("panelMC.textField").setText(texts().SEEK_INTRO());
    text("panelMC.buttonOK.textField").setText("-" + std::to_string(fee));

    button("panelMC.buttonOK", [this, fee] {
        // Without enough stamina nothing is taken and the popup stays open. Otherwise the fee is
        // taken and saved before `closed` lets the game go on.
        if (!canAfford(PopupManager::STAMINA, fee)) return;
        player().addStamina(-fee);
        // Saved with the day's record of the game, which is now under way.
        player().save();
        closed.emit();
    });
    button("panelMC.buttonCancel", [this] { changePage(Constant::CHECK_EVENT); });
    openPanel();
}

PopupStart::PopupStart(int boyfriend) : SeekPopup("seek/popups#start", boyfriend, "wink") {
    text("panelMC.titleField").setText(texts().SEEK_TITLE());
    text("panelMC.textField").setText(texts().SEEK_AND_HIDE());
    button("panelMC.buttonClose", [this] { closed.emit(); });
    openPanel();
}

ShowHug::ShowHug(int boyfriend) : SeekPopup("seek/hug", boyfriend, "glad"), _boyfriend(boyfriend) {
    child("avatarMC").add<AvatarStage>().initialize(avatar().avatarInfo(), false);
    onFrame("embrace", [this] { embrace(); });
    onFrame("flowers", [this] {
        auto& flower = add<FlowerBlast>();
        flower.setPosition(FLOWERS);
        flower.start(1);
    });
    onEvent("complete", [this] { closed.emit(); });
}

void ShowHug::embrace() {
    boy().gotoAndStop("hug");
    // The arm clip's frames are numbered like the boyfriends, from 1.
    child("armMC").gotoAndStop(_boyfriend);
}

void ShowHug::drawAhead() {
    // By the embrace all of it has come on: first as it is until then, then as it is from there.
    Clip& arm = child("armMC");
    // `SeekPage` repeats this call on the same hug, and the previous call left it in the embrace,
    // so his mood and the arm are set back first.
    boy().gotoAndStop("glad");
    arm.visible = false;
    Renderer::drawAhead(*this, "embrace");
    arm.visible = true;
    embrace();
    Renderer::drawAhead(*this, "embrace");
}

// Whether the player won decides his mood, the title, the text and the sound. The reward is shown
// either way, and is 0 after a loss.
PopupResult::PopupResult(int boyfriend, int charm, int gold, bool isWin)
    : SeekPopup("seek/popups#result", boyfriend, isWin ? "glad" : "sad") {
    child("panelMC.titleWin").visible = isWin;
    child("panelMC.titleLose").visible = !isWin;
    text("panelMC.textField").setText(isWin ? texts().SEEK_WIN() : texts().SEEK_LOSE());
    child<RewardField>("panelMC.rewardMC").setValue({.charm = charm, .gold = gold});
    button("panelMC.buttonClose", [this] { closed.emit(); });
    playFX(isWin ? FXConstant::SEEK_WIN : FXConstant::SEEK_LOSE);

    // The kiss waits until the panel has finished growing in, and comes only after a win. Being
    // added last, it lies over the panel and his cheek.
    openPanel().then([this, isWin] {
        if (!isWin) return;
        auto& kiss = add<KissMark>();
        kiss.setPosition(KISS);
        kiss.setScale(KISS_SCALE);
        kiss.start(1);
    });
}

}  // namespace glimmora::seek
