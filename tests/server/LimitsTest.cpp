/*
 * Tests how writes are limited by client address. Buckets drives a Throttle directly with a clock
 * moved by hand, to check refilling and what a full table forgets. Limited sends raw HTTP from
 * several loopback addresses to a server with small limits, through one listener that is reached
 * directly and one that accepts a forwarding header from a proxy. Since the tests count requests
 * exactly, each extra join, save or claim from an address changes the answers that follow.
 */
#include <fmt/format.h>

#include "Players.h"
#include "net/CloudDataConstant.h"
#include "net/GetCloudData.h"
#include "server/Listener.h"
#include "server/Server.h"
#include "support/Socket.h"
#include "util/Base64.h"

namespace glimmora::server {
namespace {

using namespace CloudDataConstant;
struct Buckets : testing::Test {
    std::chrono::steady_clock::time_point now;
    // Three joins an hour means that one comes back every 20 minutes; two claims an hour, one
    // every 30.
    Throttle throttle{{.joins = {3, 1h}, .claims = {2, 1h}}, [this] { return now; }};

    // Makes all the tries even after a refusal, and returns how many were let through.
    int allowed(Write kind, const std::string& client, int tries) {
        int count = 0;
        for (int i = 0; i < tries; ++i) count += throttle.allows(kind, client);
        return count;
    }
};

TEST_F(Buckets, EachAddressSpendsItsOwnPeriodsWorthAndThenWhatRefills) {
    EXPECT_EQ(allowed(Write::JOIN, "1.2.3.4", 5), 3);
    EXPECT_EQ(allowed(Write::JOIN, "1.2.3.5", 5), 3);
    EXPECT_EQ(allowed(Write::CLAIM, "1.2.3.4", 5), 2);

    // One second short of the 20 minutes nothing has come back. The five refused tries cost
    // nothing either, since one join is allowed as soon as the second has passed.
    now += 20min - 1s;
    EXPECT_EQ(allowed(Write::JOIN, "1.2.3.4", 5), 0);
    now += 1s;
    EXPECT_EQ(allowed(Write::JOIN, "1.2.3.4", 5), 1);
    // However long the wait, the allowance stops at the three of one period.
    now += 100h;
    EXPECT_EQ(allowed(Write::JOIN, "1.2.3.4", 5), 3);

    // No limit for other writes, none for what changes nothing, none for the game's own player.
    EXPECT_EQ(allowed(Write::OTHER, "1.2.3.4", 1000), 1000);
    EXPECT_EQ(allowed(Write::NONE, "1.2.3.4", 1000), 1000);
    EXPECT_EQ(allowed(Write::JOIN, "", 1000), 1000);
}

/// How often a text comes in what was logged.
int countIn(const std::string& log, std::string_view text) {
    int count = 0;
    // The search goes on one character after each match, so overlapping matches count too.
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

TEST_F(Buckets, AFullTableForgetsTheAddressSeenLeastRecentlyAndSaysSoOnceEachWay) {
    // Room for three addresses, so that the fourth must push one out.
    Throttle small{{.joins = {3, 1h}, .addresses = 3}, [this] { return now; }};
    const auto joins = [&](const char* client, int tries) {
        int count = 0;
        for (int i = 0; i < tries; ++i) count += small.allows(Write::JOIN, client);
        return count;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(joins("a", 4), 3);
    EXPECT_EQ(joins("b", 1), 1);
    EXPECT_EQ(joins("c", 1), 1);
    // Seen again, so that b is now the least recently seen.
    EXPECT_EQ(joins("a", 1), 0);

    // They push out b, c, a and d in turn, which leaves e, f and g.
    for (const auto* newcomer : {"d", "e", "f", "g"}) EXPECT_EQ(joins(newcomer, 1), 1) << newcomer;
    EXPECT_EQ(small.size(), 3);
    // Forgotten, b starts afresh; the last three, whom the table holds, are still counted.
    EXPECT_EQ(joins("b", 3), 3);
    // The return of b has pushed out e, but g is still held with one join spent, so 2 of its 3 are
    // left.
    EXPECT_EQ(joins("g", 3), 2);

    // Once they have all refilled, the table lets them go as requests come.
    now += 1h;
    EXPECT_EQ(joins("h", 1), 1);
    // At least two of the three old entries must have gone for h to fit within this bound.
    EXPECT_LE(small.size(), 2);
    const auto log = testing::internal::GetCapturedStderr();
    // Five addresses were pushed out, yet the log tells of it once, and once more when there is
    // room.
    EXPECT_EQ(countIn(log, "the table of addresses that write is full (3 of them)"), 1) << log;
    EXPECT_EQ(countIn(log, "has room again"), 1) << log;
    EXPECT_LT(log.find("is full"), log.find("room again")) << log;
}

TEST_F(Buckets, ACrowdOfAddressesLargerThanTheTableNeverShutsOutANewcomer) {
    // Half as many again as the table holds, so a third of the crowd is forgotten on the way.
    const auto crowd = MOST_ADDRESSES + MOST_ADDRESSES / 2;
    std::size_t refused = 0;
    for (std::size_t i = 0; i < crowd; ++i) refused += !throttle.allows(Write::JOIN, std::to_string(i));
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(throttle.size(), MOST_ADDRESSES);
    EXPECT_TRUE(throttle.allows(Write::JOIN, "new"));
    EXPECT_TRUE(throttle.allows(Write::CLAIM, "new"));
    // Those seen most recently are still counted.
    EXPECT_EQ(allowed(Write::JOIN, std::to_string(crowd - 1), 5), 2);
}

/// A server with small limits, over HTTP.
struct Limited : Players {
    Server server{{.database = folder.path("test.db"),
                   .adverts = adverts(),
                   .clock = [] { return SATURDAY; },
                   .limits = {.joins = {2, 1h}, .claims = {2, 1h}, .writes = {2, 1min}}}};
    // The listeners hold a pointer to the server, so they are declared after it and destroyed
    // before it. Port 0 lets the system choose a free port, which url() then tells.
    Listener listener{"127.0.0.1:0", std::bind_front(&Server::answer, &server)};
    Listener behindProxy{"127.0.0.1:0",
                         std::bind_front(&Server::answer, &server),
                         {.connectionsPerAddress = 2, .proxies = {"127.0.0.9"}}};
    const GetCloudData protocol{KEY};
    // A second connection to the server's file; its generation is compared before and after to
    // show that refused requests wrote nothing.
    Database database{folder.path("test.db"), Durability::CRASH};

    std::vector<Advert> adverts() {
        folder.write("ads.xml", R"(<adverts><advert code="tea" position="99" reward="gold" count="50">
                                     <text lang="ENG">Tea</text></advert></adverts>)");
        return loadAdverts(folder.path("ads.xml"));
    }

    /// The body of the answer to a request from that loopback address. One with headers of its own goes to the
    /// listener that has a proxy in front.
    std::string post(const std::string& from, const std::string& path, const std::string& data,
                     const std::string& headers = "") {
        const auto body = encodeForm({{FORM_FIELD, data}});
        const auto socket = Socket::connect((headers.empty() ? listener : behindProxy).url(), from);
        // Headers passed in must end with their own line break, as Content-Length follows
        // directly. The server is asked to close the connection, which ends the reading below.
        socket.send(fmt::format("POST {} HTTP/1.1\r\nHost: a\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}",
                                path, headers, body.size(), body));
        // The end mark is a NUL byte, which a text answer does not contain, so everything is read
        // until the connection closes. It is built by length because a literal "\0" would convert
        // to an empty string.
        const auto answer = socket.receiveUntil(std::string(1, '\0'));
        const auto headersEnd = answer.find("\r\n\r\n");
        return headersEnd == std::string::npos ? "" : answer.substr(headersEnd + 4);
    }
    std::string game(const std::string& from, const std::string& endpoint, const std::vector<std::string>& fields,
                     const std::string& headers = "") {
        return post(from, std::string(PASS) + endpoint, protocol.getData(fields), headers);
    }
    /// The new member's code, or "" when none was made.
    std::string join(const std::string& from, const std::string& name, const std::string& headers = "") {
        // Refused and failed joins both come out as "", so a test that cares which one it was has
        // to check the raw answer.
        const auto result = protocol.resultJoin(game(from, JOIN, {name}, headers));
        return result ? result->code : "";
    }
    std::string claim(const std::string& from, const std::string& user) {
        return Base64::decode(
            post(from, "/app/swf_fill_result.aspx", Base64::encode("user_no\t" + user + "\rcode\ttea")));
    }
};

TEST_F(Limited, EachKindOfWriteIsRefusedInTheProtocolsOwnWordsOncePastItsLimitAndChangesNothing) {
    const auto mina = join("127.0.0.2", "Mina");
    ASSERT_FALSE(mina.empty());
    EXPECT_NE(join("127.0.0.2", "Yuki"), "");
    // Two saves of different kinds use up the limit of two writes, and a third kind is refused
    // below: they share one allowance. Joins and claims are counted apart from them.
    EXPECT_EQ(game("127.0.0.2", SAVE_FOLLOW, {mina, "5"}), RESULT_SUCCESS);
    EXPECT_EQ(game("127.0.0.2", SAVE_ORDER, {mina, "5"}), RESULT_SUCCESS);
    EXPECT_EQ(claim("127.0.0.2", "phone1"), ADConstant::SUCCESS);
    EXPECT_EQ(claim("127.0.0.2", "phone2"), ADConstant::SUCCESS);

    const auto before = database.generation();
    // A refused join is answered in the encoded form of the protocol, a refused save with the
    // plain word.
    EXPECT_EQ(game("127.0.0.2", JOIN, {"Rosa"}), protocol.getData({RESULT_ERROR}));
    EXPECT_EQ(game("127.0.0.2", SAVE_GAME_DATA, {mina, "5", CloudBattleConstant::DEFAULT_ITEMS}), RESULT_ERROR);
    EXPECT_EQ(claim("127.0.0.2", "phone3"), RESULT_ERROR);
    EXPECT_EQ(database.generation(), before);

    // Reading is not limited, another address has limits of its own, and the game's own player has none.
    EXPECT_EQ(game("127.0.0.2", SEARCH_ID, {"Rosa"}), protocol.getData({RESULT_SUCCESS}));
    EXPECT_TRUE(game("127.0.0.2", RANK_FOLLOW, {mina}).starts_with("<?xml"));
    EXPECT_NE(join("127.0.0.3", "Rosa"), "");
    EXPECT_EQ(claim("127.0.0.3", "phone3"), ADConstant::SUCCESS);
    // These go to the server without a listener and thus without an address, so three joins pass a
    // limit of two.
    for (const auto* name : {"Hana", "Emma", "Lily"}) {
        const auto reply =
            server.answer(std::string(PASS) + JOIN, encodeForm({{FORM_FIELD, protocol.getData({name})}}));
        EXPECT_NE(protocol.resultJoin(reply.body)->code, "") << name;
    }
}

TEST_F(Limited, ACrowdOfAddressesThatFillsTheTableLeavesANewcomerFreeToRegister) {
    constexpr int CROWD = 60;
    // The table holds 30 addresses and 60 come, so half of them must be forgotten. This server is
    // declared before its listener, which points to it.
    Server crowded{{.database = folder.path("crowded.db"), .limits = {.joins = {2, 1h}, .addresses = CROWD / 2}}};
    const Listener door{"127.0.0.1:0", std::bind_front(&Server::answer, &crowded)};
    const auto join = [&](const std::string& from, const char* name) {
        const auto body = encodeForm({{FORM_FIELD, protocol.getData({name})}});
        const auto socket = Socket::connect(door.url(), from);
        socket.send(fmt::format("POST {}{} HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                PASS, JOIN, body.size(), body));
        const auto answer = socket.receiveUntil(std::string(1, '\0'));
        const auto result = protocol.resultJoin(answer.substr(answer.find("\r\n\r\n") + 4));
        return result ? result->code : "";
    };
    // Each spends a registration on a name that is too short to be stored.
    for (int i = 0; i < CROWD; ++i) EXPECT_EQ(join(fmt::format("127.0.1.{}", i + 1), "ab"), "");
    // The newcomer gets the full allowance of two, and the third is refused, so a full table still
    // counts whoever it holds.
    EXPECT_NE(join("127.0.2.1", "Newbie"), "");
    EXPECT_NE(join("127.0.2.1", "Newbie2"), "");
    EXPECT_EQ(join("127.0.2.1", "Newbie3"), "");
}

TEST_F(Limited, ARequestThroughAProxyCountsForTheAddressThatItForwards) {
    const auto forwarded = [](const std::string& list) { return "X-Forwarded-For: " + list + "\r\n"; };
    // Idle connections from the proxy are not refused, as they would be from anybody else past two.
    std::vector<Socket> idle;
    for (int i = 0; i < 3; ++i) idle.push_back(Socket::connect(behindProxy.url(), "127.0.0.9"));

    // Each proxy adds the address it saw at the end of the list, so the last entry counts and what
    // stands before it is ignored. The first two joins are therefore one client's, and the third
    // is refused.
    EXPECT_NE(join("127.0.0.9", "Mina", forwarded("203.0.113.7")), "");
    EXPECT_NE(join("127.0.0.9", "Yuki", forwarded("198.51.100.1, 203.0.113.7")), "");
    EXPECT_EQ(join("127.0.0.9", "Rosa", forwarded("203.0.113.7")), "");
    // The next three IPv6 addresses agree in their first 64 bits and share one allowance of two.
    // The fourth differs within those bits and has its own.
    EXPECT_NE(join("127.0.0.9", "Rosa", forwarded("203.0.113.7,2001:db8::1")), "");
    EXPECT_NE(join("127.0.0.9", "Hana", forwarded("2001:db8::2")), "");
    EXPECT_EQ(join("127.0.0.9", "Emma", forwarded("2001:db8::3")), "");
    EXPECT_NE(join("127.0.0.9", "Emma", forwarded("2001:db8:0:1::3")), "");

    // From anybody else the header counts for nothing.
    EXPECT_NE(join("127.0.0.2", "Nara", forwarded("203.0.113.8")), "");
    EXPECT_NE(join("127.0.0.2", "Sora", forwarded("203.0.113.9")), "");
    EXPECT_EQ(join("127.0.0.2", "Mira", forwarded("203.0.113.10")), "");
}

TEST_F(Limited, AForwardedAddressIsReadWithItsPortOrBlanksAndOneThatCannotBeReadIsRefused) {
    const auto forwarded = [](const std::string& list) { return "X-Forwarded-For: " + list + "\r\n"; };
    // Each group is one address, which may register twice.
    const std::vector<std::vector<std::string>> sameAddress = {
        {"203.0.113.20:4711", "203.0.113.20", "198.51.100.1, 203.0.113.20:80"},
        {"[2001:db8:5::1]:443", "2001:db8:5::2", "[2001:db8:5::3]"},
        {"198.51.100.1, 203.0.113.30 ,", " 203.0.113.30\t", "203.0.113.30, , "},
    };
    int named = 0;
    for (const auto& forms : sameAddress) {
        for (std::size_t i = 0; i < forms.size(); ++i) {
            // Every try takes a new name, so a refusal comes from the limit and not from a name
            // already taken.
            const auto code = join("127.0.0.9", fmt::format("Name{}", ++named), forwarded(forms[i]));
            // The third form is refused just when all three were read as one address, since each
            // address may register twice.
            EXPECT_EQ(code.empty(), i == 2) << forms[i];
        }
    }

    testing::internal::CaptureStderr();
    const auto before = database.generation();
    // The last of these ends in nonsense after a readable address: the request is refused and does
    // not fall back to the earlier entry.
    for (const auto* unreadable : {"nonsense", "203.0.113.40:port", "[2001:db8::1", "[2001:db8::1]x", "1.2.3.4:", ",",
                                   "", "203.0.113.41, nonsense"}) {
        EXPECT_EQ(join("127.0.0.9", fmt::format("Name{}", ++named), forwarded(unreadable)), "") << unreadable;
    }
    // Some header is needed to reach the listener behind the proxy. Without a forwarded address
    // the proxy's request is refused as well.
    EXPECT_EQ(join("127.0.0.9", "Nobody", "X-Other: 1\r\n"), "");
    const auto log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(database.generation(), before);
    // Nine requests were refused for this, but the log mentions it once and quotes the first.
    EXPECT_EQ(countIn(log, "names no address"), 1) << log;
    EXPECT_NE(log.find("\"nonsense\""), std::string::npos) << log;
    // Nothing of that was charged to the proxy, which still speaks for others.
    EXPECT_NE(join("127.0.0.9", "Later", forwarded("203.0.113.42")), "");
}

}  // namespace
}  // namespace glimmora::server
