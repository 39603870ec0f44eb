/*
 * Tests how the client fetches offers and pays for claims, against a server played by a handler
 * mounted in Http. The handler decodes and keeps each request, and answers with whatever the test
 * has set. ADClientTest covers the reading of lists and the payment of single claims.
 * UnansweredClaim adds a save folder and a connection that can fail, to check that a claim with a
 * lost answer survives a restart, goes out again before the next list and pays once.
 */
#include "net/ADClient.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "model/RijndaelData.h"
#include "model/UserInfoManager.h"
#include "support/Await.h"
#include "support/TempFolder.h"
#include "util/Base64.h"

namespace glimmora {
namespace {

struct ADClientTest : testing::Test {
    Scheduler scheduler;
    Http http;
    UserInfoManager player;
    // Optional so that a test can destroy the client and build another over the same folder, as a
    // restart would. The scheduler and Http are declared earlier, so they exist before it and
    // outlast it.
    std::optional<ADClient> client{std::in_place, "http://ads.invalid", ADConstant::MARKET_GOOGLE};
    Owner view;
    std::string request;
    std::string answer;

    ADClientTest() {
        player.setPhoneID("me");
        player.setGold(100);
        player.setBill(10);
        // The request travels as Base64 in the form field "data", and the answer goes back as
        // Base64 too. Tests read and write the plain text.
        http.mount("http://ads.invalid", [this](const std::string& path, const std::string& body) {
            request = path + ' ' + Base64::decode(formValue(body, "data").value());
            return Base64::encode(answer);
        });
    }

    Result<ADClient::Claim> claim(const ADItem& item, const std::string& word) {
        answer = word;
        return await<ADClient::Claim>([&](auto done) { client->sendADData(view, item, done); });
    }
};

TEST_F(ADClientTest, AsksForAListAndKeepsTheRowsThatHaveACode) {
    // Rows end with a line feed, fields with a carriage return, and a tab parts name from value.
    // The second row is dropped because its name is " code" with a space, and the empty row for
    // want of any code. Of the two counts the later wins, and 2.9 is cut to 2; text after a second
    // tab and a field without a tab are ignored.
    answer =
        "code\t  A7  \rexplain\tone<br/>two\tignored\ritem_cnt\t1\ritem_cnt\t2.9\rposition\t1\r\n"
        " code\tB\r\n\n"
        "code\tC\rfill_type\tx\rno tab";
    const auto list =
        await<std::vector<ADItem>>([&](auto done) { client->getADList(view, ADConstant::POS_LIST, "JPN", done); });
    EXPECT_EQ(
        request,
        "/app/swf_ad_list.aspx game_code\tqtlwn\rmarket\t4\rlang\tJPN\ruser_no\tme\rchar_name\t0\rposition\t99\r");
    EXPECT_EQ(*list, (std::vector<ADItem>{{.code = "A7", .explain = "one<br/>two", .itemCount = 2},
                                          {.code = "C", .fillType = 0}}));
    EXPECT_EQ(list->at(0).text(), "one\ntwo");
}

TEST_F(ADClientTest, PaysOnlyForTheExactWord) {
    const ADItem item{.code = "A7", .itemName = "bill", .itemCount = 2};
    EXPECT_EQ(*claim(item, "EXIST"), ADClient::Claim::OVERUSED);
    // Case, a trailing line feed and an empty answer all matter: none of these counts as an
    // answer, so the claim fails and the bills stay at 10.
    for (const auto* word : {"success", "SUCCESS\n", ""}) EXPECT_FALSE(claim(item, word)) << word;
    EXPECT_EQ(player.bill(), 10);

    EXPECT_EQ(*claim(item, "SUCCESS"), ADClient::Claim::PAID);
    EXPECT_EQ(request, "/app/swf_fill_result.aspx user_no\tme\rcode\tA7\rchar_name\t0\r");
    // The item's name picks the purse: "bill" adds 2 to the 10 bills and leaves the gold alone,
    // while the unnamed items in the tests below pay gold.
    EXPECT_EQ(player.bill(), 12);
    EXPECT_EQ(player.gold(), 100);
}

TEST_F(ADClientTest, PaysAfterTheViewHasGone) {
    answer = "SUCCESS";
    // The owner is a temporary that is gone when the statement ends, so the callback must not run.
    // The payment may not hang on the callback: 100 gold and 5 still make 105.
    client->sendADData(Owner(), {.code = "A7", .itemCount = 5}, [](const auto&) { ADD_FAILURE(); });
    scheduler.advance(1s);
    EXPECT_EQ(player.gold(), 105);
}

TEST_F(ADClientTest, HostileEntriesDoNoHarm) {
    // A negative count takes nothing away. A huge one stops at the top of the range, where 100 +
    // INT_MAX would overflow an int.
    claim({.code = "A7", .itemCount = -50}, "SUCCESS");
    EXPECT_EQ(player.gold(), 100);
    claim({.code = "A8", .itemCount = INT_MAX}, "SUCCESS");
    EXPECT_EQ(player.gold(), INT_MAX);

    for (const auto* link : {"", "_NONE_", "file:///etc/passwd"}) EXPECT_FALSE(ADItem{.link = link}.linkToOpen());
    EXPECT_EQ(ADItem{.link = "https://a.example"}.linkToOpen(), "https://a.example");
}

/// A claim whose answer may be lost, with the saves that keep it.
struct UnansweredClaim : ADClientTest {
    // Declared before the saves, so the folder is removed only after they are closed.
    TempFolder folder;
    std::optional<LocalDataManager> saves;
    std::vector<std::string> asked;
    /// The answer to a claim: a word, or none when the connection fails.
    std::optional<std::string> word = "SUCCESS";
    // The code contains "&" and "=", signs that a save also uses, as in "bill=12&". It has to come
    // back from disk unchanged.
    const ADItem offer{.code = "A7&x=1", .itemName = "bill", .itemCount = 2};

    UnansweredClaim() {
        openSaves();
        // Takes over the address from the handler of the base class. Answers to claims now come
        // from word, so the text passed to claim() has no effect in these tests.
        http.mount("http://ads.invalid",
                   [this](const std::string& path, const std::string& body) -> Result<std::string> {
                       request = path + ' ' + Base64::decode(formValue(body, "data").value());
                       const bool isClaim = path.find("fill_result") != std::string::npos;
                       asked.push_back(isClaim ? "claim" : "list");
                       if (!isClaim) return Base64::encode("code\tB1\r");
                       if (!word) return Failure{Failure::TRANSPORT, "cut"};
                       return Base64::encode(*word);
                   });
    }

    /// As a new start finds the folder.
    void openSaves() {
        saves.reset();
        // The same folder and key each time, so files written before a simulated death can be read
        // after it.
        saves.emplace(folder.path(), RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)),
                      std::set<std::string, std::less<>>{UserInfoManager::FILE_NAME, ADClient::CLAIM_FILE});
    }

    /// A list may wait for a claim to be answered first.
    Result<std::vector<ADItem>> list() {
        std::optional<Result<std::vector<ADItem>>> answer;
        client->getADList(view, ADConstant::POS_LIST, "ENG", [&](const auto& list) { answer = list; });
        // A waiting list needs one exchange for the claim and another for itself, hence several
        // rounds. If no answer has come after three, value() throws and the test fails.
        for (int round = 0; round < 3 && !answer; ++round) {
            http.settle(Http::TIME_LIMIT);
            scheduler.advance(FRAME_TIME);
        }
        return answer.value();
    }
    std::string saved() {
        return saves->read(UserInfoManager::FILE_NAME, {[](std::string_view) { return true; }}).value_or("");
    }
};

TEST_F(UnansweredClaim, IsSentAgainBeforeTheNextListAndPaidOnce) {
    word.reset();
    EXPECT_FALSE(claim(offer, ""));
    EXPECT_TRUE(std::filesystem::exists(folder.path(ADClient::CLAIM_FILE)));
    EXPECT_EQ(player.bill(), 10);

    // Until the server has answered it, no list is asked for: it would tell the server that the answer was kept.
    // Lists that wait together end together, with one try of the claim.
    std::vector<bool> ended;
    for (int each = 0; each < 2; ++each) {
        client->getADList(view, ADConstant::POS_LIST, "ENG",
                          [&](const auto& list) { ended.push_back(static_cast<bool>(list)); });
    }
    EXPECT_FALSE(list());
    EXPECT_EQ(ended, (std::vector<bool>{false, false}));
    // The first is the claim that failed and the second its one repeat for all three waiting
    // lists. No "list" appears, as the repeat failed as well.
    EXPECT_EQ(asked, (std::vector<std::string>{"claim", "claim"}));

    // A start after a death finds it, and sends it as it was made.
    client.reset();
    openSaves();
    client.emplace("http://ads.invalid", ADConstant::MARKET_GOOGLE);
    std::vector<ADItem> announced;
    client->leftoverPaid.connect(view, [&](const ADItem& item) { announced.push_back(item); });
    // The player's ID changes between the claim and its repeat. The list request below must carry
    // the new one.
    player.setPhoneID("someone else");
    word = "SUCCESS";
    const auto shown = list();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->at(0).code, "B1");
    EXPECT_EQ(request,
              "/app/swf_ad_list.aspx game_code\tqtlwn\rmarket\t4\rlang\tENG\ruser_no\tsomeone "
              "else\rchar_name\t0\rposition\t99\r");
    // Two failed claims, then the repeat that is paid, then the list.
    EXPECT_EQ(asked.size(), 4U);
    EXPECT_EQ(player.bill(), 12);
    EXPECT_NE(saved().find("bill=12&"), std::string::npos) << "the reward and the end of the claim are saved together";
    EXPECT_FALSE(std::filesystem::exists(folder.path(ADClient::CLAIM_FILE)));
    // The view that made the claim is not told by its callback after a restart, so the signal
    // announces the payment, once and with the item as it was offered.
    EXPECT_EQ(announced, (std::vector<ADItem>{{.code = "A7&x=1", .itemName = "bill", .itemCount = 2}}));

    list();
    EXPECT_EQ(player.bill(), 12);
    EXPECT_EQ(asked.back(), "list");
}

TEST_F(UnansweredClaim, AWordOfTheServerEndsItAndOnlySuccessPays) {
    struct Case {
        const char* word;
        bool pays;
        bool answered;
    };
    for (const auto& [answer, pays, answered] :
         {Case{"SUCCESS", true, true}, Case{"EXIST", false, true}, Case{"error", false, false}}) {
        // Set back each time, so that 12 can only come from a payment in this very case.
        player.setBill(10);
        word = answer;
        const auto outcome = claim(offer, answer);
        EXPECT_EQ(static_cast<bool>(outcome), answered) << answer;
        EXPECT_EQ(player.bill(), pays ? 12 : 10) << answer;
        EXPECT_FALSE(std::filesystem::exists(folder.path(ADClient::CLAIM_FILE))) << answer;
        // Lets the server hear that the answer was kept. Without it the next claim for the same
        // offer would be turned down before it is sent.
        list();
    }
    // Each claim appears once, even after "error": a refusal counts as an answer that ends the
    // claim, unlike a cut connection, so the list does not send it again.
    EXPECT_EQ(asked, (std::vector<std::string>{"claim", "list", "claim", "list", "claim", "list"}));
}

TEST_F(UnansweredClaim, WhatWasJustPaidIsNotAskedForAgainBeforeTheServerHasHeardThatItWasKept) {
    ASSERT_EQ(*claim(offer, "SUCCESS"), ADClient::Claim::PAID);
    // The server would take it for the first claim sent again, and grant it.
    EXPECT_EQ(*claim(offer, "SUCCESS"), ADClient::Claim::OVERUSED);
    EXPECT_EQ(player.bill(), 12);
    // The word was still SUCCESS, so OVERUSED came from the client itself, with no second request.
    EXPECT_EQ(asked.size(), 1U);
    list();
    word = "EXIST";
    EXPECT_EQ(*claim(offer, "EXIST"), ADClient::Claim::OVERUSED);
    // Once a list has gone out, the same offer may be claimed again, and this time the server
    // decides: claim, list, claim.
    EXPECT_EQ(asked.size(), 3U);
}

}  // namespace
}  // namespace glimmora
