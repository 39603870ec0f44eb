#pragma once

#include <cstdio>
#include <string>

namespace glimmora {

/// A run of the real glimmora-server, with both its outputs in one pipe.
class ServerProcess {
public:
    /// `options` are read by a shell.
    explicit ServerProcess(const std::string& options);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    std::string nextLine();
    /// Waits until it listens. Call it once.
    std::string url();

    /// The exit code, or -1 after a death by signal. Signal 0 only waits. Throws when it printed more.
    int stop(int signal);

private:
    FILE* _output;
    int _id;
};

}  // namespace glimmora
