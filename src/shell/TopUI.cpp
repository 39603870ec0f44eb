/*
 * Keeps the top bar in step with the player and routes its buttons. The constructor subscribes to
 * the player's signals and also fills the bar at once. A shop button tests the lock, then the
 * refusal, and only then changes the page.
 */
#include "shell/TopUI.h"

#include "model/LevelTable.h"
#include "util/StringUtil.h"

namespace glimmora {

TopUI::TopUI() : View("shell/top_bar") {
    name = "topUI";
    button("buttonPause", SILENT, [this] { pausePressed.emit(); });
    addShopButton("buttonGold", "goldAlert", Constant::GUIDE_GOLDSHOP);
    addShopButton("buttonBill", "billAlert", Constant::BIZ);
    addShopButton("buttonEnergy", "energyAlert", Constant::GUIDE_ENERGY);

    player().created.connect(*this, [this] { update(); });
    player().changed.connect(*this, [this] { update(); });
    update();
}

void TopUI::addShopButton(const char* buttonName, const char* alertName, const char* page) {
    const auto pressed = [this, alertName, page] {
        if (isLock) return;
        // `refusesShops` must be set before a press gets here, since calling an empty
        // `std::function` throws.
        if (refusesShops()) return showAlert(alertName);
        changePage(page);
    };
    button(buttonName, SILENT, pressed);
}

void TopUI::update() {
    using StringUtil::setNotation;
    text("dayField").setText(std::to_string(player().day()));
    text("levelField").setText("LV " + std::to_string(player().level()));
    text("goldField").setText(setNotation(player().gold()));
    text("billField").setText(setNotation(player().bill()));
    text("staminaField").setText(setNotation(player().stamina()) + "/" + setNotation(player().totalMaxStamina()));
    _gaugeLevel.setFactor(LevelTable::getGaugeFactor(player().totalCharm()));
    // With integer values, the cast keeps the fraction: 30 of 120 gives 0.25 and not 0.
    _gaugeStamina.setFactor(static_cast<double>(player().stamina()) / player().totalMaxStamina());
}

}  // namespace glimmora
