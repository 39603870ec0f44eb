/*
 * Switches between the parts of a chat bubble by hiding them all and showing the one asked for.
 * Amounts appear as labels that rise and fade.
 */
#include "features/party/Preview.h"

#include "ui/Entrances.h"
#include "util/StringUtil.h"

namespace glimmora::party {
namespace {

constexpr int BAR_WIDTH = 97;
constexpr int LABEL_RISE = 20;

}  // namespace

Preview::Preview() : Clip("party/chat#bubble") {
    hide();
}

void Preview::loading(Duration time, int fee) {
    Clip& bar = showOnly("loaderMC").child("barMC");
    // Starts one full width to the left and slides to 0, which fills the bar.
    bar.x = -BAR_WIDTH;
    bar.tween(time, Ease::LINEAR).x(0);
    // Must follow `showOnly`, which would hide this label again.
    raise(child("staminaMC"), "-", fee);
}

void Preview::showImage(int topic) {
    Clip& image = showOnly("imageMC");
    // Topics count from 0 and frames from 1.
    image.gotoAndStop(topic + 1);
    growIn(image, 300ms, Ease::BACK_OUT);
}

void Preview::showCharm(int charm) {
    raise(showOnly("charmMC"), "+", charm);
}

void Preview::showGold(int gold) {
    raise(showOnly("goldMC"), "+", gold);
}

void Preview::hide() {
    for (const auto& part : children()) part->visible = false;
}

Clip& Preview::showOnly(const char* part) {
    hide();
    Clip& shown = child(part);
    shown.visible = true;
    return shown;
}

void Preview::raise(Clip& label, const char* sign, int amount) {
    label.text("textField").setText(sign + StringUtil::setNotation(amount));
    label.visible = true;
    // An earlier run left the label 20 higher and transparent.
    label.y = 0;
    label.alpha = 1;
    label.tween(500ms, Ease::SINE_OUT).y(-LABEL_RISE).alpha(0).delay(500ms);
}

}  // namespace glimmora::party
