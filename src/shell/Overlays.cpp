#include "shell/Overlays.h"

#include "engine/Stage.h"
#include "shell/Popups.h"

namespace glimmora {
namespace {

constexpr auto POPUP_LINGER = 300ms;
/// A popup that a newer one of the other kind covers.
constexpr double BEHIND = -0.3;
/// Most answers come within a frame or two, and a shield shown that briefly is only a dark flash.
constexpr auto NETWORK_GRACE = 250ms;
constexpr auto NETWORK_FADE = 150ms;

}  // namespace

Overlays::Overlays() {
    _shield.name = "shield";
    _shieldNetwork.name = "shieldNetwork";
    for (auto* layer : {&_languageLayer, &_popupLayer}) layer->setPosition(Stage::AREA.centre());

    popups().opened.connect(*this, [this](const auto& request) { openPopup(request); });
    popups().answered.connect(*this, [this] { closePopup(); });
    popups().languageRequested.connect(*this, [this] { openLanguage(); });
    updateShields();
}

void Overlays::setWaiting(bool waiting) {
    _waiting = waiting;
    updateShields();
}

void Overlays::setPageLoading(bool loading) {
    _pageLoading = loading;
    updateShields();
}

void Overlays::openPause() {
    const auto setPausing = [this](bool pausing) {
        _pausing = pausing;
        updateShields();
        pauseChanged.emit();
    };
    _pauseLayer.removeChildren();
    _pauseLayer.add<PausePanel>([setPausing] { setPausing(false); });
    setPausing(true);
}

void Overlays::openPopup(const PopupManager::Request& request) {
    const bool offer = PopupManager::panelOf(request.mode) == PopupManager::Panel::OFFER;
    Ref<>& popup = offer ? _offer : _message;
    // Removing the old popup also ends its pending hide.
    popup.remove();
    // The other kind stays, in the shade of the newer.
    if (const Ref<>& other = offer ? _message : _offer) other->brightness = BEHIND;
    _pageLoading = false;
    if (request.mode >= PopupManager::GOLDSHOP) {
        popup = _popupLayer.add<PopupBuy>(request.mode);
    } else {
        popup = _popupLayer.add<PopupUI>(request);
    }
    present(*popup);
}

void Overlays::closePopup() {
    playFX(FXConstant::CLICK);
    for (Ref<>* popup : {&_message, &_offer}) {
        if (!*popup) continue;
        (*popup)->mouseChildren = false;
        // The hide belongs to the popup, so that a new one in its place is not hidden with it.
        (*popup)->after(POPUP_LINGER, [this, popup] {
            popup->remove();
            updateShields();
        });
    }
}

void Overlays::openLanguage() {
    _languageLayer.removeChildren();
    present(_languageLayer.add<PopupLanguage>([this] {
        _languageLayer.removeChildren();
        updateShields();
        languageClosed.emit();
    }));
}

void Overlays::present(DisplayObject& popup) {
    playFX(FXConstant::POPUP);
    popIn(popup, Ease::BACK_OUT);
    updateShields();
}

void Overlays::updateShields() {
    _shield.visible = isPopupOpen() || _pausing || !_languageLayer.children().empty();
    // Made anew each time, so that its words are in the current language.
    if (!_waiting && !_pageLoading) {
        _shieldNetwork.removeChildren();
    } else if (_shieldNetwork.children().empty()) {
        DisplayObject& cover = _shieldNetwork.add();
        cover.add<Clip>("kit/widgets#shield");
        cover.add<Clip>("shell/network").setPosition(Stage::AREA.centre());
        cover.alpha = 0;
        cover.tween(NETWORK_FADE, Ease::LINEAR).alpha(1).delay(NETWORK_GRACE);
    }
}

}  // namespace glimmora
