#include "features/seek/SeekPopups.h"

#include <array>
#include <cmath>

#include "features/seek/SeekConstant.h"
#include "ui/AvatarStage.h"
#include "ui/Celebration.h"
#include "util/StringUtil.h"

namespace glimmora::seek {
namespace {

constexpr std::array<const char*, TOTAL_BOYFRIEND> BOYFRIENDS{"cast/chris", "cast/ryan", "cast/josh"};
constexpr Point FLOWERS{350, 300};
constexpr Point KISS{830, 140};  // On his cheek.
constexpr double KISS_SCALE = 0.45;

/// Charm and gold side by side, centred on the line's origin however long the numbers are.
class SeekRewardField final : public Clip {
public:
    using Clip::Clip;

    void setValue(int charm, int gold) {
        const double goldIconX = std::round(write("charmField", charm)) + GAP;
        child("iconGold").x = goldIconX;
        child("goldField").x = goldIconX + GOLD_WIDTH;
        x = -std::round(write("goldField", gold) / 2);
    }

private:
    static constexpr int GAP = 30;
    static constexpr int GOLD_WIDTH = 53;

    /// Gives the x at which the amount ends.
    double write(const char* fieldName, int amount) {
        Clip& field = child(fieldName);
        TextField& value = field.text("value");
        value.setText((amount > 0 ? "+" : "") + StringUtil::setNotation(amount));
        return field.x + value.textWidth();
    }
};

}  // namespace

SeekPopup::SeekPopup(const Art& art, int boyfriend, const char* mood)
    : View(art), _boy(child("boyMC").add<Clip>(BOYFRIENDS.at(boyfriend - 1))) {
    _boy.gotoAndStop(mood);
}

Tween SeekPopup::openPanel() {
    Clip& panel = child("panelMC");
    panel.setScale(0.1);
    return panel.tween(500ms, Ease::BACK_OUT).scale(1);
}

PopupIndex::PopupIndex(int boyfriend) : SeekPopup("seek/popups#index", boyfriend, "smile") {
    const int fee = SeekConstant::getFee(player().level());
    text("panelMC.titleField").setText(texts().getSeekTitle(player().name()));
    text("panelMC.textField").setText(texts().SEEK_INTRO());
    text("panelMC.buttonOK.textField").setText("-" + std::to_string(fee));

    button("panelMC.buttonOK", [this, fee] {
        if (!canAfford(PopupManager::STAMINA, fee)) return;
        player().addStamina(-fee);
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

ShowHug::ShowHug(int boyfriend) : SeekPopup("seek/hug", boyfriend, "glad") {
    child("avatarMC").add<AvatarStage>().initialize(avatar().avatarInfo(), false);
    onFrame("embrace", [this, boyfriend] {
        boy().gotoAndStop("hug");
        child("armMC").gotoAndStop(boyfriend);
    });
    onFrame("flowers", [this] {
        auto& flower = add<FlowerBlast>();
        flower.setPosition(FLOWERS);
        flower.start(1);
    });
    onEvent("complete", [this] { closed.emit(); });
}

PopupResult::PopupResult(int boyfriend, int charm, int gold, bool isWin)
    : SeekPopup("seek/popups#result", boyfriend, isWin ? "glad" : "sad") {
    child("panelMC.titleWin").visible = isWin;
    child("panelMC.titleLose").visible = !isWin;
    text("panelMC.textField").setText(isWin ? texts().SEEK_WIN() : texts().SEEK_LOSE());
    child<SeekRewardField>("panelMC.rewardMC").setValue(charm, gold);
    button("panelMC.buttonClose", [this] { closed.emit(); });
    playFX(isWin ? FXConstant::SEEK_WIN : FXConstant::SEEK_LOSE);

    openPanel().then([this, isWin] {
        if (!isWin) return;
        auto& kiss = add<KissMark>();
        kiss.setPosition(KISS);
        kiss.setScale(KISS_SCALE);
        kiss.start(1);
    });
}

}  // namespace glimmora::seek
