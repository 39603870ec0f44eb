/*
 * Runs the server as a process of its own and judges it from outside: by the lines it prints, its
 * exit status, the database file it leaves behind and what the game's client gets from it. The
 * tests put together a command line, read the program's line or its address, and stop it with a
 * signal, or with 0 where it should end by itself. A start that is refused must end with status 1,
 * and before a database is made.
 */
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "Players.h"
#include "support/ServerProcess.h"
#include "support/Socket.h"

namespace glimmora::server {
namespace {

struct Program : Players {
    // Made for ask, which sets the member's code through CloudInfo::getInstance().
    CloudInfo info;
    // The quotes keep a path with blanks in one piece, and the blank at the end lets a test append
    // its own options.
    std::string options = "--db '" + folder.path("test.db") + "' ";
};

TEST_F(Program, KeepsWhatItAcknowledgedWhenKilledAndStopsCleanlyWhenAsked) {
    ServerProcess first(options + "--listen 127.0.0.1:0");
    std::optional<CloudClient> client(std::in_place, first.url(), KEY);
    const auto mina = join("Mina");
    ASSERT_TRUE(ask<Done>(mina, &CloudClient::saveFollow, 12));
    // SIGKILL cannot be caught, so the program has no chance to write anything on its way out: the
    // 12 must have been stored before it was acknowledged.
    first.stop(SIGKILL);

    ServerProcess second(options + "--listen 127.0.0.1:0");
    // The new process has a port of its own, so the client is made anew, while Mina's code from
    // the first process must still hold.
    client.emplace(second.url(), KEY);
    EXPECT_EQ(ask<Ranking>(mina, &CloudClient::rankFollow)->score, 12);
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

TEST_F(Program, ABadOptionStopsItWithOneLine) {
    // Holds its port for the whole test, so that the first case asks for one in use.
    const auto occupied = Socket::listen();
    const std::pair<std::string, const char*> cases[] = {
        {"--listen " + occupied.url().substr(7), "Address already in use"},
        {"--listen 8080", "HOST:PORT"},
        {"--listen 127.0.0.1:70000", "HOST:PORT"},
        {"--adverts missing.xml", "missing.xml"},
        {"--server-key short", "--server-key"},
        {"--joins-per-hour -1", "--joins-per-hour"},
        // Not taken for 0, which would turn the limit off.
        {"--writes-per-minute ''", "--writes-per-minute: must be a number"},
        {"--db ''", "--db: must name a file"},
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
    // Mina used up the one registration allowed in the hour, so Yuki's is refused and the program
    // says why on its next line.
    EXPECT_FALSE(ask<ResultJoin>("", &CloudClient::join, "Yuki"));
    EXPECT_NE(run.nextLine().find("registrations from 127.0.0.1 are over the limit of 1"), std::string::npos);
    EXPECT_EQ(run.stop(SIGTERM), 0);

    // Help is printed without a database or an address, and the program then ends by itself, hence
    // stop(0) below.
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

/// A dotted name too deep for a reader that drops keys below its limit of layers.
std::string deepHeader() {
    std::string header = "[a";
    // With the first one this makes a name of 301 parts.
    for (int i = 0; i < 300; ++i) header += ".a";
    return header + "]\n";
}

TEST_F(Program, StartsOnlyOnASettingsFileWhoseEveryKeyIsASettingThatTakesItsValue) {
    const std::string file = folder.path("server.toml");
    struct Case {
        const char* what;
        std::string text;
        /// The start of the line that it says first: a fault names the file and its line.
        std::string said;
    };
    const Case cases[] = {
        {"good", "joins-per-hour = 1\nproxy = ['10.0.0.1', '::1']\nlisten = '127.0.0.1:1'\n", "listening on"},
        {"a byte-order mark", "\xEF\xBB\xBFjoins-per-hour = 1\n", "listening on"},
        {"a repeated key", "joins-per-hour = 1\njoins-per-hour = 2\n",
         file + ", line 2, column 18: not TOML: Error while parsing key-value pair: cannot redefine existing integer "
                "'joins-per-hour'"},
        {"a key of no setting", "joins-per-hour = 1\nproxies = \"127.0.0.1\"\n",
         file + ", line 2: \"proxies\" is no setting"},
        {"a key that would break the line", "\"proxy\\nlisten\" = 1\n",
         file + ", line 1: \"proxy\\u000Alisten\" is no setting"},
        {"a setting in a table", "[limits]\njoins-per-hour = 2\n",
         file + ", line 2: \"limits.joins-per-hour\" is no setting; settings lie outside any table"},
        {"an empty table", "joins-per-hour = 2\n[limits]\n", file + ", line 2: \"limits\" is no setting"},
        {"a word for a number", "joins-per-hour = \"many\"\n", file + ", line 1: Could not convert: --joins-per-hour"},
        {"no number", "joins-per-hour = ''\n", file + ", line 1: --joins-per-hour: must be a number"},
        {"no file", "adverts = ''\n", file + ", line 1: --adverts: must name a file"},
        {"a list for one value", "joins-per-hour = [1, 2]\n", file + ", line 1: \"joins-per-hour\" takes one value"},
        {"a value that its check refuses", "proxy = ['10.0.0.1', 'localhost']\n", file + ", line 1: --proxy: must be"},
        {"a short key", "server-key = 'short'\n", file + ", line 1: --server-key: must have 24 characters"},
        {"a deep dotted header", "\n" + deepHeader() + "listen-on = '0.0.0.0:80'\n", file + ", line 3: \"a.a.a."},
        {"a line too long", "\nadverts = '" + std::string(5'000, 'a') + "'\n", file + ", line 2: longer than"},
        {"lists nested too deeply", "proxy = " + std::string(300, '[') + "\n", file + ", line 1, column"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& run = cases[i];
        folder.write("server.toml", run.text);
        // A database for each case, because a file left by an earlier one would spoil the check
        // for its existence below.
        const std::string database = folder.path(std::to_string(i) + ".db");
        ServerProcess server("--db '" + database + "' --listen 127.0.0.1:0 --config '" + file + "'");
        const std::string line = server.nextLine();
        const bool starts = run.said == "listening on";
        // The text must stand at the very start of the line; a fault has the program's name in
        // front of it, a successful start has not.
        EXPECT_EQ(line.find(starts ? run.said : "glimmora-server: " + run.said), 0) << run.what << ": " << line;
        // The command line's --listen holds over the file's.
        EXPECT_NE(line, "listening on http://127.0.0.1:1") << run.what;
        // One that started where it should have stopped is stopped here, rather than waited for.
        const bool started = line.starts_with("listening on");
        EXPECT_EQ(server.stop(started ? SIGTERM : 0), started ? 0 : 1) << run.what;
        // It stops before it makes anything.
        EXPECT_EQ(std::filesystem::exists(database), starts) << run.what;
    }
}

TEST_F(Program, ReadsASettingsFileOnlyIfItIsARegularFile) {
    // A FIFO without a writer would keep a reader that opens it waiting for one, for ever.
    ASSERT_EQ(mkfifo(folder.path("fifo.toml").c_str(), 0600), 0);
    // The second is the folder itself: a directory can be named as easily as a file and is refused
    // in the same words.
    const std::pair<std::string, std::string> cases[] = {
        {folder.path("fifo.toml"), "not a regular file"},
        {folder.path(), "not a regular file"},
    };
    for (const auto& [file, complaint] : cases) {
        ServerProcess server(options + "--listen 127.0.0.1:0 --config '" + file + "'");
        EXPECT_EQ(server.nextLine(), "glimmora-server: " + file + ": " + complaint);
        EXPECT_EQ(server.stop(0), 1);
    }
}

}  // namespace
}  // namespace glimmora::server
