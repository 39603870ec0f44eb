#pragma once

#include <string>

#include "engine/Service.h"
#include "engine/Signal.h"

namespace glimmora {

/// The bus between the game and the platform's banner advert: the game asks, the platform's kit reports.
class IADManager final : public Service<IADManager> {
public:
    enum class Request { BOTTOM, SHOW, HIDE };

    void showBannerAdBottom() const { requested.emit(Request::BOTTOM); }
    void bannerVisibilityOn() const { requested.emit(Request::SHOW); }
    void bannerVisibilityOff() const { requested.emit(Request::HIDE); }

    Signal<Request> requested;
    Signal<> loaded;
    /// With "<code> : <text>".
    Signal<const std::string&> failed;
};

}  // namespace glimmora
