/*
 * Answers each bottom-banner request with a failure when `bannerFails` is set; otherwise it
 * connects nothing and leaves them unanswered.
 */
#include "platform/AdServices.h"

#include "engine/Log.h"
#include "util/IADManager.h"

namespace glimmora {

AdServices::AdServices(const Settings& settings) {
    if (!(settings.publisherId + settings.offerWallId + settings.offerWallKey).empty()) {
        logging::info("the advert ids are not used: this platform has no banner or offer-wall service");
    }
    if (!settings.bannerFails) return;
    IADManager::getInstance().requested.connect(_owner, [this](IADManager::Request request) {
        if (request != IADManager::Request::BOTTOM) return;
        // Scheduled rather than emitted here, so that `failed` does not fire inside `requested`.
        _owner.after(0ms, [] { IADManager::getInstance().failed.emit("0 : onFailedReceivedAd"); });
    });
}

}  // namespace glimmora
