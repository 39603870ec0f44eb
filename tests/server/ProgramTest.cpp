#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "Players.h"
#include "support/Socket.h"

namespace glimmora::server {
namespace {

/// A run of glimmora-server, with both its outputs in one pipe.
class Process {
public:
    explicit Process(const std::string& options)
        : _output(popen(("echo $$; exec '" SERVER_PROGRAM "' 2>&1 " + options).c_str(), "r")),
          _id(std::stoi(nextLine())) {}
    Process(const Process&) = delete;
    ~Process() {
        if (_output) stop(SIGKILL);
    }

    std::string nextLine() {
        std::string line;
        for (int c = 0; (c = fgetc(_output)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    std::string url() { return nextLine().substr(std::string_view("listening on ").size()); }

    /// The exit code, or -1 after a death by signal. Signal 0 only waits.
    int stop(int signal) {
        kill(_id, signal);
        EXPECT_EQ(nextLine(), "");
        const int status = pclose(std::exchange(_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    FILE* _output;
    pid_t _id;
};

struct Program : Players {
    CloudInfo info;
    std::string options = "--db '" + folder.path("test.db") + "' ";
};

TEST_F(Program, KeepsWhatItAcknowledgedWhenKilledAndStopsCleanlyWhenAsked) {
    Process first(options + "--listen 127.0.0.1:0");
    std::optional<CloudClient> client(std::in_place, first.url(), KEY);
    const auto mina = join("Mina");
    ASSERT_TRUE(ask<Done>(mina, &CloudClient::saveFollow, 12));
    first.stop(SIGKILL);

    Process second(options + "--listen 127.0.0.1:0");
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
    };
    for (const auto& [option, complaint] : cases) {
        Process run(options + option);
        const auto line = run.nextLine();
        ASSERT_NE(line.find(complaint), std::string::npos) << line;
        EXPECT_EQ(run.stop(0), 1);
    }
}

}  // namespace
}  // namespace glimmora::server
