/*
 * Takes a request's path and form body, picks out the one data field and passes it to the game
 * server or the advert server by path. Both share one database and one throttle, so their writes
 * are counted together in one table.
 */
#include "server/Server.h"

#include "engine/Log.h"
#include "engine/Url.h"
#include "model/LinkConstant.h"
#include "net/CloudDataConstant.h"
#include "server/Schema.h"

namespace glimmora::server {

// Members are built in the order of their declaration, not of this list. The schema is prepared
// while the arguments of _game are evaluated, thus after the database is open and before either
// server is built.
Server::Server(const Config& config)
    : _database(config.database, config.durability),
      _throttle(config.limits),
      _game(_database, _throttle, config.secureKey, config.clock, prepareSchema(_database, config.clock())),
      _adverts(_database, _throttle, config.adverts, config.clock) {}

Response Server::answer(std::string_view path, std::string_view body, std::string_view client) {
    if (body.size() > LARGEST_REQUEST) return {Response::TOO_LARGE};
    try {
        // A body without the field is passed on as empty data.
        return route(path, formValue(body, CloudDataConstant::FORM_FIELD).value_or(""), client);
    } catch (const std::exception& error) {
        logging::error(std::string("a request failed: ") + error.what());
        return {Response::BROKEN};
    }
}

Response Server::route(std::string_view path, std::string_view data, std::string_view client) {
    constexpr std::string_view GAME_ROOT = CloudDataConstant::PASS;
    if (path.starts_with(GAME_ROOT)) return _game.answer(path.substr(GAME_ROOT.size()), data, client);
    if (path == LinkConstant::SERVER_AD) return _adverts.list(data);
    if (path == LinkConstant::SERVER_AD_CLICK) return _adverts.claim(data, client);
    return {Response::NOT_FOUND};
}

}  // namespace glimmora::server
