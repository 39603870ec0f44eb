/*
 * Drives a Server over loopback sockets, partly with the game's own client and partly with
 * requests written out byte by byte. The fixture joins a database in a temporary folder, a Server
 * on it, a Listener that hands requests to Server::answer, and a client pointed at the listener's
 * address. The server's calendar comes from a variable that the tests move to reach a new week,
 * while socket deadlines run in real time. Tests that need other limits open a second Listener on
 * the same Server, so that what got registered through it can still be asked for through the
 * client.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "Players.h"
#include "engine/Url.h"
#include "net/CloudDataConstant.h"
#include "net/GetCloudData.h"
#include "server/Listener.h"
#include "server/Server.h"
#include "support/Socket.h"

namespace glimmora::server {
namespace {

using enum CloudClient::Week;
using enum ResultSearchFriend::Status;
using Rows = std::vector<RankRow>;
using namespace CloudDataConstant;
using namespace std::string_literals;

// Sent once with saveGameData and then expected back character for character by the search, the
// record and the friends' ranking.
constexpr auto LOOK = "102/230/345/420/510/-1/720";

// The order of the members matters: the server opens its file in the base's folder and reads now,
// the listener answers through the server, and the client needs the address that the listener got.
// Destruction runs the other way, so the server outlives the listener that calls into it.
struct OverHttp : Players {
    // Atomic because a test sets it on its own thread while the listener may be answering a
    // request on another.
    std::atomic<std::chrono::sys_seconds> now = SATURDAY;
    // The clock is a function and not a time, so assigning to now moves the server into another
    // week without a restart.
    Server server{{.database = folder.path("test.db"), .clock = [this] { return now.load(); }}};
    // Port 0 lets the system pick a free port, which listener.url() then reports.
    Listener listener{"127.0.0.1:0", std::bind_front(&Server::answer, &server)};
    CloudInfo info;
    // Optional so that a test can point it at another listener: emplace destroys the old client
    // before it makes the new one, and ask finds the client through CloudClient::getInstance().
    std::optional<CloudClient> client{std::in_place, listener.url(), KEY};

    // Gives the value itself and not the Result, so a test that expects a refusal must call ask
    // and look at the Result first.
    ResultSearchFriend search(const std::string& member, const std::string& name) {
        return *ask<ResultSearchFriend>(member, &CloudClient::searchFriend, name);
    }
    ResultGameData record(const std::string& member) {
        return *ask<ResultGameData>(member, &CloudClient::loadGameInfo);
    }
    ResultGameRank friends(const std::string& member) {
        return *ask<ResultGameRank>(member, &CloudClient::rankGame, 1);
    }

    /// The status line with which a raw request is answered.
    std::string statusOf(const std::string& request) {
        const auto socket = Socket::connect(listener.url());
        socket.send(request);
        // The version and the blank after it take nine characters, so "HTTP/1.1 200 OK" gives
        // "200". With fewer than nine characters substr throws, which fails the test.
        return socket.receiveUntil("\r\n").substr(9, 3);
    }
};

// One story in which each block rests on the one before. The clock stands at Saturday noon until
// the last block, so the battles fall in week 1.
TEST_F(OverHttp, TwoPlayersRegisterBefriendBattleAndCrossIntoANewWeek) {
    EXPECT_EQ(*ask<NameStatus>("", &CloudClient::searchName, "Mina"), NameStatus::FREE);
    const auto mina = join("Mina");
    const auto yuki = join("Yuki");
    // A name is taken in any mixture of capitals, not just in the spelling that was registered.
    EXPECT_EQ(*ask<NameStatus>("", &CloudClient::searchName, "MINA"), NameStatus::TAKEN);
    EXPECT_EQ(record(mina), (ResultGameData{.data = CloudBattleConstant::DEFAULT_ITEMS}));

    ask<Done>(yuki, &CloudClient::saveGameData, 900, LOOK);
    // Searched for in small letters, she is still shown with the name as she registered it.
    const auto found = search(mina, "yuki").member;
    EXPECT_EQ(found.name + ' ' + found.data, std::string("Yuki ") + LOOK);
    // The invitation takes the id that the search gave. The code from join is a different thing
    // and stays with its member.
    ask<Done>(mina, &CloudClient::inviteFriend, found.id);
    EXPECT_EQ(search(mina, "Yuki").status, ALREADY_INVITED);
    // One invitation shows from both sides, so Yuki cannot send a second one back to Mina.
    EXPECT_EQ(search(yuki, "Mina").status, ALREADY_INVITED);
    EXPECT_EQ(record(yuki).invited, 1);

    // The receiver learns the sender's id from her list of invitations and accepts with it.
    const auto sender = ask<std::vector<CloudFriendData>>(yuki, &CloudClient::inviteList)->at(0);
    ask<Done>(yuki, &CloudClient::inviteAccept, sender.id);
    EXPECT_EQ(search(mina, "Yuki").status, ALREADY_FRIENDS);

    ask<Done>(yuki, &CloudClient::saveGameResult, sender.id, 5, true);
    ask<Done>(yuki, &CloudClient::saveGameResult, "", 2, false);
    // A win with 5 and then a loss with 2 give a score of 2, one win and one loss: the score is
    // the latest, neither the sum nor the best, while wins and losses add up.
    EXPECT_EQ(record(yuki), (ResultGameData{2, 1, 1, 900, LOOK, 0}));
    CloudFriendData row{found.id, "Yuki", CloudBattleConstant::REAL, 2, 1, 1, LOOK, 900};
    // The first number is the time left in the week in seconds: 36 hours are 129600.
    EXPECT_EQ(friends(mina), (ResultGameRank{UNTIL_MONDAY.count(), {{row}}}));

    // The week turns on the exact second. One second before Monday is still week 1, and Monday's
    // first second is already week 2.
    now = SATURDAY + UNTIL_MONDAY - 1s;
    EXPECT_EQ(*ask<int>("", &CloudClient::getInning), 1);
    now = SATURDAY + UNTIL_MONDAY;
    EXPECT_EQ(*ask<int>("", &CloudClient::getInning), 2);
    // The new week starts the score, the wins and the losses at zero, while the 900 and the look
    // stay, because they belong to the member and not to a week. Seven full days are left, 604800
    // seconds.
    row.score = row.win = row.lose = 0;
    EXPECT_EQ(friends(mina), (ResultGameRank{7 * 86400, {{row}}}));
    EXPECT_EQ(record(yuki), (ResultGameData{0, 0, 0, 900, LOOK, 0}));
}

// THIS and LAST are relative to the server's clock, so the same rows move from one to the other
// when the clock passes Monday, without anything being sent.
TEST_F(OverHttp, OrderingKeepsTheWeeksBestAndLastWeekStaysReadable) {
    const auto mina = join("Mina");
    const auto yuki = join("Yuki");
    // Of 50, 80 and 60 the 80 stays. The later 60 is acknowledged like the others but does not
    // lower the best.
    for (const int score : {50, 80, 60}) EXPECT_TRUE(ask<Done>(mina, &CloudClient::saveOrder, score));
    ask<Done>(yuki, &CloudClient::saveOrder, 90);
    // The flag marks the row of the member who asks: true for Mina here, and it would be true for
    // Yuki if she asked.
    const Rows rows{{1, "Yuki", 90, false}, {2, "Mina", 80, true}};
    // Mina's own rank and score come first, then the number of the week, the seconds left in it
    // and the rows.
    EXPECT_EQ(*ask<Ranking>(mina, &CloudClient::rankOrder, THIS), (Ranking{2, 80, 1, UNTIL_MONDAY.count(), rows}));
    // Week 1 has no week before it, and that gives an empty ranking rather than a failure.
    EXPECT_EQ(*ask<Ranking>(mina, &CloudClient::rankOrder, LAST), Ranking{});

    now = SATURDAY + UNTIL_MONDAY;
    // Without an order this week her rank and score are 0, in week 2 with seven full days left.
    EXPECT_EQ(*ask<Ranking>(mina, &CloudClient::rankOrder, THIS), (Ranking{0, 0, 2, 7 * 86400}));
    // The past week keeps its number and its rows, but has no time left.
    EXPECT_EQ(*ask<Ranking>(mina, &CloudClient::rankOrder, LAST), (Ranking{2, 80, 1, 0, rows}));
}

TEST_F(OverHttp, FollowersAreTheLatestCountWhateverTheWeek) {
    const auto mina = join("Mina");
    // The 20 replaces the higher 50, unlike saveOrder, which keeps the best.
    for (const int followers : {50, 20}) EXPECT_TRUE(ask<Done>(mina, &CloudClient::saveFollow, followers));
    // Nearly six weeks later the count still stands. It belongs to no week, so the ranking gives 0
    // for both the week and the time left.
    now = SATURDAY + 1000h;
    EXPECT_EQ(*ask<Ranking>(mina, &CloudClient::rankFollow), (Ranking{1, 20, 0, 0, {{1, "Mina", 20, true}}}));
}

TEST_F(OverHttp, OfRacingRegistrationsExactlyOneGetsTheName) {
    std::vector<std::string> codes;
    // "Mina" stands here twice, the one spelling that can be handed the name a second time; the
    // others differ in their capitals. So codes ends up with one entry, or with two if a "Mina"
    // came first.
    for (const auto* name : {"Mina", "mina", "MINA", "miNa", "Mina", "MinA"}) {
        client->join(screen, name, [&](const auto& result) {
            if (!result->taken) codes.push_back(result->code);
        });
    }
    // The joins do not wait for one another, and their callbacks fill codes later. Both steps are
    // needed before codes is read.
    http.settle(Http::TIME_LIMIT);
    scheduler.advance(FRAME_TIME);
    // The same spelling from the same address may be handed the name again, but then the earlier code is void.
    EXPECT_EQ(std::ranges::count_if(codes,
                                    [&](const auto& code) {
                                        // A void code cannot load a record, so this counts the
                                        // codes that still belong to a member.
                                        return static_cast<bool>(ask<ResultGameData>(code, &CloudClient::loadGameInfo));
                                    }),
              1);
}

// Until a new member is heard from, the same spelling from the same address gets the name again
// under a new code, and the earlier code is void. The test follows that rule first on direct
// connections and then behind a proxy.
TEST_F(OverHttp, ARegistrationThatMayNotHaveArrivedIsHandedAgainOnlyToTheAddressThatAskedForIt) {
    const Listener behindProxy{"127.0.0.1:0", std::bind_front(&Server::answer, &server), {.proxies = {"127.0.0.9"}}};
    // Ciphers the form and reads the reply here, because the test has to choose the source address
    // and the headers itself.
    const GetCloudData protocol(KEY);
    // The code that a join from that loopback address, perhaps with headers, is answered with; "" for none.
    const auto join = [&](const std::string& from, const std::string& name, const std::string& headers = "") {
        const auto body = encodeForm({{FORM_FIELD, protocol.getData({name})}});
        // Binding to another loopback address makes the join look like that of another client.
        // Both listeners lead to the same Server, so a name registered through one is taken on the
        // other.
        const auto socket =
            Socket::connect((from == "127.0.0.9" || !headers.empty() ? behindProxy : listener).url(), from);
        socket.send(fmt::format("POST {}{} HTTP/1.1\r\nHost: a\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}",
                                PASS, JOIN, headers, body.size(), body));
        // No zero byte is expected, so this reads on until the server closes the connection, as
        // "Connection: close" asks it to.
        const auto answer = socket.receiveUntil(std::string(1, '\0'));
        const auto result = protocol.resultJoin(answer.substr(answer.find("\r\n\r\n") + 4));
        return result ? result->code : "";
    };
    // Not a mere question: loading the record is a request carried out for the member, so with a
    // valid code it also claims the name. Call it with the new code only once the joins that
    // should be handed again are done.
    const auto opens = [&](const std::string& code) {
        return static_cast<bool>(ask<ResultGameData>(code, &CloudClient::loadGameInfo));
    };
    const auto forwarded = [](const std::string& address) { return "X-Forwarded-For: " + address + "\r\n"; };

    const auto first = join("127.0.0.2", "Mina");
    ASSERT_NE(first, "");
    // Neither the same spelling from another address nor another spelling from the same address is
    // enough.
    EXPECT_EQ(join("127.0.0.3", "Mina"), "");
    EXPECT_EQ(join("127.0.0.2", "MINA"), "");
    // A header from anybody but the proxy counts for nothing.
    EXPECT_EQ(join("127.0.0.3", "Mina", "X-Forwarded-For: 127.0.0.2\r\n"), "");
    const auto again = join("127.0.0.2", "Mina");
    EXPECT_NE(again, "");
    EXPECT_NE(again, first);
    EXPECT_FALSE(opens(first));
    // Once she is heard from, the name is hers alone.
    EXPECT_TRUE(opens(again));
    EXPECT_EQ(join("127.0.0.2", "Mina"), "");
    // The refused attempt must not have replaced her code either.
    EXPECT_TRUE(opens(again));

    // Behind a proxy, the address is the one that the proxy forwards.
    ASSERT_NE(join("127.0.0.9", "Yuki", forwarded("203.0.113.7")), "");
    // Another forwarded address is another client, although the connection comes from the same
    // proxy.
    EXPECT_EQ(join("127.0.0.9", "Yuki", forwarded("203.0.113.8")), "");
    EXPECT_EQ(join("127.0.0.9", "Yuki"), "");
    // Of several forwarded addresses the last one counts, the one that the nearest proxy added.
    // What stands before it may have been sent by the client itself, so it must not decide.
    EXPECT_TRUE(opens(join("127.0.0.9", "Yuki", forwarded("198.51.100.1, 203.0.113.7"))));
}

TEST_F(OverHttp, UnclearAndUnwelcomeRequestsGetTheirStatus) {
    // Ends before any Host line, so that a case can add its own spelling or leave it out; host
    // adds an ordinary one.
    const std::string inning = "POST /GlimmoraPlus/Multi/Inning/ HTTP/1.1\r\n";
    const std::string host = inning + "Host: a\r\n";
    // The first ten must be served: among them HTTP/1.0, which needs no Host, a chunked body,
    // blank and padded header values, an empty line in front, and a Host with a port, in brackets
    // or empty. The others lack the Host that HTTP/1.1 demands, give two lengths, are too large,
    // or name a wrong method or path. Two lengths are refused even if equal; of 5 and 50, the
    // second would fit the bytes sent, 5 and 45.
    const std::pair<std::string, const char*> cases[] = {
        {host + "Content-Length: 5\r\n\r\ndata=", "200"},
        {"POST /GlimmoraPlus/Multi/Inning/ HTTP/1.0\r\nContent-Length: 5\r\n\r\ndata=", "200"},
        {host + "Transfer-Encoding: chunked\r\n\r\n5\r\ndata=\r\n0\r\n\r\n", "200"},
        {host + "X-Empty:\r\nX-Blank:   \r\nX-Padded: \t a b \t\r\nContent-Length: 5\r\n\r\ndata=", "200"},
        {inning + "host:a\r\ncontent-length:5\r\n\r\ndata=", "200"},
        {"\r\n" + host + "Content-Length: 5\r\n\r\ndata=", "200"},
        {"POST /GlimmoraPlus/Multi/Inning/?a=%41%20b HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\ndata=", "200"},
        {inning + "Host: games.example.org:8080\r\nContent-Length: 5\r\n\r\ndata=", "200"},
        {inning + "Host: [2001:db8::7]:8080\r\nContent-Length: 5\r\n\r\ndata=", "200"},
        {inning + "Host:\r\nContent-Length: 5\r\n\r\ndata=", "200"},
        {inning + "Content-Length: 5\r\n\r\ndata=", "400"},
        {host + "Content-Length: 5\r\nContent-Length: 5\r\n\r\ndata=", "400"},
        {host + "Content-Length: 5\r\ncontent-length: 50\r\n\r\ndata=" + std::string(45, 'x'), "400"},
        {host + "Content-Length: 1000000\r\n\r\n" + std::string(1000000, 'x'), "413"},
        {"GET /GlimmoraPlus/Multi/Inning/ HTTP/1.1\r\nHost: a\r\n\r\n", "405"},
        {"POST /elsewhere HTTP/1.1\r\nHost: a\r\n\r\n", "404"},
    };
    // The cut keeps the million bytes of one case out of a failure message.
    for (const auto& [request, status] : cases) EXPECT_EQ(statusOf(request), status) << request.substr(0, 100);
}

/// Requests whose end, or whose meaning, a proxy in front might read otherwise than the server does. Each one
/// hides a registration in what the server could take for its body, and another after it.
TEST_F(OverHttp, ARequestThatCouldBeReadTwoWaysIsRefusedAtOnceAndEndsItsConnection) {
    // The server's own deadline would close a connection that it left waiting, but only after the socket has
    // given up waiting for an answer.
    const Listener patient{"127.0.0.1:0", std::bind_front(&Server::answer, &server), {.deadline = 60s}};
    const GetCloudData protocol{KEY};
    const auto form = [&](const char* name) { return encodeForm({{FORM_FIELD, protocol.getData({name})}}); };
    // The length is counted from the body given, so whatever is appended to a chunked body still
    // lies within it. No Host is added, and headers must bring their own line breaks.
    const auto create = [&](const std::string& path, const std::string& headers, const std::string& body) {
        return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers, body.size(), body);
    };
    const std::string join = std::string(PASS) + JOIN;
    // A complete second request. A reader that goes by the chunks finds it after the end of the
    // first body, one that goes by the length finds it inside that body.
    const std::string hidden = create(join, "Host: a\r\n", form("Hide"));
    const std::string body = form("Smug");
    // One chunk that holds the form, with its size in hexadecimal, and then the chunk of size 0
    // that ends the body. A form of 26 bytes would begin with 1a.
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    const std::string host = "Host: a\r\n";

    // The doubts concern the transfer coding, folded lines, the Host, stray characters, and
    // lengths that are not one plain number. An unknown coding gets 501 if it stands alone, but
    // 400 beside a Content-Length. Too long a body gets 413, also when the number, twenty nines,
    // does not fit in 64 bits. The s after a literal with \0 keeps its full length; a plain
    // literal would end at the zero byte.
    const std::pair<std::string, const char*> cases[] = {
        {create(join, host + "Transfer-Encoding: xchunked\r\n", chunked + hidden), "400"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Transfer-Encoding: xchunked\r\n\r\n" + chunked, "501"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked, "501"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" +
             chunked,
         "400"},
        {create(join, host + "Transfer-Encoding : chunked\r\n", chunked + hidden), "400"},
        {create(join, host + "Transfer-Encoding\t: chunked\r\n", chunked + hidden), "400"},
        {create(join, host + "X-Note: a\r\n folded\r\n", body), "400"},
        {create(join, host + "X-Note: a\r\n\tfolded\r\n", body), "400"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Content-Length: " + std::to_string(body.size()) +
             "\r\nX-Note: a\r\n folded\r\n\r\n" + body,
         "400"},
        {create(join, host + "Transfer-Encoding:\r\n chunked\r\n", chunked + hidden), "400"},
        {create(join, host + "Transfer-Encoding: chunked\r\n", chunked + hidden), "400"},
        {create(join, host + "Host: b\r\n", body), "400"},
        {create(join, "Host: a, b\r\n", body), "400"},
        {create(join, "Host: a b\r\n", body), "400"},
        {create(join, "Host: [::1\r\n", body), "400"},
        {create(join, "Host: a:80x\r\n", body), "400"},
        {"POST " + join + " HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked + hidden, "400"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n" +
             fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", 9000, std::string(9000, 'x')) + hidden,
         "413"},
        {create(join, host + "host: a\r\n", body), "400"},
        {create(std::string(PASS) + "/Member/Search/\0x"s, host, body), "400"},
        {create(std::string(PASS) + "/Member/Search/\x01x", host, body), "400"},
        {create(std::string(PASS) + "/Member/Search/\x7fx", host, body), "400"},
        {create(join, host + "X-Note: a\0b\r\n"s, body), "400"},
        {create(join, host + "X-Note: a\rb\r\n", body), "400"},
        {create(join, host + ": nameless\r\n", body), "400"},
        {create(std::string(PASS) + "/Member/Search/ x", host, body), "400"},
        {create(std::string(PASS) + "/Member/Search/%00x", host, body), "400"},
        {fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: +{}\r\n\r\n{}", join, host, body.size(), body), "400"},
        {fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}, {}\r\n\r\n{}", join, host, body.size(), body.size(),
                     body),
         "400"},
        {fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {} \r\n\r\n{}", join, host, body.size(), body), "400"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Content-Length: -1\r\n\r\n" + body, "400"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Content-Length:\r\n\r\n" + body, "400"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Content-Length: 100000\r\n\r\n" + body, "413"},
        {"POST " + join + " HTTP/1.1\r\n" + host + "Content-Length: 99999999999999999999\r\n\r\n" + body, "413"},
    };
    for (const auto& [request, status] : cases) {
        // A new connection for each case, since the server must have closed the one before.
        const auto socket = Socket::connect(patient.url());
        socket.send(request);
        // Reads until the server hangs up or the socket's own wait runs out, so that a second
        // answer would be seen too.
        const auto answer = socket.receiveUntil(std::string(1, '\0'));
        // With no complete status there is nothing to cut out, and "none" makes that show as a
        // plain mismatch.
        EXPECT_EQ(answer.size() > 12 ? answer.substr(9, 3) : "none", status)
            << testing::PrintToString(request.substr(0, 120));
        // One answer, and the hidden request not served after it.
        std::size_t heads = 0;
        for (auto at = answer.find("HTTP/1."); at != std::string::npos; at = answer.find("HTTP/1.", at + 1)) ++heads;
        EXPECT_EQ(heads, 1U) << testing::PrintToString(request.substr(0, 120)) << answer;
        // It was the server that hung up, long before its deadline.
        EXPECT_TRUE(socket.hungUp()) << testing::PrintToString(request.substr(0, 120));
    }
    // Smug would come from the body of a refused request, Hide from the request tucked in behind
    // it.
    for (const auto* name : {"Smug", "Hide"})
        EXPECT_EQ(*ask<NameStatus>("", &CloudClient::searchName, name), NameStatus::FREE);
}

/// The library refuses these lengths itself, before it hands the head over; the refusal must reach the connection
/// that sent it, whatever other heads are on their way meanwhile, and nothing that follows it may be served.
TEST_F(OverHttp, ALengthThatTheLibraryRefusesIsAnsweredOnItsOwnConnectionAloneWhileOtherHeadsAreComing) {
    // The deadline lies far beyond the pauses below, so a connection that closes was closed for
    // its request, and the unfinished ones are not cut meanwhile.
    const Listener patient{"127.0.0.1:0", std::bind_front(&Server::answer, &server), {.deadline = 60s}};
    const GetCloudData protocol{KEY};
    const std::string form = encodeForm({{FORM_FIELD, protocol.getData({"Hide"})}});
    const std::string hidden =
        fmt::format("POST {}{} HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{}", PASS, JOIN, form.size(), form);
    // A sound request cut after its first line, so that a head can be begun now and finished
    // later; line + rest is the whole of it.
    const std::string line = "POST /GlimmoraPlus/Multi/Inning/ HTTP/1.1\r\n",
                      rest = "Host: a\r\nContent-Length: 5\r\n\r\ndata=";
    // A sign, a list, even of equal lengths, and an empty value are malformed; twenty nines are a
    // number, but too large a one.
    const std::pair<const char*, const char*> lengths[] = {
        {"+5", "400"}, {"5, 5", "400"}, {"", "400"}, {"99999999999999999999", "413"}};
    for (const auto& [length, status] : lengths) {
        // Heads that have begun before the refused one and after it, and one that lacks only its last line.
        std::vector<Socket> honest;
        honest.push_back(Socket::connect(patient.url()));
        honest.back().send(line);
        honest.push_back(Socket::connect(patient.url()));
        // Goes as far as the line break after the length, so the empty line that ends the head is
        // still owed.
        honest.back().send(line + rest.substr(0, rest.find("\r\n\r\n") + 2));
        const auto refused = Socket::connect(patient.url());
        refused.send(line + "Host: a\r\n");
        honest.push_back(Socket::connect(patient.url()));
        honest.back().send(line);
        // Time for the server to take the last line in, so that the head refused is not the latest to begin.
        std::this_thread::sleep_for(50ms);
        // After "data=" follows the hidden request at once. If "+5" or "5, 5" were taken for 5,
        // the body would end exactly there, and the join would be served as the next request.
        refused.send(fmt::format("Content-Length: {}\r\n\r\ndata={}", length, hidden));

        const auto answer = refused.receiveUntil(std::string(1, '\0'));
        EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 "s + status) << length;
        // Starting from 1 passes over the answer's own status line; any other would mean that the
        // hidden request was answered too.
        EXPECT_EQ(answer.find("HTTP/1.", 1), std::string::npos) << length << ": " << answer;
        EXPECT_TRUE(refused.hungUp()) << length;

        // Finishes what was begun: the first and the last lack everything after the request line,
        // the middle one just the empty line and the body.
        honest[0].send(rest);
        honest[1].send("\r\ndata=");
        honest[2].send(rest);
        for (const Socket& socket : honest) {
            // Each is served, and again on the same connection.
            EXPECT_TRUE(socket.receiveUntil("\r\n").ends_with("HTTP/1.1 200 OK\r\n")) << length;
            // Reads the rest of the head and leaves the body, which therefore comes in front of
            // the next status line. Hence ends_with and not an exact comparison.
            socket.receiveUntil("\r\n\r\n");
            socket.send(line + rest);
            EXPECT_TRUE(socket.receiveUntil("\r\n").ends_with("HTTP/1.1 200 OK\r\n")) << length;
            EXPECT_FALSE(socket.hungUp()) << length;
        }
    }
    EXPECT_EQ(*ask<NameStatus>("", &CloudClient::searchName, "Hide"), NameStatus::FREE);
}

TEST_F(OverHttp, ASoundRequestWithALongHeadIsServedHoweverItArrives) {
    std::string headers;
    // Sixty lines of 74 or 75 bytes make 4490 bytes, many times the smaller pieces below.
    for (int i = 0; i < 60; ++i) headers += fmt::format("X-Filler-{}: {}\r\n", i, std::string(60, 'a' + i % 26));
    const std::string request =
        "POST /GlimmoraPlus/Multi/Inning/ HTTP/1.1\r\nHost: a\r\n" + headers + "Content-Length: 5\r\n\r\ndata=";
    // Whole, in pieces of 700 bytes and in pieces of 61, which is shorter than one filler line, so
    // that the cuts fall at changing places in names, values and line ends.
    for (const std::size_t piece : {request.size(), std::size_t{700}, std::size_t{61}}) {
        const auto socket = Socket::connect(listener.url());
        for (std::size_t sent = 0; sent < request.size(); sent += piece) {
            socket.send(request.substr(sent, piece));
            // Without a pause the system could join the pieces again before the server reads them.
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(socket.receiveUntil("\r\n").substr(9, 3), "200") << piece;
    }
}

TEST_F(OverHttp, AFloodOfStalledConnectionsFromOneAddressLeavesTheOthersServed) {
    constexpr unsigned PER_ADDRESS = 16;
    // One address may hold 16 of the 64 places, so a flood from a single address leaves 48 for
    // others.
    const Listener small{"127.0.0.1:0",
                         std::bind_front(&Server::answer, &server),
                         {.connectionsPerAddress = PER_ADDRESS, .connections = 4 * PER_ADDRESS}};
    const std::string post = "POST /GlimmoraPlus/Multi/Inning/ HTTP/1.1\r\nHost: a\r\nContent-Length: ";
    std::vector<Socket> flood;
    // Three hundred connections that stall in three ways: silent, in the middle of the head, and
    // in the body with 5 of its 99 bytes. With 16 places for the address, 284 of them have to be
    // dropped.
    for (int i = 0; i < 100; ++i) {
        for (const auto& start : {std::string(), post, post + "99\r\n\r\ndata="}) {
            // The vector keeps the sockets open; a closed one would give its place back. The
            // address differs from the client's, as the limit is counted for each address.
            flood.emplace_back(Socket::connect(small.url(), "127.0.0.2")).send(start);
        }
    }
    // The fixture's client talks to the other listener, whose places the flood does not touch.
    client.emplace(small.url(), KEY);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(*ask<int>("", &CloudClient::getInning), 1);
    // The server had taken and dropped the whole flood before it took the honest requests.
    EXPECT_EQ(std::ranges::count_if(flood, [](const Socket& socket) { return !socket.hungUp(); }), PER_ADDRESS);
}

TEST_F(OverHttp, ARequestThatTricklesInIsCutAtTheDeadline) {
    constexpr auto DEADLINE = 2s;
    const Listener strict{"127.0.0.1:0", std::bind_front(&Server::answer, &server), {.deadline = DEADLINE}};
    // The body has 114 bytes, so at ten bytes a second it alone takes over eleven seconds, well
    // past the deadline of two.
    const std::string body = "data=&padding=" + std::string(100, 'x');
    const std::string request = fmt::format(
        "POST /GlimmoraPlus/Multi/Inning/ HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);

    // A byte every tenth of a second, from the first or from the first of the body, never gets to the end.
    for (const std::size_t atOnce : {std::size_t{0}, request.size() - body.size()}) {
        const auto socket = Socket::connect(strict.url());
        socket.send(request.substr(0, atOnce));
        // The last byte is held back, so the request stays unfinished however long the server
        // waits, and a hang-up cannot come from its having been answered.
        for (std::size_t sent = atOnce; sent + 1 < request.size() && !socket.hungUp(); ++sent) {
            socket.send(request.substr(sent, 1));
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(socket.hungUp()) << atOnce;
    }

    // Each answer starts the time of the next request anew.
    const auto socket = Socket::connect(strict.url());
    for (int i = 0; i < 3; ++i) {
        // Each pause is 1.2 seconds, within the deadline of 2. Two of them make 2.4, so a deadline
        // counted from the start of the connection would cut the third request.
        if (i > 0) std::this_thread::sleep_for(DEADLINE * 6 / 10);
        socket.send(request);
        // After the body of the answer before, which ends in no line break.
        EXPECT_TRUE(socket.receiveUntil("\r\n").ends_with("HTTP/1.1 200 OK\r\n")) << i;
        socket.receiveUntil("\r\n\r\n");
    }
}

}  // namespace
}  // namespace glimmora::server
