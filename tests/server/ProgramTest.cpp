#include <csignal>
#include <filesystem>

#include "Players.h"
#include "support/ServerProcess.h"
#include "support/Socket.h"

namespace glimmora::server {
namespace {

struct Program : Players {
    CloudInfo info;
    std::string options = "--db '" + folder.path("test.db") + "' ";
};

TEST_F(Program, KeepsWhatItAcknowledgedWhenKilledAndStopsCleanlyWhenAsked) {
    ServerProcess first(options + "--listen 127.0.0.1:0");
    std::optional<CloudClient> client(std::in_place, first.url(), KEY);
    const auto mina = join("Mina");
    ASSERT_TRUE(ask<Done>(mina, &CloudClient::saveFollow, 12));
    first.stop(SIGKILL);

    ServerProcess second(options + "--listen 127.0.0.1:0");
    client.emplace(second.url(), KEY);
    EXPECT_EQ(ask<Ranking>(mina, &CloudClient::rankFollow)->score, 12);
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

TEST_F(Program, ABadOptionStopsItWithOneLine) {
    const auto occupied = Socket::listen();
    const std::pair<std::string, const char*> cases[] = {
        {"--listen " + occupied.url().substr(7), "Address already in use"},
        {"--listen 8080", "HOST:PORT"},
        {"--listen 127.0.0.1:70000", "HOST:PORT"},
        {"--adverts missing.xml", "missing.xml"},
        {"--server-key short", "--server-key"},
        {"--joins-per-hour -1", "--joins-per-hour"},
        {"--request-deadline 0", "--request-deadline"},
        {"--config missing.toml", "missing.toml"},
        {"--proxy localhost", "--proxy"},
    };
    for (const auto& [option, complaint] : cases) {
        ServerProcess run(options + option);
        const auto line = run.nextLine();
        ASSERT_NE(line.find(complaint), std::string::npos) << line;
        EXPECT_EQ(run.stop(0), 1);
        // Nor is a database left behind: the port is taken before anything is made.
        EXPECT_FALSE(std::filesystem::exists(folder.path("test.db"))) << option;
    }
}

TEST_F(Program, TakesItsLimitsFromASettingsFileAndListsThemInItsHelp) {
    folder.write("server.toml", "joins-per-hour = 1\n");
    ServerProcess run(options + "--listen 127.0.0.1:0 --config '" + folder.path("server.toml") + "'");
    std::optional<CloudClient> client(std::in_place, run.url(), KEY);
    EXPECT_NE(join("Mina"), "");
    EXPECT_FALSE(ask<ResultJoin>("", &CloudClient::join, "Yuki"));
    EXPECT_NE(run.nextLine().find("registrations from 127.0.0.1 are over the limit of 1"), std::string::npos);
    EXPECT_EQ(run.stop(SIGTERM), 0);

    ServerProcess help("--help");
    std::string text;
    // Past its end, which gives empty lines.
    for (int i = 0; i < 100; ++i) text += help.nextLine() + '\n';
    for (const auto* option : {"--config", "--request-deadline", "--connections-per-address", "--joins-per-hour",
                               "--claims-per-hour", "--writes-per-minute"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(help.stop(0), 0);
}

TEST_F(Program, ASettingsFileWithAKeyItDoesNotKnowStartsItButOneThatIsNotTomlStopsIt) {
    const std::string file = folder.path("server.toml");
    folder.write("server.toml", "\xEF\xBB\xBFjoins-per-hour = 1\nlisten-on = \"0.0.0.0:80\"\n");
    ServerProcess run(options + "--listen 127.0.0.1:0 --config '" + file + "'");
    const auto warning = run.nextLine();
    EXPECT_NE(warning.find(file + ": \"listen-on\""), std::string::npos) << warning;
    std::optional<CloudClient> client(std::in_place, run.url(), KEY);
    EXPECT_NE(join("Mina"), "");
    EXPECT_FALSE(ask<ResultJoin>("", &CloudClient::join, "Yuki"));
    run.nextLine();
    EXPECT_EQ(run.stop(SIGTERM), 0);

    folder.write("server.toml", "joins-per-hour = 1\nwrites-per-minute 5\n");
    ServerProcess stopped(options + "--listen 127.0.0.1:0 --config '" + file + "'");
    const auto line = stopped.nextLine();
    EXPECT_NE(line.find(file + ", line 2: not TOML"), std::string::npos) << line;
    EXPECT_EQ(stopped.stop(0), 1);
}

}  // namespace
}  // namespace glimmora::server
