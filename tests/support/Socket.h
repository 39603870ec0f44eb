#pragma once

#include <string>
#include <string_view>

namespace glimmora {

/// A bare TCP socket on loopback, for playing a peer that misbehaves. Nothing waits longer than ten seconds.
class Socket {
public:
    /// Listens on a free port.
    static Socket listen();
    /// Connects to the port of "http://127.0.0.1:PORT", from another loopback address if one is given.
    static Socket connect(const std::string& url, const std::string& from = {});

    Socket(Socket&& other) noexcept;
    ~Socket();

    /// The address of a listening socket.
    std::string url() const;
    Socket accept() const;

    void send(std::string_view bytes) const;
    /// What arrives until `end` has come or the peer hangs up.
    std::string receiveUntil(std::string_view end) const;
    /// Whether the peer has closed the connection, without waiting.
    bool hungUp() const;

private:
    explicit Socket(int descriptor);

    int _descriptor;
};

}  // namespace glimmora
