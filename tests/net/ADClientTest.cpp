#include "net/ADClient.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/UserInfoManager.h"
#include "support/Await.h"
#include "util/Base64.h"

namespace glimmora {
namespace {

struct ADClientTest : testing::Test {
    Scheduler scheduler;
    Http http;
    UserInfoManager player;
    ADClient client{"http://ads.invalid", ADConstant::MARKET_GOOGLE};
    Owner view;
    std::string request;
    std::string answer;

    ADClientTest() {
        player.setPhoneID("me");
        player.setGold(100);
        player.setBill(10);
        http.mount("http://ads.invalid", [this](const std::string& path, const std::string& body) {
            request = path + ' ' + Base64::decode(formValue(body, "data").value());
            return Base64::encode(answer);
        });
    }

    Result<ADClient::Claim> claim(const ADItem& item, const std::string& word) {
        answer = word;
        return await<ADClient::Claim>([&](auto done) { client.sendADData(view, item, done); });
    }
};

TEST_F(ADClientTest, AsksForAListAndKeepsTheRowsThatHaveACode) {
    answer =
        "code\t  A7  \rexplain\tone<br/>two\tignored\ritem_cnt\t1\ritem_cnt\t2.9\rposition\t1\r\n"
        " code\tB\r\n\n"
        "code\tC\rfill_type\tx\rno tab";
    const auto list =
        await<std::vector<ADItem>>([&](auto done) { client.getADList(view, ADConstant::POS_LIST, "JPN", done); });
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
    for (const auto* word : {"success", "SUCCESS\n", ""}) EXPECT_FALSE(claim(item, word)) << word;
    EXPECT_EQ(player.bill(), 10);

    EXPECT_EQ(*claim(item, "SUCCESS"), ADClient::Claim::PAID);
    EXPECT_EQ(request, "/app/swf_fill_result.aspx user_no\tme\rcode\tA7\rchar_name\t0\r");
    EXPECT_EQ(player.bill(), 12);
    EXPECT_EQ(player.gold(), 100);
}

TEST_F(ADClientTest, PaysAfterTheViewHasGone) {
    answer = "SUCCESS";
    client.sendADData(Owner(), {.code = "A7", .itemCount = 5}, [](const auto&) { ADD_FAILURE(); });
    scheduler.advance(1s);
    EXPECT_EQ(player.gold(), 105);
}

TEST_F(ADClientTest, HostileEntriesDoNoHarm) {
    claim({.code = "A7", .itemCount = -50}, "SUCCESS");
    EXPECT_EQ(player.gold(), 100);
    claim({.code = "A7", .itemCount = INT_MAX}, "SUCCESS");
    EXPECT_EQ(player.gold(), INT_MAX);

    for (const auto* link : {"", "_NONE_", "file:///etc/passwd"}) EXPECT_FALSE(ADItem{.link = link}.linkToOpen());
    EXPECT_EQ(ADItem{.link = "https://a.example"}.linkToOpen(), "https://a.example");
}

}  // namespace
}  // namespace glimmora
