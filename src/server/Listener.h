#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/Response.h"

struct MHD_Daemon;

namespace glimmora::server {

/// How a Listener treats its clients.
struct ListenerSettings {
    /// A request has to arrive whole within this time from the moment that it could start: the connection,
    /// or the answer before it on the same connection. A connection that misses it is closed.
    std::chrono::milliseconds deadline = std::chrono::seconds(5);
    /// Further connections from an address that has so many open are closed at once; 0 is no limit.
    unsigned connectionsPerAddress = 32;
    /// Connections from all addresses together; 0 is as many as the system lets it have, up to 20,000.
    unsigned connections = 0;
    /// Numeric addresses of reverse proxies in front. They have no limit of connections, and each request of
    /// theirs counts for the address that they add last to its X-Forwarded-For header.
    std::vector<std::string> proxies;
};

/// Serves HTTP POSTs for as long as it lives. One thread of its own watches every connection and
/// calls the handler only for a complete request, so a slow client holds up nobody.
class Listener {
public:
    /// `client` is the address that the request came from, an IPv6 one cut to its network (/64).
    using Handler = std::function<Response(std::string_view path, std::string_view body, std::string_view client)>;

    /// Takes the address at once and serves nothing until `serve`; clients that come meanwhile wait. A program can
    /// so find its port taken before it opens anything else.
    /// `address` is HOST:PORT, an IPv6 host in brackets; port 0 takes a free one.
    /// Throws `std::runtime_error` when it cannot listen there, or a proxy is no address.
    Listener(const std::string& address, const ListenerSettings& settings = {});
    /// Takes the address and serves at once.
    Listener(const std::string& address, Handler handler, const ListenerSettings& settings = {});
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Begins to call the handler; once only.
    void serve(Handler handler);

    /// "http://HOST:PORT", with the port really taken.
    const std::string& url() const { return _url; }

    /// What its thread keeps of the connections.
    class Watch;

private:
    std::string _url;
    /// Until `serve` hands it to the library.
    int _socket = -1;
    bool _dualStack = false;
    std::unique_ptr<Watch> _watch;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> _daemon;
};

}  // namespace glimmora::server
