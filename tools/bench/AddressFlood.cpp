// A crowd of addresses against a server of 100,000 members: one registration attempt from each of many loopback
// addresses while an honest member reads her ranking, and then newcomers who try to register. Beside it, what the
// server itself takes for a refused registration and for an answered read.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "Measure.h"
#include "Populated.h"
#include "engine/Log.h"
#include "engine/Url.h"
#include "net/CloudDataConstant.h"
#include "net/GetCloudData.h"
#include "server/Listener.h"
#include "server/Server.h"
#include "support/TempFolder.h"
#include "util/Base64.h"

namespace glimmora::server {
namespace {

using namespace CloudDataConstant;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int FLOODERS = 8;
constexpr int NEWCOMERS = 100;
constexpr auto TIME_LIMIT = 120s;
constexpr auto READ_PAUSE = 2ms;
constexpr int SAMPLES = 2'000;
/// The crowd comes from 127.10.0.0 on, the newcomers from 127.200.0.0 on, the samples of what a request costs
/// from 127.100.0.0 on; the honest reader is 127.0.0.1.
constexpr std::uint32_t CROWD = 0x7f0a0000;
constexpr std::uint32_t NEWCOMER = 0x7fc80000;
constexpr std::uint32_t SAMPLER = 0x7f640000;

/// One request on its own connection, or on one kept open; nothing waits longer than five seconds.
class Connection {
public:
    Connection(int port, std::uint32_t from) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        if (_socket < 0) throw std::system_error(errno, std::generic_category(), "socket");
        const timeval patience{.tv_sec = 5};
        // The limits hold for one call each, not for a whole request, and are set before connect
        // so that on Linux the send limit covers it too.
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(_socket, SOL_SOCKET, option, &patience, sizeof patience);
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            close(_socket);
            throw std::system_error(errno, std::generic_category(), "connect");
        }
    }
    ~Connection() { close(_socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The body of the answer, or "" when there was none.
    std::string post(const std::string& path, const std::string& form, bool keep) {
        const auto request = fmt::format("POST {} HTTP/1.1\r\nHost: a\r\n{}Content-Length: {}\r\n\r\n{}", path,
                                         keep ? "" : "Connection: close\r\n", form.size(), form);
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; the default
        // SIGPIPE would end the whole program.
        if (::send(_socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            return "";
        std::string answer;
        char buffer[4096];
        // Reads until head and body are complete, so that a kept connection need not close to end
        // an answer. For "HTTP/1.1 200 OK", then "Content-Length: 5" and "hello", the head ends at
        // 34, the body starts at 38 and the answer is whole at 43 bytes.
        while (true) {
            const auto head = answer.find("\r\n\r\n");
            if (head != std::string::npos) {
                const auto length = answer.find("Content-Length: ");
                // A match after the head would belong to the body. Without the header in this
                // exact spelling, the loop reads on until the server closes, and the result is "".
                if (length != std::string::npos && length < head) {
                    const auto size = std::stoul(answer.substr(length + 16));
                    if (answer.size() >= head + 4 + size) return answer.substr(head + 4, size);
                }
            }
            const auto got = recv(_socket, buffer, sizeof buffer, 0);
            // Zero means that the server closed, a negative value an error or the five seconds run
            // out; a partial answer is dropped either way.
            if (got <= 0) return "";
            answer.append(buffer, got);
        }
    }

private:
    int _socket;
};

std::uint32_t crowdAddress(int index) {
    return CROWD + static_cast<std::uint32_t>(index);
}

std::string addressText(std::uint32_t address) {
    const in_addr bytes{htonl(address)};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &bytes, text, sizeof text);
    return text;
}

/// What the server itself takes to answer, in microseconds: the median of SAMPLES requests, each from an address
/// of its own. Throws unless every answer is `expected`.
double serverMicroseconds(Server& server, const std::string& path, const std::function<std::string(int)>& form,
                          const std::string& expected) {
    std::vector<double> times;
    for (int i = 0; i < SAMPLES; ++i) {
        const auto body = form(i);
        const auto address = addressText(SAMPLER + static_cast<std::uint32_t>(i));
        std::string answer;
        times.push_back(1000 * millisecondsFor([&] { answer = server.answer(path, body, address).body; }));
        if (!expected.empty() && answer != expected) throw std::runtime_error("unexpected answer to " + path);
    }
    return percentile(times, 50);
}

/// The server's log while it lives, summed up in one line at its end.
class LogSummary {
public:
    explicit LogSummary(std::string heading) : _heading(std::move(heading)) {}
    ~LogSummary() {
        if (_lines == 0) return;
        fmt::print(stderr, "{}: the server logged {} line{}, {} of them warnings; the last: {}\n", _heading, _lines,
                   _lines == 1 ? "" : "s", _warnings, _last);
    }
    LogSummary(const LogSummary&) = delete;
    LogSummary& operator=(const LogSummary&) = delete;

private:
    std::string _heading;
    int _lines = 0;
    int _warnings = 0;
    std::string _last;
    // Declared last, so that the fields its callback writes exist before it starts and outlive it
    // when it goes.
    logging::Diversion _diversion{[this](logging::Level level, std::string_view message) {
        ++_lines;
        _warnings += level == logging::Level::WARNING;
        _last = message;
    }};
};
/// Registration attempts from `addresses` addresses in turn, at least 100,000 of them in all, from several threads.
void addressFlood(benchmark::State& state) try {
    const int addresses = static_cast<int>(state.range(0));
    // With 100 addresses each makes 1,000 attempts; with 200,000 each makes a single one.
    const int ATTEMPTS = std::max(100'000, addresses);
    // Stands before the server and the listener, so it is destroyed after them and can still catch
    // what they log while stopping.
    const LogSummary log(fmt::format("addressFlood/{}", addresses));
    // A member's name, so that an attempt that the limits let through stores nothing.
    const std::string TAKEN = nameOf(MEMBERS / 2);
    const TempFolder folder;
    const auto& codes = populate(folder.path("flood.db"));
    // The program's own default limits.
    Server server({.database = folder.path("flood.db"), .limits = {{30, 1h}, {60, 1h}, {60, 1min}}});
    const GetCloudData protocol{std::string(RijndaelData::DEFAULT_SERVER_KEY)};
    const auto form = [&](const std::string& field) { return encodeForm({{FORM_FIELD, protocol.getData({field})}}); };
    const std::string join = std::string(PASS) + JOIN;
    const auto refused = protocol.getData({RESULT_ERROR});
    const auto taken = protocol.getData({RESULT_EXIST});

    // Measured by direct calls, before the listener exists. An answer other than `taken` throws,
    // so a sample turned away by the limits cannot slip into the median.
    const double joinCost = serverMicroseconds(
        server, join, [&](int) { return form(TAKEN); }, taken);
    const double readCost = serverMicroseconds(
        server, std::string(PASS) + LOAD_GAME_INFO, [&](int i) { return form(codes[i]); }, "");

    // Port 0 asks for a free port, which is then read back from behind the last colon of the URL.
    // The listener calls into the server, so it must be declared after it and go first.
    const Listener listener("127.0.0.1:0", std::bind_front(&Server::answer, &server));
    const int port = std::stoi(listener.url().substr(listener.url().rfind(':') + 1));

    for (auto _ : state) {
        // Declared before the futures, since the lambdas hold references to them and a future from
        // std::async waits for its thread when destroyed.
        std::atomic<bool> flooding = false, done = false;
        // An honest member reads her friends' ranking again and again, a little before and all through the flood.
        auto reader = std::async(std::launch::async, [&] {
            std::vector<double> quiet, during;
            Connection connection(port, INADDR_LOOPBACK);
            const auto ranking = std::string(PASS) + RANK_GAME;
            const auto asking = form(codes.front());
            const auto end = Clock::now() + TIME_LIMIT;
            // The time limit also ends the reader when a flooder throws: `done` is then not set,
            // and leaving the scope waits for this thread.
            while (!done && Clock::now() < end) {
                // Taken before the request, so a read counts where it began: one sent just before
                // the flood starts goes to `quiet`.
                const bool flood = flooding;
                const auto start = Clock::now();
                const auto answer = connection.post(ranking, asking, true);
                if (answer.empty() || answer == Base64::encode(RESULT_ERROR))
                    throw std::runtime_error("the honest read got no answer");
                (flood ? during : quiet).push_back(Milliseconds(Clock::now() - start).count());
                std::this_thread::sleep_for(READ_PAUSE);
            }
            return std::pair(quiet, during);
        });
        std::this_thread::sleep_for(1s);
        flooding = true;

        std::atomic<int> next = 0, refusals = 0, lost = 0;
        const auto start = Clock::now();
        const auto end = start + TIME_LIMIT;
        std::vector<std::future<void>> flooders;
        for (int i = 0; i < FLOODERS; ++i) {
            flooders.push_back(std::async(std::launch::async, [&] {
                const auto body = form(TAKEN);
                // `next` hands out each number once across the threads. With 100 addresses, number
                // 250 goes out from index 50. Each thread stops on a number past the end, so
                // `next` can finish at ATTEMPTS + 8, which the attempts counter cuts back.
                for (int n = next++; n < ATTEMPTS && Clock::now() < end; n = next++) {
                    Connection connection(port, crowdAddress(n % addresses));
                    const auto reply = connection.post(join, body, false);
                    // The comparisons add 0 or 1. A reply of `taken` got past the limits and goes
                    // into neither count; an empty or unknown one is lost.
                    refusals += reply == refused;
                    lost += reply != refused && reply != taken;
                }
            }));
        }
        for (auto& flooder : flooders) flooder.get();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        done = true;
        auto [quiet, during] = reader.get();

        int newcomersRefused = 0;
        std::vector<double> newcomers;
        for (int i = 0; i < NEWCOMERS; ++i) {
            Connection connection(port, NEWCOMER + i);
            const auto begin = Clock::now();
            // The name is in use, so `taken` is the answer of one let through; any other, an empty
            // one included, counts as refused. The time leaves out the connecting, which is done
            // by now.
            newcomersRefused += connection.post(join, form(TAKEN), false) != taken;
            newcomers.push_back(Milliseconds(Clock::now() - begin).count());
        }
        std::ranges::sort(newcomers);
        state.counters["newcomer_p50_ms"] = newcomers[newcomers.size() / 2];

        std::ranges::sort(quiet);
        std::ranges::sort(during);
        state.counters["quiet_read_p50_ms"] = quiet.empty() ? 0 : quiet[quiet.size() / 2];
        state.counters["quiet_read_p99_ms"] = quiet.empty() ? 0 : quiet[quiet.size() * 99 / 100];
        state.counters["flood_s"] = seconds;
        state.counters["attempts"] = next.load() > ATTEMPTS ? ATTEMPTS : next.load();
        state.counters["flood_refused"] = refusals.load();
        state.counters["no_answer"] = lost.load();
        state.counters["newcomers_refused"] = newcomersRefused;
        state.counters["read_p50_ms"] = during.empty() ? 0 : during[during.size() / 2];
        state.counters["read_p99_ms"] = during.empty() ? 0 : during[during.size() * 99 / 100];
        state.counters["reads"] = static_cast<double>(during.size());
        state.counters["refused_join_us"] = joinCost;
        state.counters["read_us"] = readCost;
        judge(state, {{"a refused registration costs no more than a read", joinCost <= readCost},
                      {"no newcomer refused", newcomersRefused == 0},
                      {"every attempt answered", lost == 0}});
    }
} catch (const std::exception& error) {
    // The handler belongs to the whole function, so the reader, listener, server and folder are
    // already gone here, while `state` can still be used.
    state.SkipWithError(error.what());
}

BENCHMARK(addressFlood)->Arg(100)->Arg(100'000)->Arg(200'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace glimmora::server
