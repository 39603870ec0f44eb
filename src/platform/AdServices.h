#pragma once

#include <string>

#include "engine/Owner.h"

namespace glimmora {

/// Stands in for a phone's banner-advert and offer-wall services, which a desktop does not have.
class AdServices {
public:
    struct Settings {
        /// Report each banner as failed instead of staying silent. The game then shows its own.
        bool bannerFails = false;
        std::string publisherId;
        std::string offerWallId;
        std::string offerWallKey;
    };

    /// Listens on `IADManager`, which must be there first.
    explicit AdServices(const Settings& settings);

private:
    Owner _owner;
};

}  // namespace glimmora
