#include "shell/Overlays.h"

#include "engine/Stage.h"
#include "shell/Popups.h"

namespace glimmora {
namespace {

constexpr auto POPUP_LINGER = 300ms;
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
    // Removing the old popup also ends its pending hide.
    _popup.remove();
    _pageLoading = false;
    if (request.mode >= PopupManager::GOLDSHOP) {
        _popup = _popupLayer.add<PopupBuy>(request.mode);
    } else {
        _popup = _popupLayer.add<PopupUI>(request);
    }
    present(*_popup);
}

void Overlays::closePopup() {
    playFX(FXConstant::CLICK);
    _popup->mouseChildren = false;
    _popup->after(POPUP_LINGER, [this] {
        _popup.remove();
        updateShields();
    });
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
    _shield.visible = _popup || _pausing || !_languageLayer.children().empty();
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
