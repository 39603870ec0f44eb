#pragma once

#include <map>
#include <optional>

#include "Junk.h"
#include "server/Listener.h"
#include "server/Server.h"

namespace glimmora::monkey {

/// A web server on loopback that answers a GET for any of its `PICTURES` with its hostile file.
class PictureServer {
public:
    struct Picture {
        const char* name;
        std::string bytes;
    };
    /// Far more pixels than anything shows, headers that claim more than their files hold, and a file larger
    /// than any reply is allowed to be.
    static const std::vector<Picture>& pictures();

    PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;
    ~PictureServer();

    std::string url(const Picture& picture) const;

private:
    MHD_Daemon* _daemon;
};

/// A real server on loopback that spoils most of its answers. It mostly does so beneath the cipher, so
/// that the damage gets past the client's first glance and reaches the screens.
class GarbageServer {
public:
    GarbageServer(const std::string& database, server::WallClock clock, std::uint64_t seed);

    const std::string& url() const { return _listener.url(); }

private:
    server::Response answer(std::string_view path, std::string_view body, std::string_view client);
    /// Now and then, a list far longer than any page shows, or adverts with outsized pictures.
    std::optional<server::Response> outsized(std::string_view path, const server::Response& honest, Dice& dice) const;

    server::Server _honest;
    std::uint64_t _seed;
    /// By path, so that requests which overtake each other are still spoiled alike on every run.
    std::map<std::string, Dice> _dice;
    PictureServer _pictures;
    server::Listener _listener;
};

}  // namespace glimmora::monkey
