// The server under load: HTTP on loopback, a database of 100,000 members, every kind of request or reads alone.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <future>
#include <random>

#include "Measure.h"
#include "Populated.h"
#include "engine/Url.h"
#include "net/CloudBattleConstant.h"
#include "net/CloudDataConstant.h"
#include "net/GetCloudData.h"
#include "server/Listener.h"
#include "server/Server.h"
#include "support/TempFolder.h"
#include "util/Base64.h"

namespace glimmora::server {
namespace {

using namespace CloudDataConstant;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Eight clients of 2,500 make 20,000 requests, ten seconds' worth at the goal rate, so the time
// limit only cuts in on a far slower server.
constexpr int CLIENTS = 8;
constexpr int REQUESTS_EACH = 2'500;
constexpr std::chrono::seconds TIME_LIMIT{60};
constexpr double GOAL_RATE = 2'000;
constexpr double GOAL_P99_MS = 20;

/// Players behind one connection, each asking as soon as the one before has been answered.
class Client {
public:
    /// With `reads`, each asks for her look and battle record (Multi/GetGame), as every visit to the battle hub does.
    Client(std::string url, const std::vector<std::string>& codes, int number, bool reads)
        : _url(std::move(url)), _codes(codes), _random(number), _reads(reads) {}

    /// How long each request took, in milliseconds. Throws if one fails.
    std::vector<double> run() {
        std::vector<double> times;
        // Checked between requests only, so the last one may run over by up to curl's own five
        // seconds.
        const auto end = Clock::now() + TIME_LIMIT;
        while (times.size() < REQUESTS_EACH && Clock::now() < end) {
            // Drawing and encoding are done before the clock starts; only the round trip is timed.
            const auto [endpoint, fields] = drawRequest();
            const auto url = _url + PASS + endpoint;
            const auto body = encodeForm({{FORM_FIELD, _protocol.getData(fields)}});
            const auto start = Clock::now();
            const auto reply = post(url, body);
            times.push_back(Milliseconds(Clock::now() - start).count());
            if (isRefusal(reply)) throw std::runtime_error(std::string("refused: ") + endpoint);
        }
        return times;
    }

private:
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }

    /// Four in twelve are rankings and five are writes.
    std::pair<const char*, std::vector<std::string>> drawRequest() {
        const int member = below(MEMBERS);
        const auto& code = _codes[member];
        const auto score = std::to_string(below(60'000));
        if (_reads) return {LOAD_GAME_INFO, {code}};
        switch (below(12)) {
            case 0: return {RANK_FOLLOW, {code}};
            case 1: return {RANK_ORDER, {code}};
            case 2: return {RANK_ORDER_LAST, {code}};
            case 3: return {RANK_GAME, {code}};
            case 4: return {SAVE_FOLLOW, {code, score}};
            case 5: return {SAVE_ORDER, {code, score}};
            case 6: return {SAVE_GAME_DATA, {code, score, CloudBattleConstant::DEFAULT_ITEMS}};
            case 7: return {SAVE_GAME_RESULT, {code, NPC_CODE, score, "1", "0"}};
            // With a billion names to draw from, repeats are rare; one is no failure either, as
            // RESULT_EXIST is not among the refusals.
            case 8: return {JOIN, {"new" + std::to_string(below(1'000'000'000))}};
            case 9: return {LOAD_GAME_INFO, {code}};
            case 10: return {INVITE_LIST, {code}};
            // Looks for the member half the list away, so nobody looks for herself: member 70,000
            // searches for player20000.
            default: return {SEARCH_FRIEND, {code, nameOf((member + MEMBERS / 2) % MEMBERS)}};
        }
    }

    // One handle serves all of a client's requests, so curl can keep the connection open between
    // them. POSTFIELDS and WRITEDATA take bare pointers without copying: `body` and `reply` must
    // live until curl_easy_perform returns, as they do here.
    std::string post(const std::string& url, const std::string& body) {
        // Has no captures and a declared type, so it turns into the plain function pointer that
        // the variadic curl_easy_setopt needs; `reply` comes in through WRITEDATA. Returning less
        // than `count` would make curl abort the transfer.
        const curl_write_callback append = [](char* bytes, std::size_t, std::size_t count, void* reply) {
            static_cast<std::string*>(reply)->append(bytes, count);
            return count;
        };
        std::string reply;
        CURL* curl = _curl.get();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        // An HTTP status of 400 or above becomes an error, which throws below rather than passing
        // as a reply.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // Curl must not use signals for its timeouts when several threads use it.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
        if (const auto code = curl_easy_perform(curl)) throw std::runtime_error(curl_easy_strerror(code));
        return reply;
    }

    bool isRefusal(const std::string& reply) const { return std::ranges::count(_refusals, reply) > 0; }

    std::string _url;
    // A reference, so the codes must outlive the client; those of populate do.
    const std::vector<std::string>& _codes;
    std::mt19937 _random;
    bool _reads;
    GetCloudData _protocol{std::string(RijndaelData::DEFAULT_SERVER_KEY)};
    // An error is recognised plain, in Base64 or encoded by the protocol. The list is built with
    // `_protocol`, so it has to be declared after it.
    std::vector<std::string> _refusals{RESULT_ERROR, Base64::encode(RESULT_ERROR), _protocol.getData({RESULT_ERROR})};
    // Makes the client movable but not copyable, and std::async moves it into its thread.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _curl{curl_easy_init(), curl_easy_cleanup};
};

std::vector<double> runClients(const std::string& url, const std::vector<std::string>& codes, bool reads) {
    std::vector<std::future<std::vector<double>>> clients;
    // All clients start before the first result is awaited. Client i is seeded with i, so it makes
    // the same draws in each run, whatever the timing of the others.
    for (int i = 0; i < CLIENTS; ++i)
        clients.push_back(std::async(std::launch::async, &Client::run, Client(url, codes, i, reads)));
    std::vector<double> times;
    for (auto& client : clients) std::ranges::copy(client.get(), std::back_inserter(times));
    return times;
}

/// The mean time that the server itself takes for Multi/GetGame, in microseconds, over one for each member.
double serverMicroseconds(Server& server, const std::vector<std::string>& codes) {
    const GetCloudData protocol{std::string(RijndaelData::DEFAULT_SERVER_KEY)};
    std::vector<std::string> forms;
    forms.reserve(codes.size());
    // Encoded ahead, so that the timed loop holds nothing but the server's work; 5,000 ms over
    // 100,000 forms would be 50 microseconds each.
    for (const auto& code : codes) forms.push_back(encodeForm({{FORM_FIELD, protocol.getData({code})}}));
    const std::string path = std::string(PASS) + LOAD_GAME_INFO;
    const double milliseconds = millisecondsFor([&] {
        for (const auto& form : forms) server.answer(path, form);
    });
    return 1000 * milliseconds / static_cast<double>(forms.size());
}

/// The mix of every kind of request, or with the argument 1 only reads that name the asker.
void serverLoad(benchmark::State& state) try {
    const bool reads = state.range(0) != 0;
    const TempFolder folder;
    const auto& codes = populate(folder.path("load.db"));
    Server server({folder.path("load.db")});
    // What the server itself takes for a read, before the network has it.
    if (reads) state.counters["server_us"] = serverMicroseconds(server, codes);
    // Declared after the server, since it calls into it, and so destroyed first; the folder,
    // declared before both, goes last.
    const Listener listener("127.0.0.1:0", std::bind_front(&Server::answer, &server));

    std::vector<double> times;
    double seconds = 0;
    for (auto _ : state) seconds = millisecondsFor([&] { times = runClients(listener.url(), codes, reads); }) / 1000;

    std::ranges::sort(times);
    const double rate = static_cast<double>(times.size()) / seconds;
    // For 20,000 sorted times this is index 19,800.
    const double p99 = times[times.size() * 99 / 100];
    // kIsRate has the library divide the count by the elapsed time, which UseRealTime makes wall
    // time.
    state.counters["requests"] = {static_cast<double>(times.size()), benchmark::Counter::kIsRate};
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = times.back();
    judge(state,
          {{fmt::format("{:.0f} requests a second", GOAL_RATE), rate >= GOAL_RATE},
           {fmt::format("p99 {} ms", GOAL_P99_MS), p99 <= GOAL_P99_MS}},
          reads ? "Multi/GetGame alone" : "every kind of request");
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(serverLoad)->ArgName("reads")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace glimmora::server
