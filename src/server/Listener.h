#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Response.h"

struct MHD_Daemon;

namespace glimmora::server {

/// Serves HTTP POSTs for as long as it lives. One thread of its own watches every connection and
/// calls the handler only for a complete request, so a slow client holds up nobody.
class Listener {
public:
    using Handler = std::function<Response(std::string_view path, std::string_view body)>;

    /// `address` is HOST:PORT, an IPv6 host in brackets; port 0 takes a free one.
    /// Throws `std::runtime_error` when it cannot listen there.
    Listener(const std::string& address, Handler handler);

    /// "http://HOST:PORT", with the port really taken.
    const std::string& url() const { return _url; }

private:
    Handler _handler;
    std::string _url;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> _daemon;
};

}  // namespace glimmora::server
