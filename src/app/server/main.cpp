#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/Package.h"
#include "server/Listener.h"
#include "server/Server.h"

namespace {

using namespace glimmora;
using namespace glimmora::server;

struct Options {
    std::string listen = "127.0.0.1:8080";
    std::string database = "glimmora-server.db";
    std::string adverts = Package().path(DEFAULT_ADVERTS);
    std::string key{RijndaelData::DEFAULT_SERVER_KEY};
};

void declare(CLI::App& app, Options& options) {
    app.add_option("--listen", options.listen, "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--db", options.database, "The SQLite database, made if it is missing")
        ->type_name("FILE")
        ->capture_default_str();
    app.add_option("--adverts", options.adverts, "The adverts to offer instead of the game's own")->type_name("FILE");
    app.add_option("--server-key", options.key, "The 24-character key that the players' games use")
        ->type_name("KEY")
        ->envname("GLIMMORA_SERVER_KEY");
}

std::unique_ptr<Server> openServer(const Options& options) {
    if (options.key.size() != RijndaelData::KEY_LENGTH)
        throw std::runtime_error("--server-key must have 24 characters");
    // SQLite takes the empty name for a temporary file, which would lose everything at exit.
    if (options.database.empty()) throw std::runtime_error("--db must name a file");
    try {
        return std::make_unique<Server>(Config{options.database, options.key, loadAdverts(options.adverts)});
    } catch (const DatabaseError& error) {
        throw std::runtime_error(options.database + ": " + error.what());
    }
}

void serveUntilStopped(const Options& options) {
    // Blocked before the listener's thread starts, so that only sigwait() below sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const auto server = openServer(options);
    const Listener listener(options.listen, std::bind_front(&Server::answer, server.get()));
    std::cout << "listening on " << listener.url() << std::endl;

    int received = 0;
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The game server and advert server of Glimmora Friends");
    Options options;
    declare(app, options);
    CLI11_PARSE(app, argc, argv);
    serveUntilStopped(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "glimmora-server: " << error.what() << '\n';
    return 1;
}
