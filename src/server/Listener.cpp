#include "server/Listener.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "server/Request.h"
#include "server/Server.h"
#include "util/StringUtil.h"

namespace glimmora::server {
namespace {

constexpr unsigned IDLE_SECONDS = 15;
constexpr rlim_t MOST_CONNECTIONS = 20000;
/// Kept free for the database and the log.
constexpr rlim_t SPARE_FILES = 32;
constexpr int HIGHEST_PORT = 65535;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

[[noreturn]] void cannotListen(const std::string& address, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, reason));
}

Addresses resolve(const std::string& address) {
    const auto colon = address.rfind(':');
    const auto port = address.substr(colon + 1);
    const auto number = strictNumber(port);
    if (colon == std::string::npos || !number || *number > HIGHEST_PORT) cannotListen(address, "expected HOST:PORT");

    const std::string host(StringUtil::trim(std::string_view(address).substr(0, colon), "[]"));
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found)) {
        cannotListen(address, gai_strerror(error));
    }
    return {found, freeaddrinfo};
}

/// Raises the limit on open files as far as is allowed: a thousand idle clients would use up the usual one.
unsigned makeRoomForConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, MOST_CONNECTIONS + SPARE_FILES));
    setrlimit(RLIMIT_NOFILE, &files);
    return static_cast<unsigned>(std::min(files.rlim_cur - SPARE_FILES, MOST_CONNECTIONS));
}

MHD_Result send(MHD_Connection* connection, Response response) {
    MHD_Response* reply =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!reply) return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (response.status == Response::BAD_METHOD) MHD_add_response_header(reply, MHD_HTTP_HEADER_ALLOW, "POST");
    const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
    MHD_destroy_response(reply);
    return queued;
}

/// Called once for the headers, once for each piece of the body, and once more at its end.
MHD_Result receive(void* handler, MHD_Connection* connection, const char* path, const char* method,
                   const char* /*version*/, const char* piece, std::size_t* pieceSize, void** state) {
    auto* body = static_cast<std::string*>(*state);
    if (!body) {
        if (std::string_view(method) != MHD_HTTP_METHOD_POST) return send(connection, {Response::BAD_METHOD});
        *state = new std::string;
        return MHD_YES;
    }
    if (*pieceSize > 0) {
        // No answer can be sent halfway through a body, so the rest of an oversized one is read and dropped.
        if (body->size() <= Server::LARGEST_REQUEST) body->append(piece, *pieceSize);
        *pieceSize = 0;
        return MHD_YES;
    }
    return send(connection, (*static_cast<Listener::Handler*>(handler))(path, *body));
}

void forget(void* /*unused*/, MHD_Connection* /*connection*/, void** state, MHD_RequestTerminationCode /*why*/) {
    delete static_cast<std::string*>(*state);
}

}  // namespace

Listener::Listener(const std::string& address, Handler handler)
    : _handler(std::move(handler)), _daemon(nullptr, MHD_stop_daemon) {
    const auto resolved = resolve(address);
    const unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC |
                           (resolved->ai_family == AF_INET6 ? MHD_USE_DUAL_STACK : MHD_NO_FLAG);
    _daemon.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, receive, &_handler,         //
                                   MHD_OPTION_SOCK_ADDR, resolved->ai_addr,                //
                                   MHD_OPTION_CONNECTION_LIMIT, makeRoomForConnections(),  //
                                   MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS,            //
                                   MHD_OPTION_NOTIFY_COMPLETED, forget, nullptr,           //
                                   MHD_OPTION_END));
    if (!_daemon) cannotListen(address, std::strerror(errno));
    _url = fmt::format("http://{}:{}", address.substr(0, address.rfind(':')),
                       MHD_get_daemon_info(_daemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port);
}

}  // namespace glimmora::server
