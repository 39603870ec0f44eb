/*
 * Draws a pack's label on its shop button and again in the popup that asks for confirmation, so
 * that both show the same offer.
 */
#include "features/guide/PopupIAP.h"

#include <array>

namespace glimmora::guide {

void PopupIAP::Label::showOn(Clip& clip) const {
    clip.text("valueField").setText(value);
    if (mode == GOLD_MAX) return;
    clip.text("titleField").setText(title);
    clip.child("iconMC").gotoAndStop(iconID);
}

PopupIAP::PopupIAP(const Label& label, Action accepted) : View("guide/confirm") {
    static constexpr std::array PANELS{"goldMC", "goldMax", "energyMC"};
    name = "confirm";
    for (const char* panel : PANELS) child(panel).visible = false;
    // PANELS has to keep the order of Mode, whose value is the index: GOLD_MAX is 1 and picks
    // goldMax.
    Clip& shown = child(PANELS.at(label.mode));
    shown.visible = true;
    label.showOn(shown);

    const auto accept = [this, accepted = std::move(accepted)] {
        remove();
        accepted();
    };
    button("buttonOK", SILENT, accept);
    button("buttonCancel", SILENT, [this] { remove(); });
}

}  // namespace glimmora::guide
