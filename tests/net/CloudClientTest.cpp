/*
 * Checks the cloud client against a server that lives in the test: a handler mounted on the game's
 * address notes each request in `requests` and replies with whatever `answer` holds. A test sets
 * `answer`, calls the client and advances the scheduler before it looks at what the callbacks
 * heard; the requests are noted without that. The owner passed with a call decides whether its
 * callback may still run.
 */
#include "net/CloudClient.h"

#include <gtest/gtest.h>

#include "engine/Scheduler.h"
#include "model/RijndaelData.h"
#include "net/CloudInfo.h"
#include "util/Base64.h"

namespace glimmora {
namespace {

struct CloudClientTest : testing::Test {
    Scheduler scheduler;
    Http http;
    CloudInfo info;
    // The blanks, the slash and the carriage return around the address must be trimmed away, or
    // the requests would not arrive at the plain address mounted below.
    CloudClient client{" http://game.invalid/ \r", std::string(RijndaelData::DEFAULT_SERVER_KEY)};
    Owner screen;
    std::vector<std::string> requests;
    Result<std::string> answer{""};

    CloudClientTest() {
        info.userCode = "c0de";
        http.mount("http://game.invalid", [this](const std::string& path, const std::string& body) {
            requests.push_back(path + ' ' + body);
            // A copy of `answer` as it stands at the request, so a test may change it between two
            // calls and only then advance the scheduler.
            return answer;
        });
    }
};

TEST_F(CloudClientTest, PostsExactBodies) {
    client.saveGameResult(screen, "", 15, true, {});
    client.getInning(screen, {});
    // "c0de", "0", "15", "1", "0" through `base64` and `openssl enc -aes-192-ecb -nopad`.
    EXPECT_EQ(
        requests,
        (std::vector<std::string>{
            "/GlimmoraPlus/Multi/SetBattle/ data=4d62a6002d1bf65f4a6afe4773844057024714f6c26e06fa7010b7fdca1a2320",
            "/GlimmoraPlus/Multi/Inning/ data="}));
}

// Only `bb` has a battle on record, on day 13, and the reply itself names no day, so `aa` comes
// out with 0.
TEST_F(CloudClientTest, AddsTheDayOfTheLastBattleToEachFriend) {
    info.setGameTime("bb", 13);
    answer = Base64::encode("60\rMina\taa\nYuki\tbb");
    std::vector<int> days;
    client.rankGame(screen, 15, [&](const auto& ranking) {
        for (const auto& row : *ranking->list) days.push_back(row.gameTime);
    });
    scheduler.advance(1s);
    EXPECT_EQ(days, (std::vector{0, 13}));
}

TEST_F(CloudClientTest, TellsFailuresApartAndSparesAScreenThatHasGone) {
    std::vector<Failure::Kind> failures;
    const auto note = [&](const Result<Done>& result) { failures.push_back(result.failure().kind); };
    answer = std::string("ERROR");
    client.saveFollow(screen, 1, note);
    answer = Failure{Failure::TIMED_OUT};
    client.saveOrder(screen, 1, note);
    // The temporary owner dies at the end of this statement, before the scheduler advances, so
    // `note` must not run a third time.
    client.saveOrder(Owner(), 1, note);
    scheduler.advance(1s);
    EXPECT_EQ(failures, (std::vector{Failure::REFUSED, Failure::TIMED_OUT}));
}

TEST_F(CloudClientTest, TheOrderingRankingTakesAPlainWordForAnEmptyWeekAndTheFollowerRankingForNoAnswer) {
    const Ranking none;
    const struct {
        const char* reply;
        Result<Ranking> follower, ordering;
    } cases[] = {
        {"", Failure{Failure::TIMED_OUT}, none},
        {"hello", Failure{Failure::TIMED_OUT}, none},
        {"<result><rank>", Failure{Failure::TIMED_OUT}, Failure{Failure::TRANSPORT}},
        {"Error", Failure{Failure::REFUSED}, Failure{Failure::REFUSED}},
        {"<result><rank>4</rank></result>", Ranking{.rank = 4}, Ranking{.rank = 4}},
    };
    const auto outcome = [](const Result<Ranking>& result) {
        return result ? "rank " + std::to_string(result->rank) : "failure " + std::to_string(result.failure().kind);
    };
    for (const auto& [reply, follower, ordering] : cases) {
        answer = std::string(reply);
        // The follower ranking is asked for first, and `heard` is compared in that order.
        std::vector<std::string> heard;
        client.rankFollow(screen, [&](const auto& result) { heard.push_back(outcome(result)); });
        client.rankOrder(screen, CloudClient::Week::THIS,
                         [&](const auto& result) { heard.push_back(outcome(result)); });
        scheduler.advance(1s);
        EXPECT_EQ(heard, (std::vector{outcome(follower), outcome(ordering)})) << reply;
    }
}

}  // namespace
}  // namespace glimmora
