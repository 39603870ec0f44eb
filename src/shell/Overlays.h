#pragma once

#include "ui/View.h"

namespace glimmora {

/// Everything that the root lays over a page: the two shields, the pause panel and the popups.
/// A shield stays up for as long as any reason for it holds.
class Overlays final : public View {
public:
    Overlays();

    /// The root is waiting for a server.
    void setWaiting(bool waiting);
    /// The page is waiting for a server.
    void setPageLoading(bool loading);
    void openPause();

    bool isPauseOpen() const { return _pausing; }
    /// From a request until shortly after its answer.
    bool isPopupOpen() const { return _message || _offer; }

    Signal<> pauseChanged;
    Signal<> languageClosed;

private:
    void openPopup(const PopupManager::Request& request);
    void closePopup();
    void openLanguage();
    void present(DisplayObject& popup);
    void updateShields();

    DisplayObject& _shieldNetwork = add();
    DisplayObject& _shield = add<Clip>("kit/widgets#shield");
    DisplayObject& _pauseLayer = add();
    DisplayObject& _languageLayer = add();
    DisplayObject& _popupLayer = add();
    /// A request refills the popup of its kind; the other stays, so that both may show, the newer on top.
    Ref<> _message;
    Ref<> _offer;
    bool _waiting = false;
    bool _pageLoading = false;
    bool _pausing = false;
};

}  // namespace glimmora
