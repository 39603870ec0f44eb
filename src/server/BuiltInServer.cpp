#include "server/BuiltInServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Package.h"
#include "server/Server.h"

namespace glimmora::server {
namespace {

/// Broken adverts are no reason to keep a player from registering.
std::vector<Advert> defaultAdverts() {
    try {
        return loadAdverts(Package::getInstance().path(DEFAULT_ADVERTS));
    } catch (const std::runtime_error& error) {
        logging::error(error.what());
        return {};
    }
}

/// Moves a database out of the way under a name that no earlier one has.
void setAside(const std::string& file) {
    int number = 1;
    while (std::filesystem::exists(fmt::format("{}.damaged{}", file, number))) ++number;
    const auto aside = fmt::format("{}.damaged{}", file, number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    }
    logging::error("the built-in server's database is damaged and was moved to " + aside);
}

/// Makes the database the player's alone, as her save files are, also when an earlier version made it for all to
/// read. SQLite gives the journals that it makes beside it the same permissions.
void keepPrivate(const std::string& file) {
    constexpr mode_t OWNER_ONLY = 0600;
    if (const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, OWNER_ONLY); made >= 0) close(made);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::exists(file + suffix, ignored))
            std::filesystem::permissions(
                file + suffix, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    }
}

}  // namespace

BuiltInServer::BuiltInServer(std::string dataFolder, std::string secureKey, WallClock clock)
    : _dataFolder(std::move(dataFolder)), _secureKey(std::move(secureKey)), _clock(std::move(clock)) {
    Http::getInstance().mount(ORIGIN, std::bind_front(&BuiltInServer::answer, this));
}

BuiltInServer::~BuiltInServer() {
    if (Http::exists()) Http::getInstance().unmount(ORIGIN);
}

Result<std::string> BuiltInServer::answer(const std::string& path, const std::string& body) {
    try {
        if (!_server) open();
    } catch (const std::runtime_error& error) {
        logging::error(std::string("the built-in server cannot start: ") + error.what());
        return Http::statusFailure(Response::BROKEN);
    }
    auto response = _server->answer(path, body);
    if (response.status != Response::OK) return Http::statusFailure(response.status);
    return std::move(response.body);
}

void BuiltInServer::open() {
    std::filesystem::create_directories(_dataFolder);
    // The save files survive a power cut, so the member that they name has to as well.
    const Config config{_dataFolder + '/' + FILE_NAME, _secureKey, defaultAdverts(), _clock, Durability::POWER_LOSS};
    try {
        keepPrivate(config.database);
        _server = std::make_unique<Server>(config);
    } catch (const DamagedDatabase&) {
        // With no server nobody could ever start a new game.
        setAside(config.database);
        keepPrivate(config.database);
        _server = std::make_unique<Server>(config);
    }
}

}  // namespace glimmora::server
