/*
 * Checks the ranking page against replies of a game server. One test uses the built-in server; the
 * others replace it with answerWith, mostly fed by ranking, which writes a reply of any length.
 * The reply must be set before the page is opened, since the page asks for it on opening.
 */
#include "engine/Http.h"
#include "harness/GameTest.h"
#include "net/CloudClient.h"
#include "server/BuiltInServer.h"
#include "util/Base64.h"

namespace glimmora::rank {
namespace {

// The handler outlives this call, so it keeps its own copy of the reply and gives the same answer
// to each request.
void answerWith(const Result<std::string>& reply) {
    Http::getInstance().mount(server::BuiltInServer::ORIGIN, [reply](const auto&...) { return reply; });
}

// Builds a reply whose names are Base64 and whose scores fall with the row: 49380, 24690, 16460.
// The row numbered myRank is marked as the player's own; 0 or a rank beyond the rows marks none.
std::string ranking(int myRank, int rows) {
    constexpr std::array NAMES{"Aurora", "하늘별", "さくら", "Tester", "Mademoiselle", "Coco"};
    std::string xml = "<list><rank>" + std::to_string(myRank) + "</rank><score>12345</score>";
    for (int row = 0; row < rows; ++row) {
        xml += "<item><name>" + Base64::encode(NAMES[row % NAMES.size()]) + "</name><score>" +
               std::to_string(49380 / (row + 1)) + "</score><userYN>" + (row + 1 == myRank ? "Y" : "N") +
               "</userYN></item>";
    }
    return xml + "</list>";
}

class RankTest : public GameTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(RankTest, ShowsHerStandingOnTheGameServer) {
    const Owner upload;
    CloudClient::getInstance().saveFollow(upload, 1200, [](const auto&) {});
    // Gives the upload time to reach the server before the page asks for the ranking.
    wait(200ms);
    open(Constant::RANK);
    EXPECT_EQ(textOf("row0.rankField") + textOf("row0.nameField") + textOf("row0.scoreField"), "1stTester1,200");
    EXPECT_FALSE(isShown("scrollbar"));
    press("buttonClose");
    EXPECT_EQ(page(), Constant::INTRO);
}

TEST_F(RankTest, HerOwnRankIsAnOrdinalOnlyInTheTopTen) {
    // Rank 0 stands for no rank yet. The ordinal ends at 10, and larger ranks are plain numbers
    // with thousands separated.
    for (const auto& [rank, shown] : {std::pair{0, "--"}, {10, "10th"}, {11, "11"}, {1'000'000, "1,000,000"}}) {
        answerWith(ranking(rank, 0));
        open(Constant::RANK);
        EXPECT_EQ(textOf("rankField"), shown);
        EXPECT_EQ(textOf("scoreField"), "12,345");
    }
    // Read after the last case, so it is the seven-digit rank that has to keep the size of 24.
    EXPECT_EQ(objectAs<TextField>("rankField").style().size, 24);
}

TEST_F(RankTest, SixRowsScrollAndTheBarAndTheListFollowEachOther) {
    answerWith(ranking(0, 5));
    open(Constant::RANK);
    // Five rows fit the page without a scrollbar; the sixth brings it in.
    EXPECT_FALSE(isShown("scrollbar"));

    answerWith(ranking(0, 6));
    open(Constant::RANK);
    const Rect thumb = object("scrollbar.thumb").stageBounds();
    drag(thumb.centre(), {thumb.centre().x, 630});
    // With the thumb dragged past its end, the last row's lower edge rests on the bottom of the
    // list at y 515.
    EXPECT_DOUBLE_EQ(object("row5").localToGlobal({0, 50}).y, 515);

    drag({480, 260}, {480, 500});
    // Lets the list glide to a stop, after which both list and thumb must be back where they
    // began.
    wait(3s);
    EXPECT_DOUBLE_EQ(object("row0").localToGlobal({}).y, 240);
    EXPECT_DOUBLE_EQ(object("scrollbar.thumb").stageBounds().y, thumb.y);
}

TEST_F(RankTest, AHugeRankingKeepsOnlyTheRowsThatThePageLists) {
    answerWith(ranking(3, 20'000));
    open(Constant::RANK);
    // Rows count from 0, so row100 is the 101st and the last one that is built.
    EXPECT_TRUE(isShown("row100"));
    EXPECT_FALSE(isShown("row101"));
}

TEST_F(RankTest, NoServerLeavesHerStuck) {
    // A reply that is not XML is taken for none, as if the wait had been cut off.
    const std::pair<Result<std::string>, bool> cases[] = {
        {std::string("ERROR"), false}, {Failure{}, false},           {Failure{Failure::TIMED_OUT}, true},
        {std::string(""), true},       {std::string("hello"), true}, {std::string("<list><rank>"), true},
    };
    // The flag tells whether an alert is due. "ERROR" and a plain failure just leave the list
    // empty with a working close button; a timeout or an unreadable reply raises the alert, and
    // closing that leaves the page.
    for (const auto& [reply, alerts] : cases) {
        SCOPED_TRACE(reply ? *reply : "a failure");
        answerWith(reply);
        open(Constant::RANK);
        EXPECT_FALSE(isShown("row0"));
        // Asserted rather than expected, because the steps below need the popup to be there.
        ASSERT_EQ(shows(texts().TITLE_ALERT()), alerts);
        if (!alerts) {
            EXPECT_TRUE(canTap("buttonClose"));
            continue;
        }
        EXPECT_TRUE(shows(texts().NETWORK_ERROR()));
        press("popup.buttonClose");
        EXPECT_EQ(page(), Constant::INTRO);
    }
}

GLIMMORA_TOUR(Rank) {
    start();
    answerWith(ranking(4, 30));
    open(Constant::RANK);
    stop("rank");

    // Names and scores are whatever a server sends.
    std::string xml = "<list><rank>2147483647</rank><score>2147483647</score>";
    const std::string names[] = {"Mademoiselle Anastasia Bellefleur de la Montagne-Rivière", std::string(60, 'W'),
                                 "가나다라마바사아자차카타파하가나다라마바사아자차카타파하"};
    for (const std::string& name : names) {
        // 2147483647 is the largest 32-bit signed integer, giving the widest score next to
        // overlong names.
        xml += "<item><name>" + Base64::encode(name) + "</name><score>2147483647</score><userYN>N</userYN></item>";
    }
    answerWith(xml + "</list>");
    open(Constant::RANK);
    stop("rank_outside_data");
}

}  // namespace
}  // namespace glimmora::rank
