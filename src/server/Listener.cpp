#include "server/Listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/Log.h"
#include "server/Request.h"
#include "server/RequestHead.h"
#include "server/Server.h"
#include "util/StringUtil.h"

namespace glimmora::server {
namespace {

/// For a client that has sent its request but does not take the answer.
constexpr unsigned IDLE_SECONDS = 15;
constexpr rlim_t MOST_CONNECTIONS = 20000;
/// Kept free for the database and the log.
constexpr rlim_t SPARE_FILES = 32;
constexpr int HIGHEST_PORT = 65535;
/// Of an IPv6 address, the part that names the network; whoever has one address has all the others in it.
constexpr std::size_t NETWORK_BYTES = 8;
constexpr const char* FORWARDED_FOR = "X-Forwarded-For";

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;
using Clock = std::chrono::steady_clock;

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

/// A socket that listens at the address, not yet served.
int takeAddress(const std::string& address, const addrinfo& where) {
    const int socket = ::socket(where.ai_family, where.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, where.ai_protocol);
    if (socket < 0) cannotListen(address, std::strerror(errno));
    const int on = 1, off = 0;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // An IPv6 address takes IPv4 clients too.
    if (where.ai_family == AF_INET6) setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    if (bind(socket, where.ai_addr, where.ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
        const int error = errno;
        close(socket);
        cannotListen(address, std::strerror(error));
    }
    return socket;
}

int portOf(int socket) {
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port
                                             : reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
}

/// Raises the limit on open files as far as is allowed: a thousand idle clients would use up the usual one.
unsigned makeRoomForConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, MOST_CONNECTIONS + SPARE_FILES));
    setrlimit(RLIMIT_NOFILE, &files);
    return static_cast<unsigned>(std::min(files.rlim_cur - SPARE_FILES, MOST_CONNECTIONS));
}

/// An address as text: IPv4 (also when mapped into IPv6), or IPv6 whole or as its network (/64), which is
/// what the limits count, since whoever has one address in it has them all.
std::string textOf(const sockaddr* address, bool whole) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
        return text;
    }
    if (address->sa_family != AF_INET6) return "?";
    in6_addr ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&ip)) {
        inet_ntop(AF_INET, &ip.s6_addr[12], text, sizeof text);
        return text;
    }
    if (whole) return inet_ntop(AF_INET6, &ip, text, sizeof text);
    std::fill(std::begin(ip.s6_addr) + NETWORK_BYTES, std::end(ip.s6_addr), 0);
    inet_ntop(AF_INET6, &ip, text, sizeof text);
    return std::string(text) + "/64";
}

std::string clientOf(const sockaddr* address) {
    return textOf(address, false);
}

/// A numeric IPv4 or IPv6 address, the latter perhaps in brackets.
std::optional<sockaddr_storage> parseAddress(std::string_view text) {
    const std::string plain(StringUtil::trim(StringUtil::trim(text, " \t"), "[]"));
    sockaddr_storage address{};
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (inet_pton(AF_INET, plain.c_str(), &ipv4->sin_addr) == 1) {
        ipv4->sin_family = AF_INET;
    } else if (inet_pton(AF_INET6, plain.c_str(), &ipv6->sin6_addr) == 1) {
        ipv6->sin6_family = AF_INET6;
    } else {
        return std::nullopt;
    }
    return address;
}

const sockaddr* generic(const sockaddr_storage& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

MHD_Result keepLast(void* last, MHD_ValueKind /*kind*/, const char* key, const char* value) {
    if (strcasecmp(key, FORWARDED_FOR) == 0) *static_cast<std::string_view*>(last) = value;
    return MHD_YES;
}

/// One address of X-Forwarded-For: plain, or with a port, an IPv6 one then in brackets.
std::optional<sockaddr_storage> parseForwarded(std::string_view entry) {
    if (entry.starts_with('[')) {
        const auto close = entry.find(']');
        const auto port = close == std::string_view::npos ? "" : entry.substr(close + 1);
        if (!port.empty() && !(port.starts_with(':') && strictNumber(port.substr(1)))) return std::nullopt;
        return close == std::string_view::npos ? std::nullopt : parseAddress(entry.substr(0, close + 1));
    }
    // An IPv4 address with a port has one colon; an IPv6 one without brackets has several.
    const auto colon = entry.find(':');
    if (colon != std::string_view::npos && colon == entry.rfind(':')) {
        if (!strictNumber(entry.substr(colon + 1))) return std::nullopt;
        const auto address = parseAddress(entry.substr(0, colon));
        return address && address->ss_family == AF_INET ? address : std::nullopt;
    }
    return parseAddress(entry);
}

/// The client for which a proxy asks: the address that it put at the end of the list, passing over blanks and
/// empty entries. Nothing when there is none that can be read.
std::optional<std::string> forwardedFor(MHD_Connection* connection, std::string_view& list) {
    MHD_get_connection_values(connection, MHD_HEADER_KIND, keepLast, &list);
    for (std::string_view rest = list; !rest.empty();) {
        const auto comma = rest.rfind(',');
        const auto entry = StringUtil::trim(comma == std::string_view::npos ? rest : rest.substr(comma + 1), " \t");
        rest.remove_suffix(rest.size() - (comma == std::string_view::npos ? 0 : comma));
        if (entry.empty()) continue;
        const auto address = parseForwarded(entry);
        return address ? std::optional(clientOf(generic(*address))) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

/// Keeps count of the connections of each address, and closes those whose request is late.
class Listener::Watch {
public:
    struct Connection {
        MHD_Connection* handle;
        int socket;
        std::string client;
        /// A proxy in front, whose requests come for others.
        bool proxy;
        Clock::time_point due;
        /// Between the end of a request and the end of its answer, when the deadline does not run.
        bool answering = false;
        bool cut = false;
        /// Of the request on its way in.
        Target target;
        /// Its place among the heads that are coming, while its head is.
        std::optional<std::list<Connection*>::iterator> coming;
    };

    /// Statuses that the library gives to a Content-Length that it cannot read, where it sends its answer's head
    /// twice. Known by the words that it logs just before.
    static std::optional<Response::Status> refusedLength(const char* message) {
        if (std::strstr(message, "Content-Length") == nullptr) return std::nullopt;
        if (std::strstr(message, "Failed to parse") != nullptr) return Response::BAD_REQUEST;
        if (std::strstr(message, "Too large value") != nullptr) return Response::TOO_LARGE;
        return std::nullopt;
    }

    explicit Watch(ListenerSettings settings) : _limits(std::move(settings)) {
        for (const auto& proxy : _limits.proxies) {
            const auto address = parseAddress(proxy);
            if (!address) throw std::runtime_error("not a numeric address: " + proxy);
            _proxies.insert(textOf(generic(*address), true));
        }
    }

    const ListenerSettings& settings() const { return _limits; }

    bool isProxy(const sockaddr* address) const { return _proxies.contains(textOf(address, true)); }

    /// Called before a connection is taken, with the address that it comes from.
    bool admits(const sockaddr* address) {
        if (isProxy(address)) return true;
        const std::lock_guard lock(_mutex);
        const auto found = _perClient.find(clientOf(address));
        return _limits.connectionsPerAddress == 0 || found == _perClient.end() ||
               found->second < _limits.connectionsPerAddress;
    }

    Connection* opened(MHD_Connection* connection) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const auto* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        auto* opened = new Connection{connection, info->connect_fd, clientOf(address->client_addr),
                                      isProxy(address->client_addr), Clock::now() + _limits.deadline};
        const std::lock_guard lock(_mutex);
        ++_perClient[opened->client];
        _connections.insert(opened);
        wakeFor(opened->due);
        return opened;
    }

    void closed(Connection* connection) {
        headCame(*connection);
        {
            const std::lock_guard lock(_mutex);
            _connections.erase(connection);
            if (--_perClient[connection->client] == 0) _perClient.erase(connection->client);
        }
        delete connection;
    }

    /// A request line has come; its head is on its way. Only the listener's thread calls this and the next two.
    void headComing(Connection& connection) {
        headCame(connection);
        connection.coming = _headsComing.insert(_headsComing.begin(), &connection);
    }
    /// The library has read the head and hands it over.
    void headCame(Connection& connection) {
        if (connection.coming) _headsComing.erase(*std::exchange(connection.coming, std::nullopt));
    }

    /// The library refuses the head that it has just read, before it hands it over: the one connection whose head
    /// has come whole but was not handed over is given the answer here, and closed before the library's own follows.
    void refuseHead(Response::Status status) {
        // Mostly the head came with its request line, which was the last to come.
        const auto refused = std::ranges::find_if(_headsComing, [](const Connection* connection) {
            return MHD_get_connection_info(connection->handle, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE) != nullptr;
        });
        if (refused == _headsComing.end()) return;
        Connection& connection = **refused;
        headCame(connection);
        const auto answer = rawAnswer(status);
        ::send(connection.socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        shutdown(connection.socket, SHUT_WR);
        const std::lock_guard lock(_mutex);
        connection.cut = true;
    }

    /// The request is whole; the answer is on its way.
    void answering(Connection& connection) {
        const std::lock_guard lock(_mutex);
        connection.answering = true;
    }

    /// The answer has gone, and the connection may bring the next request.
    void answered(Connection& connection) {
        const std::lock_guard lock(_mutex);
        connection.answering = false;
        connection.due = Clock::now() + _limits.deadline;
        wakeFor(connection.due);
    }

    /// The client for which a proxy's request comes, or nothing when it cannot be read. The first such request is
    /// logged: it is a proxy's settings that are wrong.
    std::optional<std::string> forwardedClient(MHD_Connection* connection, const Connection& from) {
        std::string_view list;
        auto client = forwardedFor(connection, list);
        if (!client && !_toldOfUnreadable.exchange(true)) {
            logging::warn(
                fmt::format("the proxy at {} forwarded a request for \"{}\", which names no address: such "
                            "requests are refused",
                            from.client, list.substr(0, MOST_LOGGED)));
        }
        return client;
    }

    /// Set before the library starts, and then never again.
    Handler handler;

private:
    static constexpr std::size_t MOST_LOGGED = 100;

    /// An answer without a body, head and all, that closes its connection.
    static std::string rawAnswer(Response::Status status) {
        const char* reason = status == Response::TOO_LARGE ? "Content Too Large" : "Bad Request";
        char date[40] = "";
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", gmtime_r(&now, &utc));
        return fmt::format(
            "HTTP/1.1 {} {}\r\nDate: {}\r\nConnection: close\r\nContent-Type: text/plain; charset=utf-8\r\n"
            "Content-Length: 0\r\n\r\n",
            static_cast<int>(status), reason, date);
    }

    void wakeFor(Clock::time_point due) {
        if (due >= _nextSweep) return;
        _nextSweep = due;
        _wake.notify_one();
    }

    /// Cuts the connections that are late: the listener's thread then finds them ended and lets them go.
    /// They stay open until it has, so no descriptor here can belong to another.
    void sweep(const std::stop_token& stop) {
        // Often enough that no request gets much more than its time, seldom enough that a crowd costs nothing.
        const auto step = std::clamp<Clock::duration>(_limits.deadline / 10, std::chrono::milliseconds(20),
                                                      std::chrono::milliseconds(500));
        std::unique_lock lock(_mutex);
        while (!stop.stop_requested()) {
            const auto now = Clock::now();
            _nextSweep = Clock::time_point::max();
            for (Connection* connection : _connections) {
                if (connection->answering || connection->cut) continue;
                if (connection->due <= now) {
                    shutdown(connection->socket, SHUT_RDWR);
                    connection->cut = true;
                } else {
                    _nextSweep = std::min(_nextSweep, std::max(connection->due, now + step));
                }
            }
            if (_nextSweep == Clock::time_point::max()) {
                _wake.wait(lock, stop, [this] { return _nextSweep != Clock::time_point::max(); });
            } else {
                const auto until = _nextSweep;
                _wake.wait_until(lock, stop, until, [this, until] { return _nextSweep < until; });
            }
        }
    }

    const ListenerSettings _limits;
    std::unordered_set<std::string> _proxies;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::unordered_set<Connection*> _connections;
    std::unordered_map<std::string, unsigned> _perClient;
    Clock::time_point _nextSweep = Clock::time_point::max();
    std::atomic<bool> _toldOfUnreadable = false;
    /// Connections whose request line has come but whose head the library has not yet handed over, the latest first.
    std::list<Connection*> _headsComing;
    // Last, so that it ends first.
    std::jthread _sweeper{[this](const std::stop_token& stop) { sweep(stop); }};
};

namespace {

using Watch = Listener::Watch;

Watch::Connection& connectionOf(MHD_Connection* connection) {
    return *static_cast<Watch::Connection*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

/// Sends the answer; one that refuses what the request was closes the connection after it, since the rest of what
/// came may not be what the client meant.
MHD_Result send(MHD_Connection* connection, Response response, bool close = false) {
    MHD_Response* reply =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!reply) return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (response.status == Response::BAD_METHOD) MHD_add_response_header(reply, MHD_HTTP_HEADER_ALLOW, "POST");
    if (close) MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
    MHD_destroy_response(reply);
    return queued;
}

/// A request on its way in.
struct Incoming {
    std::string client;
    std::string body;
};

/// Called once for the headers, once for each piece of the body, and once more at its end.
MHD_Result receive(void* watch, MHD_Connection* connection, const char* path, const char* method, const char* version,
                   const char* piece, std::size_t* pieceSize, void** state) {
    auto* incoming = static_cast<Incoming*>(*state);
    Watch::Connection& from = connectionOf(connection);
    if (!incoming) {
        static_cast<Watch*>(watch)->headCame(from);
        if (const auto unclear = unclearHead(connection, method, from.target, version)) {
            static_cast<Watch*>(watch)->answering(from);
            return send(connection, {*unclear}, true);
        }
        if (std::string_view(method) != MHD_HTTP_METHOD_POST) {
            static_cast<Watch*>(watch)->answering(from);
            return send(connection, {Response::BAD_METHOD}, true);
        }
        // Anybody can send the header, so only a proxy's is believed.
        auto client = from.proxy ? static_cast<Watch*>(watch)->forwardedClient(connection, from) : from.client;
        if (!client) {
            static_cast<Watch*>(watch)->answering(from);
            return send(connection, {Response::BAD_REQUEST}, true);
        }
        *state = new Incoming{std::move(*client)};
        return MHD_YES;
    }
    if (*pieceSize > 0) {
        // No answer can be sent halfway through a body, so the rest of an oversized one is read and dropped.
        if (incoming->body.size() <= Server::LARGEST_REQUEST) incoming->body.append(piece, *pieceSize);
        *pieceSize = 0;
        return MHD_YES;
    }
    static_cast<Watch*>(watch)->answering(from);
    // A body too long to keep was one that the client should not have sent, chunked, so what follows it may not be
    // what the client meant either.
    const bool tooLarge = incoming->body.size() > Server::LARGEST_REQUEST;
    return send(connection, static_cast<Watch*>(watch)->handler(path, incoming->body, incoming->client), tooLarge);
}

void forget(void* watch, MHD_Connection* connection, void** state, MHD_RequestTerminationCode /*why*/) {
    delete static_cast<Incoming*>(*state);
    *state = nullptr;
    static_cast<Watch*>(watch)->answered(connectionOf(connection));
}

void notice(void* watch, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode what) {
    if (what == MHD_CONNECTION_NOTIFY_STARTED) {
        *context = static_cast<Watch*>(watch)->opened(connection);
    } else {
        static_cast<Watch*>(watch)->closed(static_cast<Watch::Connection*>(*context));
    }
}

/// Called as soon as a request line has come, before the library decodes anything in it.
void* logTarget(void* watch, const char* target, MHD_Connection* connection) {
    Watch::Connection& from = connectionOf(connection);
    from.target = targetOf(target);
    static_cast<Watch*>(watch)->headComing(from);
    return nullptr;
}

/// The library's own complaints. It says nothing that an operator needs, but one of them comes just before an
/// answer that it would spoil.
void hear(void* watch, const char* message, va_list /*arguments*/) {
    if (const auto status = Watch::refusedLength(message)) static_cast<Watch*>(watch)->refuseHead(*status);
}

MHD_Result admit(void* watch, const sockaddr* address, socklen_t /*size*/) {
    return static_cast<Watch*>(watch)->admits(address) ? MHD_YES : MHD_NO;
}

}  // namespace

Listener::Listener(const std::string& address, const ListenerSettings& settings)
    : _watch(std::make_unique<Watch>(settings)), _daemon(nullptr, MHD_stop_daemon) {
    const auto resolved = resolve(address);
    _socket = takeAddress(address, *resolved);
    _dualStack = resolved->ai_family == AF_INET6;
    _url = fmt::format("http://{}:{}", address.substr(0, address.rfind(':')), portOf(_socket));
}

Listener::Listener(const std::string& address, Handler handler, const ListenerSettings& settings)
    : Listener(address, settings) {
    serve(std::move(handler));
}

void Listener::serve(Handler handler) {
    if (_daemon) throw std::logic_error("the listener serves already");
    Watch* watch = _watch.get();
    watch->handler = std::move(handler);
    const ListenerSettings& settings = watch->settings();
    const unsigned room = makeRoomForConnections();
    _daemon.reset(MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_ERROR_LOG |
                                       (_dualStack ? MHD_USE_DUAL_STACK : MHD_NO_FLAG),
                                   0, admit, watch, receive, watch,    //
                                   MHD_OPTION_LISTEN_SOCKET, _socket,  //
                                   MHD_OPTION_CONNECTION_LIMIT,
                                   settings.connections ? std::min(settings.connections, room) : room,  //
                                   MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS,                         //
                                   MHD_OPTION_NOTIFY_COMPLETED, forget, watch,                          //
                                   MHD_OPTION_NOTIFY_CONNECTION, notice, watch,                         //
                                   MHD_OPTION_URI_LOG_CALLBACK, logTarget, watch,                       //
                                   MHD_OPTION_EXTERNAL_LOGGER, hear, watch,                             //
                                   MHD_OPTION_END));
    // The library closes it when it stops, and may have when it could not start.
    _socket = -1;
    if (!_daemon) cannotListen(_url, std::strerror(errno));
}

Listener::~Listener() {
    _daemon.reset();
    if (_socket >= 0) close(_socket);
}

}  // namespace glimmora::server
