/*
 * Feeds server replies to the readers that turn them into values, and checks what comes of whole,
 * short, refused and senseless ones. Replies have two shapes: text cut into rows and fields by
 * newlines, carriage returns and tabs, and the XML that `resultRanking` reads. The readers must
 * tell a refusal from an empty answer, stop a long list at its cap, and not throw on garbage. The
 * rules for a member's name and the cap on adverts are covered too.
 */
#include "net/GetCloudData.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "model/RijndaelData.h"
#include "net/ADClient.h"
#include "net/MemberName.h"

namespace glimmora {
namespace {

using CloudBattleConstant::REAL;
using Members = std::vector<CloudFriendData>;

// Reads replies as plain text, so the cases below can be spelled out.
const GetCloudData PLAIN("", false);

TEST(MemberName, NamesTheFirstFault) {
    using enum MemberName::Fault;
    // Characters are judged before length: `a!` is too short as well, but its character is what is
    // reported. Four to twelve characters pass, so 3 is too short and 13 too long.
    const std::pair<const char*, MemberName::Fault> cases[] = {
        {"", EMPTY},        {"a!", BAD_CHARACTER}, {"Mi na", BAD_CHARACTER}, {"미나미나", BAD_CHARACTER},
        {"Min", TOO_SHORT}, {"Mina", NONE},        {"Mina56789012", NONE},   {"Mina567890123", TOO_LONG},
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(MemberName::check(name), fault) << name;
}

TEST(GetCloudData, ReadsRegistrationReplies) {
    EXPECT_EQ(*PLAIN.resultSearchName("EXIST"), NameStatus::TAKEN);
    EXPECT_EQ(*PLAIN.resultSearchName(""), NameStatus::FREE);
    EXPECT_FALSE(PLAIN.resultSearchName("Error"));

    EXPECT_EQ(*PLAIN.resultJoin("ok\rc0de\rmore"), (ResultJoin{false, "c0de"}));
    EXPECT_EQ(*PLAIN.resultJoin("Exist\rc0de"), (ResultJoin{true, ""}));
    // A word of success without a code is no registration. `&`, `=`, `:` and `/` separate the
    // parts of the saved record, so a code that holds one of them is refused.
    for (const auto* reply : {"ERROR\rc0de", "success", "success\r", "ok\ra&b", "ok\ra=b", "ok\ra:b", "ok\ra/b"}) {
        EXPECT_FALSE(PLAIN.resultJoin(reply)) << reply;
    }
}

TEST(GetCloudData, AWeekThatIsNoNumberIsAFailure) {
    EXPECT_EQ(*PLAIN.resultInning("42"), 42);
    for (const auto* reply : {"ERROR", "", "soon"}) EXPECT_FALSE(PLAIN.resultInning(reply)) << reply;
}

TEST(GetCloudData, ReadsTheOwnRecordWithZerosForWhatIsMissing) {
    EXPECT_EQ(*PLAIN.resultGameInfo("12\r4\r1\r900\r1/2\r3"), (ResultGameData{12, 4, 1, 900, "1/2", 3}));
    // `x` reads as 0, like the fields after it that are missing.
    EXPECT_EQ(*PLAIN.resultGameInfo("12\rx"), (ResultGameData{12}));
    for (const auto* reply : {"Error\r4", ""}) EXPECT_FALSE(PLAIN.resultGameInfo(reply)) << reply;
}

TEST(GetCloudData, ReadsTheFriendRankingUpToItsFirstShortRow) {
    const Members friends{{"aa", "Mina", REAL, 12, 4, 1, "1/2", 900}, {"bb", "Yuki", REAL}};
    // `short` has a single field and ends the list, so `Rosa` after it is not read. The 900 comes
    // fourth in its row but last in the struct.
    EXPECT_EQ(PLAIN.resultGameRank("60\rMina\taa\t12\t900\t4\t1\t1/2\nYuki\tbb\nshort\nRosa\tcc"),
              (ResultGameRank{60, friends}));
    // A carriage return with nothing after it means an empty list; without it there is no list at
    // all.
    EXPECT_EQ(PLAIN.resultGameRank("60\r"), (ResultGameRank{60, Members{}}));
    EXPECT_EQ(PLAIN.resultGameRank("60"), (ResultGameRank{60, std::nullopt}));
    EXPECT_EQ(PLAIN.resultGameRank("ERROR\rMina\taa"), ResultGameRank{});
}

TEST(GetCloudData, ReadsSearchesAndInvitations) {
    using enum ResultSearchFriend::Status;
    const CloudFriendData mina{.id = "aa", .name = "Mina", .type = REAL, .data = "1/2"};
    EXPECT_EQ(PLAIN.resultSearchFriend("aa\rMina\r1/2"), (ResultSearchFriend{FOUND, mina}));
    for (const auto& [reply, status] : {std::pair{" \r", NO_SUCH_MEMBER},
                                        {"Error", NO_SUCH_MEMBER},
                                        {"exist", ALREADY_FRIENDS},
                                        {"STANDBY", ALREADY_INVITED}}) {
        EXPECT_EQ(PLAIN.resultSearchFriend(reply).status, status) << reply;
    }

    // Neither the row without a code nor the row of two fields after it is taken. An error gives
    // an empty list here, not a failure.
    EXPECT_EQ(*PLAIN.resultInvitedList("aa\rMina\r1/2\n\rNoCode\nbb\rYuki"), Members{mina});
    for (const auto* reply : {"", "error", "Error"}) EXPECT_EQ(*PLAIN.resultInvitedList(reply), Members{}) << reply;
}

TEST(GetCloudData, ReadsARankingUpToItsFirstNamelessRow) {
    // Names come in Base64, here with blanks around one. The rank 3.9 is cut to 3, the second item
    // has no rank and takes its place in the list, 2, and the blank name ends the reading before
    // the last item.
    const auto ranking = GetCloudData::resultRanking(R"(<any>
        <inning>12</inning><cleartime>5000</cleartime><rank>3.9</rank><score>70</score>
        <item><rank>7</rank><name> TWluYQ== </name><score>90</score><userYN> y </userYN></item>
        <item><name>WXVraQ==</name></item>
        <item><name> </name></item>
        <item><name>Um9zYQ==</name></item></any>)");
    EXPECT_EQ(*ranking, (Ranking{3, 70, 12, 5000, {{7, "Mina", 90, true}, {2, "Yuki", 0, false}}}));

    EXPECT_EQ(GetCloudData::resultRanking("ERROR").failure().kind, Failure::REFUSED);
    for (const auto* reply : {"<result><rank>", "", "hello"}) {
        EXPECT_TRUE(GetCloudData::resultRanking(reply).timedOut()) << reply;
    }
}

TEST(GetCloudData, AHugeListIsReadNoFurtherThanAPageShows) {
    constexpr int ROWS = 20'000;
    std::string ranking = "<list><rank>3</rank>";
    std::string friends = "60\r";
    std::string invitations;
    std::string offers;
    for (int row = 0; row < ROWS; ++row) {
        const auto code = std::to_string(row);
        ranking += "<item><name>TWluYQ==</name><score>" + code + "</score></item>";
        friends += "Mina\t" + code + "\t12\t900\t4\t1\t1/2\n";
        invitations += code + "\rMina\r1/2\n";
        offers += ADFormat::writeList({{.code = code, .image = "http://a.test/" + code + ".png"}}) + "\n";
    }
    ranking += "<score>70</score></list>";

    const auto followers = GetCloudData::resultRanking(ranking);
    ASSERT_TRUE(followers);
    EXPECT_EQ(followers->rows.size(), GetCloudData::MOST_RANKED);
    EXPECT_EQ(followers->score, 70) << "what comes after the rows is still read";
    EXPECT_EQ(PLAIN.resultGameRank(friends).list->size(), GetCloudData::MOST_FRIENDS);
    EXPECT_EQ(PLAIN.resultInvitedList(invitations)->size(), GetCloudData::MOST_FRIENDS);
    const auto adverts = ADFormat::readList(offers, ADClient::MOST_ADS);
    ASSERT_EQ(adverts.size(), ADClient::MOST_ADS);
    // Codes count from 0, so when the first rows are the ones kept, the last code is one less than
    // the cap.
    EXPECT_EQ(adverts.back().code, std::to_string(ADClient::MOST_ADS - 1));
    // A line of nothing but separators gives no more fields than a reader takes.
    EXPECT_EQ(*PLAIN.resultGameInfo("12\r4" + std::string(1'000'000, '\r')), (ResultGameData{12, 4}));
}

TEST(GetCloudData, NoGarbageMakesAReaderThrow) {
    const GetCloudData secured{std::string(RijndaelData::DEFAULT_SERVER_KEY)};
    // The length is given because the characters include a NUL, where a view made from the bare
    // literal would end and lose the last two.
    constexpr std::string_view ALPHABET{"0123456789abcdef-.<>/=\r\n\t\0\xff", 27};
    Random random(1);
    for (int i = 0; i < 500; ++i) {
        std::string reply(random.below(100), ' ');
        for (char& c : reply) c = random.pick(ALPHABET);
        for (const auto* protocol : {&secured, &PLAIN}) {
            EXPECT_NO_THROW({
                protocol->resultSearchName(reply);
                protocol->resultJoin(reply);
                protocol->resultInning(reply);
                protocol->resultGameInfo(reply);
                protocol->resultGameRank(reply);
                protocol->resultSearchFriend(reply);
                protocol->resultInvitedList(reply);
                protocol->resultRanking(reply);
            });
        }
    }
}

}  // namespace
}  // namespace glimmora
