/*
 * Wraps blocking IPv4 sockets on loopback, each closed by the one object that owns it. Listening,
 * connecting and accepting all end in the private constructor, which checks the descriptor and
 * sets the time limits. Failures while setting up a connection throw, but sending and receiving
 * report none, since a broken connection is an ordinary outcome there.
 */
#include "support/Socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <utility>

namespace glimmora {
namespace {

// Wrap the system call itself in this, since another call in between could change errno.
int checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "socket");
    return result;
}

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

// On Linux the receive limit also bounds accept(), and the send limit connect().
Socket::Socket(int descriptor) : _descriptor(checked(descriptor)) {
    const timeval patience{.tv_sec = 10};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(_descriptor, SOL_SOCKET, option, &patience, sizeof patience);
}

// The -1 tells the other object's destructor that there is nothing left to close.
Socket::Socket(Socket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

Socket::~Socket() {
    if (_descriptor >= 0) close(_descriptor);
}

Socket Socket::listen() {
    Socket result(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 has the system pick a free port, which url() reads back.
    auto address = loopback(0);
    checked(bind(result._descriptor, generic(address), sizeof address));
    checked(::listen(result._descriptor, SOMAXCONN));
    return result;
}

Socket Socket::connect(const std::string& url, const std::string& from) {
    Socket result(socket(AF_INET, SOCK_STREAM, 0));
    if (!from.empty()) {
        // Only the source address matters here, so its port is left to the system too.
        auto source = loopback(0);
        if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1) throw std::invalid_argument(from);
        checked(bind(result._descriptor, generic(source), sizeof source));
    }
    auto address = loopback(std::stoi(url.substr(url.rfind(':') + 1)));
    checked(::connect(result._descriptor, generic(address), sizeof address));
    return result;
}

std::string Socket::url() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    checked(getsockname(_descriptor, generic(address), &size));
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

Socket Socket::accept() const {
    return Socket(::accept(_descriptor, nullptr, nullptr));
}

// Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
// program.
void Socket::send(std::string_view bytes) const {
    // The peer may well hang up halfway.
    ::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Reading single bytes leaves whatever follows `end` for the next call. A timeout also ends the
// loop, and the caller gets what came before it.
std::string Socket::receiveUntil(std::string_view end) const {
    std::string received;
    char byte = 0;
    while (!received.ends_with(end) && recv(_descriptor, &byte, 1, 0) == 1) received += byte;
    return received;
}

// Unread data counts as still connected, even if the peer closed after sending it. A readable
// socket that yields no byte has been closed or reset. MSG_PEEK leaves the byte for
// receiveUntil().
bool Socket::hungUp() const {
    pollfd ready{.fd = _descriptor, .events = POLLIN};
    if (poll(&ready, 1, 0) <= 0) return false;
    char byte = 0;
    return recv(_descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

}  // namespace glimmora
