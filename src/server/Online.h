#pragma once

#include "engine/Http.h"
#include "net/ADClient.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "net/CloudProxy.h"
#include "server/BuiltInServer.h"

namespace glimmora {

/// All that a running game needs to be online, apart from Http, which must be there first: the online
/// record, the clients of the two servers, and the built-in server for whichever of them has no address.
class Online {
public:
    struct Settings {
        /// Where the built-in server keeps its database.
        std::string dataFolder;
        std::string serverKey;
        /// Web addresses, or "" for the built-in server.
        std::string gameServer;
        std::string advertServer;
        int market = ADConstant::MARKET_APPLE;
        /// The built-in server's calendar.
        server::WallClock clock = server::systemTime;
    };

    explicit Online(const Settings& settings)
        : _builtIn(settings.dataFolder, settings.serverKey, settings.clock),
          _cloud(orBuiltIn(settings.gameServer), settings.serverKey),
          _adverts(orBuiltIn(settings.advertServer), settings.market) {}

private:
    static std::string orBuiltIn(const std::string& url) { return url.empty() ? server::BuiltInServer::ORIGIN : url; }

    server::BuiltInServer _builtIn;
    CloudInfo _info;
    CloudProxy _proxy;
    CloudClient _cloud;
    ADClient _adverts;
};

}  // namespace glimmora
