#include <arpa/inet.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "app/version/Version.h"
#include "engine/Package.h"
#include "server/Listener.h"
#include "server/Server.h"
#include "util/SettingsFile.h"

namespace {

using namespace glimmora;
using namespace glimmora::server;
using namespace std::chrono_literals;

struct Options {
    std::string listen = "127.0.0.1:8080";
    std::string database = "glimmora-server.db";
    std::string adverts = Package().path(DEFAULT_ADVERTS);
    std::string key{RijndaelData::DEFAULT_SERVER_KEY};
    unsigned deadline = 5;
    unsigned connections = 32;
    // A player registers once a game and claims each of a few adverts once a day. Friend battles one after another
    // store about three times a minute (the look on entering the hub, the battle, the look again), the rest far less,
    // and answering waiting friend requests a burst of one a tap. Players who share an address share its limits:
    // ten of them in battles make about thirty writes a minute, which leaves room for bursts and for more players.
    unsigned joins = 30;
    unsigned claims = 60;
    unsigned writes = 240;

    std::vector<std::string> proxies;

    ListenerSettings listenerSettings() const {
        return {.deadline = std::chrono::seconds(deadline), .connectionsPerAddress = connections, .proxies = proxies};
    }
    WriteLimits writeLimits() const { return {{joins, 1h}, {claims, 1h}, {writes, 1min}}; }
};

// Neither message repeats the value, which may be a secret.
std::string checkKey(const std::string& key) {
    return key.size() == RijndaelData::KEY_LENGTH ? "" : "must have 24 characters";
}

// Checked here too, so that a mistake leaves no database behind.
std::string checkNumericAddress(const std::string& text) {
    in6_addr address{};
    const bool numeric =
        inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1;
    return numeric ? "" : "must be a numeric IPv4 or IPv6 address";
}

// SQLite takes the empty name for a temporary file, which would lose everything at exit.
std::string checkFileName(const std::string& name) {
    return name.empty() ? "must name a file" : "";
}

// The options' reader takes an empty value for 0, which would turn a limit off.
std::string checkNumber(const std::string& text) {
    return text.empty() ? "must be a number" : "";
}

void declare(CLI::App& app, Options& options) {
    app.add_option("--listen", options.listen, "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--db", options.database, "The SQLite database, made if it is missing")
        ->type_name("FILE")
        ->check(checkFileName)
        ->capture_default_str();
    app.add_option("--adverts", options.adverts, "The adverts to offer instead of the game's own")
        ->type_name("FILE")
        ->check(checkFileName);
    app.add_option("--server-key", options.key, "The 24-character key that the players' games use")
        ->type_name("KEY")
        ->envname("GLIMMORA_SERVER_KEY")
        ->check(checkKey);
    app.add_option("--proxy", options.proxies,
                   "A reverse proxy in front: it has no limits itself, and its requests count for the address that "
                   "it adds to X-Forwarded-For")
        ->type_name("ADDRESS")
        ->check(checkNumericAddress);

    const auto limit = [&app](const std::string& name, unsigned& value, const std::string& help) {
        app.add_option("--" + name, value, help)
            ->type_name("N")
            ->check(checkNumber)
            ->capture_default_str()
            ->group("Limits per address");
    };
    app.add_option("--request-deadline", options.deadline,
                   "Seconds in which a request must arrive whole, from the connection or the answer before it")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str()
        ->group("Limits per address");
    limit("connections-per-address", options.connections, "Open connections; 0 is no limit");
    limit("joins-per-hour", options.joins, "Registrations; 0 is no limit");
    limit("claims-per-hour", options.claims, "Advert claims; 0 is no limit");
    limit("writes-per-minute", options.writes, "Other requests that store something; 0 is no limit");
}

std::unique_ptr<Server> openServer(const Options& options) {
    try {
        return std::make_unique<Server>(Config{.database = options.database,
                                               .secureKey = options.key,
                                               .adverts = loadAdverts(options.adverts),
                                               .limits = options.writeLimits()});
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

    // The port first, so that a server that cannot listen leaves no database behind, nor upgrades one.
    std::unique_ptr<Server> server;
    Listener listener(options.listen, options.listenerSettings());
    server = openServer(options);
    listener.serve(std::bind_front(&Server::answer, server.get()));
    std::cout << "listening on " << listener.url() << std::endl;

    int received = 0;
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The game server and advert server of Glimmora Friends");
    Options options;
    app.set_version_flag("--version", std::string("glimmora-server ") + BUILD_VERSION,
                         "Print the release and the commit of this build, and exit");
    // An operator's mistyped key must not start the server on defaults.
    SettingsFile file(app, SettingsFile::Stranger::STOP, "",
                      "A settings file; its keys are the names of these options");
    declare(app, options);
    try {
        file.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << '\n';
        return 0;
    }
    serveUntilStopped(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "glimmora-server: " << error.what() << '\n';
    return 1;
}
