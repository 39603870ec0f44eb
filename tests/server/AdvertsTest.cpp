/*
 * Tests the advert server: how adverts are read from XML, listed by position and language, and
 * claimed for a reward. Most tests send encoded requests to a Server whose clock reads the
 * fixture's now, so moving now moves the server's day. A claim stays open after it is granted, and
 * repeating it succeeds until the same user asks for a list or claims another known advert; from
 * then on it is refused until the day turns. The order of the requests in a test therefore decides
 * the answers. One test drives AdvertServer directly to count database steps.
 */
#include <gmock/gmock.h>

#include "Players.h"
#include "engine/Package.h"
#include "server/AdvertServer.h"
#include "server/Database.h"
#include "server/Schema.h"
#include "server/Server.h"
#include "util/Base64.h"

namespace glimmora::server {
namespace {

struct Adverts : testing::Test {
    // The folder and the clock's value must stand before the server, whose initializer writes the
    // adverts into the one and whose clock reads the other.
    TempFolder folder;
    std::chrono::sys_seconds now = SATURDAY;

    std::vector<Advert> load(const std::string& entries) const {
        folder.write("ads.xml", "<adverts>\n" + entries + "\n</adverts>");
        return loadAdverts(folder.path("ads.xml"));
    }

    Server server{{.database = folder.path("test.db"),
                   .adverts = load(R"(
        <advert code="start" position="1" reward="bill" count="3" image="http://a.example/a.png" link="market://a"/>
        <advert code="tea" position="99" reward="gold" count="50">
          <text lang="ENG">Tea &amp;&#9;cake <br/> today</text>
          <text lang="JPN">おちゃ</text>
        </advert>)"),
                   .clock = [this] { return now; }}};

    // Both ways the text travels in Base64, and the request puts it in the form field "data".
    // Inside it a tab parts a name from its value and a carriage return parts the pairs.
    std::string post(const std::string& path, const std::string& text) {
        return Base64::decode(server.answer(path, encodeForm({{"data", Base64::encode(text)}})).body);
    }
    // No user is named, so what anybody has claimed leaves these lists alone.
    std::vector<ADItem> list(const std::string& language, const std::string& position) {
        return ADFormat::readList(post("/app/swf_ad_list.aspx", "lang\t" + language + "\rposition\t" + position), 100);
    }
    /// A list that the user asks for.
    void listFor(const std::string& user) { post("/app/swf_ad_list.aspx", "user_no\t" + user + "\rposition\t99"); }
    std::string claim(const std::string& user, const std::string& code) {
        return post("/app/swf_fill_result.aspx", "user_no\t" + user + "\rcode\t" + code);
    }
};

TEST_F(Adverts, AreListedByPositionInTheLanguageAskedForOrInEnglish) {
    // This advert has a picture and a link but no text, so its explanation is empty. The tea
    // advert below is the reverse, and its missing link is sent as _NONE_.
    EXPECT_EQ(list("ENG", "1"),
              (std::vector<ADItem>{{"start", "", "http://a.example/a.png", "", "market://a", "", "bill", 3, 0}}));
    EXPECT_EQ(list("JPN", "99"), (std::vector<ADItem>{{"tea", "", "", "おちゃ", "_NONE_", "", "gold", 50, 0}}));
    // There is no Korean text, so the English one comes. Its tab has become a space, and the
    // blanks around the line break are gone.
    EXPECT_EQ(list("KOR", "99").at(0).explain, "Tea & cake<br/>today");
    EXPECT_TRUE(list("ENG", "2").empty());
}

TEST_F(Adverts, CanBeClaimedOncePerUserAndCalendarDay) {
    EXPECT_EQ(claim("mina", "tea"), "SUCCESS");
    // Without this list her claim would still be open, and the next one would be granted again
    // instead of refused.
    listFor("mina");
    // The day turns 12 hours after SATURDAY, so this is its last second and the single second
    // added further down begins the next day.
    now += 12h - 1s;
    EXPECT_EQ(claim("mina", "tea"), "EXIST");
    EXPECT_EQ(claim("mina", "start"), "SUCCESS");
    EXPECT_EQ(claim("yuki", "tea"), "SUCCESS");
    now += 1s;
    EXPECT_EQ(claim("mina", "tea"), "SUCCESS");
    EXPECT_EQ(claim("mina", "start"), "SUCCESS");
    // Refused because the claim of "start" just before closed this one; no list was asked for on
    // the new day.
    EXPECT_EQ(claim("mina", "tea"), "EXIST");

    EXPECT_EQ(claim("mina", "unknown"), "error");
    EXPECT_EQ(claim("", "tea"), "error");
}

TEST_F(Adverts, TheLastClaimGrantedIsGrantedAgainUntilTheUserIsHeardFrom) {
    // A device that died before it kept the answer asks again, as often as it dies.
    EXPECT_EQ(claim("mina", "tea"), "SUCCESS");
    EXPECT_EQ(claim("mina", "tea"), "SUCCESS");
    EXPECT_EQ(claim("mina", "tea"), "SUCCESS");
    // Others are heard from, or fail, without closing it.
    listFor("yuki");
    EXPECT_EQ(claim("yuki", "tea"), "SUCCESS");
    EXPECT_EQ(claim("mina", "unknown"), "error");
    EXPECT_EQ(claim("mina", "tea"), "SUCCESS");
    // Her list shows that she has kept it.
    listFor("mina");
    EXPECT_EQ(claim("mina", "tea"), "EXIST");

    // So does a claim of another advert, granted or not.
    EXPECT_EQ(claim("mina", "start"), "SUCCESS");
    EXPECT_EQ(claim("mina", "tea"), "EXIST");
    // The refused claim of "tea" in the line above was enough to close the one of "start".
    EXPECT_EQ(claim("mina", "start"), "EXIST");
    // Yesterday's open claim is no reason to refuse today's.
    now += 24h;
    EXPECT_EQ(claim("yuki", "tea"), "SUCCESS");
    EXPECT_EQ(claim("yuki", "start"), "SUCCESS");
    EXPECT_EQ(claim("yuki", "tea"), "EXIST");
}

// Fills a database of its own with 20000 claims of yesterday and 20000 of today, then bounds the
// work that each of three new claims may cause.
TEST_F(Adverts, AClaimForgetsAFewOldClaimsWithoutReadingADaysWorth) {
    Database database(folder.path("busy.db"), Durability::CRASH);
    prepareSchema(database, now);
    // Claims are stored under a day number, counted from the epoch, so ?1 - 1 in the statement
    // below is yesterday.
    const auto today = std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
    // Yesterday many claimed and never came back; today as many have claimed and not listed since.
    database.change(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
                       INSERT INTO claims SELECT ?1 - 1, 'old' || i, 'tea' FROM n
                       UNION ALL SELECT ?1, 'new' || i, 'tea' FROM n)",
                    today);
    // The columns are named because open_claims takes the user first, while the rows of claims
    // were written with the day first.
    database.change("INSERT INTO open_claims SELECT user, day, advert FROM claims");
    Throttle throttle({});
    AdvertServer adverts(
        database, throttle,
        load(R"(<advert code="tea" position="99" reward="gold" count="1"><text lang="ENG">t</text></advert>)"),
        [this] { return now; });

    // Reading either table whole would take some steps for each of its rows.
    constexpr std::int64_t MOST_STEPS = 1000;
    constexpr int CLAIMS = 3;
    for (int claim = 0; claim < CLAIMS; ++claim) {
        const auto before = database.steps();
        // Each round is another user, so that each claim is a new row and not an open one granted
        // again.
        const auto data = Base64::encode("user_no\tmina" + std::to_string(claim) + "\rcode\ttea");
        EXPECT_EQ(Base64::decode(adverts.claim(data, "").body), "SUCCESS");
        EXPECT_LT(database.steps() - before, MOST_STEPS) << "claim " << claim;
    }
    // Each took four of yesterday's claims away, and their open claims with them.
    EXPECT_EQ(database.number("SELECT COUNT(*) FROM claims WHERE day < ?", today), 20000 - 4 * CLAIMS);
    EXPECT_EQ(database.number("SELECT COUNT(*) FROM open_claims WHERE day < ?", today), 20000 - 4 * CLAIMS);
    EXPECT_EQ(database.number("SELECT COUNT(*) FROM open_claims WHERE day = ?", today), 20000 + CLAIMS);
}

TEST_F(Adverts, ABadEntryIsReportedByItsLine) {
    const std::string sound = R"(<advert code="a" position="99" reward="gold" count="1" image="http://a"/>)";
    const std::pair<std::string, const char*> cases[] = {
        {sound, "3: an earlier advert"},
        {"<advert code=b>", "3: Error parsing"},
        {R"(<advert code="b" colour="red"/>)", "3: unknown attribute"},
        {R"(<advert position="99"/>)", "3: code"},
        {R"(<advert code="b" position="7"/>)", "3: position"},
        {R"(<advert code="b" position="1" reward="love"/>)", "3: reward"},
        {R"(<advert code="b" position="1" reward="gold" count="-1"/>)", "3: count"},
        {R"(<advert code="b" position="1" reward="gold" count="1" image="file:///a"/>)", "3: image"},
        {R"(<advert code="b" position="1" reward="gold" count="1" link="file:///a"/>)", "3: link"},
        {R"(<advert code="b" position="1" reward="gold" count="1"/>)", "3: an advert needs"},
        {"<advert>\n<text lang='FRA'/></advert>", "4: lang"},
    };
    for (const auto& [entry, report] : cases) {
        const auto entries = sound + '\n' + entry;
        EXPECT_THAT([&] { load(entries); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(std::string("ads.xml:") + report)));
    }
}

TEST_F(Adverts, WhatTheUserClaimedTodayIsLeftOutOfHerLists) {
    // A server with its own database and adverts. The load overwrites ads.xml, which does not
    // disturb the fixture's server, as that has already read it.
    Server starts{{.database = folder.path("starts.db"),
                   .adverts = load(R"(
        <advert code="a" position="1" reward="gold" count="1"><text lang="ENG">a</text></advert>
        <advert code="b" position="1" reward="gold" count="1"><text lang="ENG">b</text></advert>
        <advert code="c" position="99" reward="gold" count="1"><text lang="ENG">c</text></advert>
        <advert code="d" position="99" reward="gold" count="1"><text lang="ENG">d</text></advert>)"),
                   .clock = [this] { return now; }}};
    const auto ask = [&starts](const std::string& path, const std::string& text) {
        return Base64::decode(starts.answer(path, encodeForm({{"data", Base64::encode(text)}})).body);
    };
    const auto claim = [&ask](const char* code) {
        ask("/app/swf_fill_result.aspx", "user_no\tmina\rcode\t" + std::string(code));
    };
    // Joins the codes in the order they are listed, so one string checks both which adverts come
    // and their sequence.
    const auto order = [&ask](const std::string& user, const std::string& position) {
        std::string codes;
        const auto list = ask("/app/swf_ad_list.aspx", "user_no\t" + user + "\rposition\t" + position);
        for (const auto& item : ADFormat::readList(list, 100)) codes += item.code;
        return codes;
    };
    claim("a");
    claim("c");
    EXPECT_EQ(order("mina", "1"), "b") << "the start advert makes way for the next";
    EXPECT_EQ(order("mina", "99"), "d");
    EXPECT_EQ(order("yuki", "1"), "ab");
    EXPECT_EQ(order("", "99"), "cd");
    claim("b");
    EXPECT_EQ(order("mina", "1"), "");
    now += 24h;
    EXPECT_EQ(order("mina", "99"), "cd") << "yesterday's claims are forgotten";
    claim("a");
    // Today's claim hides "a" again, while "b", claimed yesterday, is back.
    EXPECT_EQ(order("mina", "1"), "b");
}

TEST_F(Adverts, TheGamesOwnAreTextsInEveryLanguageThatLeadNowhere) {
    const auto adverts = loadAdverts(Package().path(DEFAULT_ADVERTS));
    const auto at = [&adverts](int place) {
        return std::ranges::count(adverts, place, [](const Advert& advert) { return advert.position; });
    };
    EXPECT_EQ(at(ADConstant::POS_START), 2) << "one for each of the maker's other games";
    EXPECT_GT(at(ADConstant::POS_LIST), 1);
    // Whatever their position, the built-in adverts carry three texts each, with no picture and no
    // link to open.
    for (const auto& [item, position, texts] : adverts) {
        EXPECT_TRUE(texts.size() == 3 && !item.hasImage() && !item.linkToOpen()) << item.code;
    }
}

}  // namespace
}  // namespace glimmora::server
