#pragma once

#include <memory>
#include <string>

#include "engine/Result.h"
#include "server/Calendar.h"

namespace glimmora::server {

class Server;

/// The server inside the game, for players who have named no other. For as long as it lives it answers
/// the requests that Http gets for ORIGIN. It opens no port, and no file before the first request.
class BuiltInServer {
public:
    /// The reserved domain can never be a real host.
    static constexpr const char* ORIGIN = "http://built-in.invalid";
    static constexpr const char* FILE_NAME = "server.db";

    /// Needs Http, and Package for the default adverts.
    BuiltInServer(std::string dataFolder, std::string secureKey, WallClock clock = systemTime);
    ~BuiltInServer();

private:
    Result<std::string> answer(const std::string& path, const std::string& body);
    void open();

    std::string _dataFolder;
    std::string _secureKey;
    WallClock _clock;
    std::unique_ptr<Server> _server;
};

}  // namespace glimmora::server
