#pragma once

#include <string>

#include "net/ADConstant.h"

namespace glimmora {

/// What the start-up hands to the game root.
struct InitSetter {
    static constexpr auto SPLASH_IMAGE = "splash.png";
    /// When this file is in the storage folder, the expansion package has been unpacked.
    static constexpr auto TEST_RESOURCE = "image/story/picture_1.jpg";

    int market = ADConstant::MARKET_APPLE;
    /// With the version, it names the expansion package.
    std::string appName = "games.glimmora.friends";
    std::string appVer = "1000006";
    /// The store puts the expansion package under this folder.
    std::string userFolder;
    /// The game's private storage.
    std::string dataFolder;
};

}  // namespace glimmora
