#pragma once

#include "model/RijndaelData.h"
#include "server/AdvertServer.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Throttle.h"

namespace glimmora::server {

/// What a server is started with.
struct Config {
    std::filesystem::path database;
    std::string secureKey{RijndaelData::DEFAULT_SERVER_KEY};
    std::vector<Advert> adverts;
    WallClock clock = systemTime;
    Durability durability = Durability::CRASH;
    WriteLimits limits;
};

/// The game server and the advert server on one database. It knows nothing of sockets: Listener
/// brings it requests from the network, BuiltInServer from within the game. For one thread at a time.
class Server {
public:
    /// In bytes; sound requests have a few hundred.
    static constexpr std::size_t LARGEST_REQUEST = 8192;

    /// Opens the database, making it if it is missing. Throws DatabaseError.
    explicit Server(const Config& config);

    /// Answers a POST of the form `body` from the address `client`, or from within the game when it is empty.
    /// What the answer acknowledges has been committed.
    Response answer(std::string_view path, std::string_view body, std::string_view client = {});

private:
    Response route(std::string_view path, std::string_view data, std::string_view client);

    Database _database;
    Throttle _throttle;
    GameServer _game;
    AdvertServer _adverts;
};

}  // namespace glimmora::server
