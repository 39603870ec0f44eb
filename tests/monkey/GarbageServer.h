#pragma once

#include <map>

#include "Junk.h"
#include "server/Listener.h"
#include "server/Server.h"

namespace glimmora::monkey {

/// A real server on loopback that spoils most of its answers. It mostly does so beneath the cipher, so
/// that the damage gets past the client's first glance and reaches the screens.
class GarbageServer {
public:
    GarbageServer(const std::string& database, server::WallClock clock, std::uint64_t seed);

    const std::string& url() const { return _listener.url(); }

private:
    server::Response answer(std::string_view path, std::string_view body, std::string_view client);

    server::Server _honest;
    std::uint64_t _seed;
    /// By path, so that requests which overtake each other are still spoiled alike on every run.
    std::map<std::string, Dice> _dice;
    server::Listener _listener;
};

}  // namespace glimmora::monkey
