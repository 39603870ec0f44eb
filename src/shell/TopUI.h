#pragma once

#include "ui/Gauge.h"
#include "ui/View.h"

namespace glimmora {

/// The top bar: the player's values, and the buttons for pausing and for getting more.
class TopUI final : public View {
public:
    TopUI();

    void showAlertPause() { showAlert("pauseAlert"); }

    /// While true, the three shop buttons do nothing.
    bool isLock = false;
    /// While true, they only show their alert.
    std::function<bool()> refusesShops;
    Signal<> pausePressed;

private:
    void addShopButton(const char* buttonName, const char* alertName, const char* page);
    void showAlert(const char* alertName) { child(alertName).gotoAndPlay(2); }
    void update();

    Gauge& _gaugeLevel = child<Gauge>("gaugeLevel");
    Gauge& _gaugeStamina = child<Gauge>("gaugeStamina");
};

}  // namespace glimmora
