/*
 * Runs the cloud hub inside the game against a scripted server. Tests set what the server answers,
 * open the page, press and drag objects by name, then read back the shown text, the stored
 * CloudInfo and the request bodies the server heard. A reply has to be set before the step that
 * asks for it: opening the page, or pressing the button that sends the request. The tour at the
 * end walks the same page through named stops, first with no scripted server and then with its
 * own.
 */
#include "ScriptedServer.h"
#include "features/cloud/AbstractCloudPage.h"
#include "text/ICloudText.h"

namespace glimmora::cloud {
namespace {

using namespace CloudDataConstant;
using Heard = std::vector<std::string>;

// A refused or failed request ends in this alert; a read that times out shows "ALERT!" and leaves
// the page instead.
constexpr auto NETWORK_ERROR = "Network Error. Try Again.";

class Hub : public GameTest {
protected:
    void SetUp() override {
        start();
        _server.mount();
    }

    // Opening again while already on the page asks the server anew, so tests call this a second
    // time to bring in changed replies.
    void enter() { open(Constant::CLOUD_INDEX, {}, 1s); }
    // Returns the singleton by reference, so a test can seed the stored rank and score as well as
    // read them.
    static CloudInfo& stored() { return CloudInfo::getInstance(); }

    // Starts from buttonAdd on each call, so a loop can search repeatedly without closing the
    // popup in between.
    void search(const std::string& wanted) {
        press("buttonAdd");
        tap("inputField");
        driver().type(wanted);
        press("buttonSearch");
    }

    void dismiss(std::string_view message) {
        // An expectation rather than an assertion: the popup is still closed after a wrong
        // message, and the test can go on.
        EXPECT_TRUE(shows(message)) << message;
        press("popup.buttonClose");
    }

    ScriptedServer _server;
};

TEST_F(Hub, ShowsTheWeekUploadsTheLookAndKeepsTheRankingForTheVisit) {
    // 1205 falls between 2000 and 8, so she is second. The banner row after hers takes no rank,
    // which is why Yuki, third, stands in row3.
    _server.setRecord(1205);
    _server.setFriends({2000, 8});
    enter();
    EXPECT_EQ(textOf("infoMC.scoreField"), "1,205");
    EXPECT_EQ(textOf("infoMC.rankField"), "2");
    EXPECT_EQ(textOf("totalField"), "2");
    EXPECT_EQ(textOf("countField"), "2");
    EXPECT_EQ(textOf("subField"), "- 2 days left");
    EXPECT_EQ(textOf("row3.nameField"), "Yuki");
    EXPECT_EQ(textOf("row3.rankField"), "3");
    EXPECT_FALSE(isShown("row1.buttonLive"));
    EXPECT_EQ(_server.heard[SAVE_GAME_DATA],
              Heard{"me\r" + std::to_string(player().totalCharm()) + '\r' + CloudBattleConstant::DEFAULT_ITEMS});

    // The banner opens the search. Closing it shows the rows again from the ranking already held,
    // so RANK_GAME is heard once.
    press("row2.buttonBanner");
    press("search.buttonClose");
    EXPECT_TRUE(isShown("row0"));
    EXPECT_EQ(_server.heard[RANK_GAME].size(), 1);

    press("buttonExit");
    EXPECT_EQ(page(), Constant::MISSION);
    EXPECT_TRUE(player().hasEventCleared(ConfigConstant::MULTI_ID));
    // Restarting the game shows that rank and score were saved and not just held in memory.
    kill();
    launch();
    EXPECT_EQ(stored().rank, 2);
    EXPECT_EQ(stored().score, 1205);
}

TEST_F(Hub, CelebratesABetterPlaceOnceAndNeverTheFirst) {
    _server.setFriends({10, 8});
    // 5 lies below both friends. With no earlier place to compare against, nothing is celebrated.
    _server.setRecord(5);
    enter();
    EXPECT_FALSE(isShown("overtake"));

    // 9 passes Yuki's 8 but not the 10, so she moves up to second and Yuki is shown third, below
    // her.
    _server.setRecord(9);
    enter();
    wait(1s);
    EXPECT_EQ(textOf("meMC.rankField"), "2");
    EXPECT_EQ(textOf("youMC.rankField"), "3");
    EXPECT_EQ(textOf("youMC.textField"), "Yuki");
    EXPECT_LT(object("meMC").y, object("youMC").y);
    // The popup covers the page, so the exit can't be reached until buttonNotice closes it.
    EXPECT_FALSE(canTap("buttonExit"));
    press("buttonNotice");
    press("buttonAdd");
    press("search.buttonClose");
    EXPECT_FALSE(isShown("overtake"));

    // A score of 0 earns no place: rank is stored as 0, although both friends stand above her.
    _server.setRecord(0);
    enter();
    EXPECT_EQ(stored().rank, 0);
}

TEST_F(Hub, TheLargestCountsShowWholeAndAsLargeAsTheirRoomAllows) {
    _server.setFriends({10, 8});
    // This first visit stores a low place, so that the next one counts as a rise and opens the
    // popup measured below.
    _server.setRecord(5);
    enter();
    _server.setRecord(INT_MAX, INT_MAX, INT_MAX);
    // She leads by one point: row0 is hers, row1 the banner and row2 the friend with INT_MAX - 1.
    _server.setFriends({INT_MAX - 1, 8});
    enter();
    wait(1s);
    const auto expectWhole = [](const std::string& field, double smallest) {
        SCOPED_TRACE(field);
        EXPECT_FALSE(objectAs<TextField>(field).isClipped());
        EXPECT_GE(shownSize(field), smallest);
    };
    // Her place's popup and her panel have room for them all.
    for (const char* field :
         {"overtake.panel.scoreField", "infoMC.scoreField", "infoMC.winField", "infoMC.loseField"}) {
        EXPECT_EQ(textOf(field), "2,147,483,647");
        expectWhole(field, 16);
    }
    press("buttonNotice");
    // In a row a long score takes the room that short tallies leave; three long counts share it, smaller.
    for (const char* field : {"row2.scoreField", "row2.winField", "row2.loseField"}) expectWhole(field, 16);
    for (const char* field : {"row0.scoreField", "row0.winField", "row0.loseField"}) {
        EXPECT_EQ(textOf(field), "2,147,483,647");
        EXPECT_FALSE(objectAs<TextField>(field).isClipped()) << field;
    }
}

TEST_F(Hub, ARankingThatComesAfterItsScreenHasGoneIsKept) {
    _server.setFriends({10, 2});
    _server.setRecord(5);
    // No settling time here, unlike enter(): the ranking screen must be caught before its reply
    // has filled the rows.
    open(Constant::CLOUD_INDEX, {}, 0ms);
    waitUntil([] { return isShown("ranking"); });
    ASSERT_FALSE(isShown("row0"));
    // Raised on the screen itself, so the search replaces the ranking while its request is still
    // under way. The late reply must still store rank 2 (10, 5, 2).
    object("ranking").dispatch(Screen::ADD);
    waitFor("search.buttonClose");
    EXPECT_EQ(stored().rank, 2);

    press("search.buttonClose");
    EXPECT_EQ(textOf("row0.nameField"), "Mina");
    EXPECT_EQ(_server.heard[RANK_GAME].size(), 1);
}

TEST_F(Hub, AnUnreadRecordStartsNoBattleAndIsNotStored) {
    // Rank 3 and score 40 must survive each of the replies below.
    stored().updateMyInfo(3, 40, 8, 0);
    // An empty reply holds no record either: a battle from it would replace her real total with a new one.
    const std::pair<Result<std::string>, bool> replies[] = {
        {RijndaelData::encode(RijndaelData::DEFAULT_SERVER_KEY, "error"), true},
        {std::string(""), true},
        {Failure{}, false},
    };
    for (const auto& [reply, answered] : replies) {
        _server.reply(LOAD_GAME_INFO, reply);
        enter();
        EXPECT_EQ(isShown("ranking"), answered);
        if (answered) {
            // Score and friend count are joined, so "00" means that both read 0.
            EXPECT_EQ(textOf("infoMC.scoreField") + textOf("countField"), "00");
        }
        // Opening and closing the search brings up the ranking even after the failed reply, so
        // row0 can be pressed in all three cases.
        press("buttonAdd");
        press("search.buttonClose");
        press("row0.buttonLive");
        EXPECT_FALSE(isShown("challenge"));
        EXPECT_EQ(stored().rank, 3);
        EXPECT_EQ(stored().score, 40);
        dismiss(NETWORK_ERROR);
    }
}

TEST_F(Hub, AReadThatIsCutOffReturnsToTheDay) {
    for (const std::string endpoint : {LOAD_GAME_INFO, RANK_GAME, INVITE_LIST}) {
        // Mounting again restores the normal replies, so only one endpoint times out per turn.
        _server.mount();
        _server.reply(endpoint.c_str(), Failure{Failure::TIMED_OUT});
        enter();
        // The list of requests is read when its button is pressed; the other two are read on
        // opening.
        if (endpoint == INVITE_LIST) press("buttonInvited");
        dismiss("ALERT!");
        EXPECT_NE(page(), Constant::CLOUD_INDEX) << endpoint;
        EXPECT_FALSE(player().hasEventCleared(ConfigConstant::MULTI_ID));
    }
}

TEST_F(Hub, ALongRankingScrollsByDragAndByBar) {
    // Parentheses matter: this is a hundred friends with score 5, while braces would give two
    // friends.
    _server.setFriends(std::vector(100, 5));
    enter();
    EXPECT_FALSE(isShown("row20"));
    // The drag begins over a row and must scroll without also counting as a press on it.
    drag({850, 580}, {850, 200});
    wait(1s);
    EXPECT_FALSE(isShown("challenge"));
    EXPECT_FALSE(isShown("row0"));

    drag(object("scrollbar.thumb").stageBounds().centre(), {947, 639});
    wait(5s);
    // A hundred friends, the rival and the player fill rows 0 to 101; the banner follows hers as
    // row102.
    EXPECT_EQ(textOf("row101.nameField"), "Tester");
    EXPECT_FALSE(isShown("row101.thumbMC.preloader"));
    EXPECT_TRUE(canTap("row102.buttonBanner"));

    search("Nana");
    EXPECT_TRUE(shows("Maxiumum 100 Friends."));
}

TEST_F(Hub, TheSearchExplainsEveryRefusal) {
    enter();
    // Outer spaces are trimmed first, so two spaces count as too short. "A n" is as short as "Ann"
    // but gets the other message, so letters are checked before length.
    for (const auto& [wanted, message] : {std::pair{"  ", "less than 12"},
                                          {"Ann", "less than 12"},
                                          {"Annabella1234", "less than 12"},
                                          {"A n", "Only alphabets"}}) {
        search(wanted);
        EXPECT_TRUE(shows(message)) << wanted;
    }
    // Names refused by the page itself never reach the server.
    EXPECT_EQ(_server.heard[SEARCH_FRIEND], Heard{});

    for (const auto& [reply, message] :
         {std::pair{"error", "doesn't exist"}, {"exist", "already added"}, {"standby", "Check your Invitation"}}) {
        _server.replyEnciphered(SEARCH_FRIEND, reply);
        search(" Mina ");
        EXPECT_TRUE(shows(message)) << reply;
    }
    EXPECT_EQ(_server.heard[SEARCH_FRIEND].back(), "me\rMina");
}

TEST_F(Hub, ARefusedInvitationCanBeSentAgain) {
    // The fields are code, name and look, parted by \r; the look is empty here.
    _server.replyEnciphered(SEARCH_FRIEND, "code1\rMina\r");
    _server.reply(INVITE_FRIEND, std::string("error"));
    enter();
    search("Mina");
    press("result.buttonOK");
    dismiss(NETWORK_ERROR);

    _server.reply(INVITE_FRIEND, std::string("success"));
    // The refusal leaves the found friend on screen, so the same button sends the same body again.
    // Success then loads the ranking a second time.
    press("result.buttonOK");
    dismiss("Successfully added");
    EXPECT_TRUE(isShown("ranking"));
    EXPECT_EQ(_server.heard[INVITE_FRIEND], Heard(2, "me\rcode1"));
    EXPECT_EQ(_server.heard[RANK_GAME].size(), 2);
}

TEST_F(Hub, AnsweredRequestsLeaveTheListAndFailedOnesStay) {
    // 99 friends leave room for exactly one more before the limit of 100.
    _server.setFriends(std::vector(99, 0));
    _server.setRequests(6);
    enter();
    press("buttonInvited");
    EXPECT_EQ(textOf("countField"), "6");
    drag({500, 600}, {500, 300});
    wait(1s);

    _server.reply(INVITE_ACCEPT, std::string("error"));
    press("row5.buttonYes");
    dismiss(NETWORK_ERROR);
    _server.reply(INVITE_ACCEPT, std::string("success"));
    press("row5.buttonYes");
    dismiss("Successfully added");
    EXPECT_EQ(textOf("totalField"), "100");

    // At 100 friends the page refuses by itself: INVITE_ACCEPT has still been heard only twice,
    // both times for code6.
    press("row2.buttonYes");
    dismiss("Maxiumum 100 Friends.");
    press("row2.buttonNo", 1s);
    EXPECT_EQ(_server.heard[INVITE_ACCEPT], Heard(2, "me\rcode6"));
    EXPECT_EQ(_server.heard[INVITE_DENY], Heard{"me\rcode3"});
    EXPECT_EQ(textOf("countField"), "4");
    EXPECT_FALSE(isShown("scrollbar"));
    // Four requests fit without scrolling, so the list returns to its top. Rows are 80 apart: 60 +
    // 3 * 80 = 300.
    EXPECT_EQ(object("row0").localToGlobal({}).y, 60);
    EXPECT_EQ(object("row3").localToGlobal({}).y, 300);
}

TEST_F(Hub, ARefusedListOfRequestsIsAnEmptyOneAndOnlyAFailedOneAlerts) {
    const std::pair<Result<std::string>, bool> replies[] = {
        {Base64::encode("error"), true},
        {Base64::encode("Error"), true},
        {std::string(""), true},
        {Failure{}, false},
    };
    for (const auto& [reply, answered] : replies) {
        SCOPED_TRACE(reply ? *reply : "a failure");
        _server.mount();
        enter();
        ASSERT_EQ(textOf("countField"), "2");
        _server.reply(INVITE_LIST, reply);
        press("buttonInvited");
        EXPECT_EQ(isShown("emptyMC"), answered);
        // A failed read keeps the count of 2 from the page, while an answer without requests sets
        // it to 0.
        EXPECT_EQ(textOf("countField"), answered ? "0" : "2");
        if (!answered) dismiss(NETWORK_ERROR);
        EXPECT_FALSE(isShown("popup"));
    }
}

TEST_F(Hub, TheSearchAndTheRequestsSayOKYesAndNoInEveryLanguage) {
    _server.setRequests(1);
    for (const Language language : {Language::KOREAN, Language::JAPANESE}) {
        Locale::getInstance().language = language;
        enter();
        press("buttonInvited");
        waitFor("row0.buttonYes");
        // These labels stay English in both languages, while the search title follows the
        // language.
        EXPECT_EQ(textOf("row0.buttonYes.label") + textOf("row0.buttonNo.label"), "YesNo");
        press("requests.buttonClose");
        press("buttonAdd");
        EXPECT_EQ(textOf("buttonSearch.label"), "OK");
        EXPECT_EQ(textOf("search.titleField"), GetCloudText::getText().TITLE_FRIEND());
    }
}

TEST_F(Hub, BothPopupsCloseFromACornerThatDoesNotShow) {
    _server.setFriends({10, 8});
    _server.setRecord(5);
    enter();
    _server.setRecord(9);
    enter();
    wait(1s);
    // Order matters: the first popup covers the rows, so it has to close before row0 can open the
    // challenge.
    for (const std::string popup : {"overtake", "challenge"}) {
        if (popup == "challenge") press("row0.buttonLive", 1s);
        ASSERT_TRUE(isShown(popup));
        const std::string corner = popup + ".panel.buttonClose";
        EXPECT_EQ(object(corner).opacity(), 0) << popup;
        press(corner);
        EXPECT_FALSE(isShown(popup));
    }
    EXPECT_EQ(page(), Constant::CLOUD_INDEX);
}

GLIMMORA_TOUR(FriendHub) {
    start();
    open(Constant::CLOUD_INDEX, {}, 1s);
    stop("cloud_alone");
    press("buttonInvited");
    stop("cloud_no_requests");
    press("buttonAdd");
    press("buttonSearch");
    stop("cloud_search_message");

    // Mounted only now, because the stops above show the hub without friends or requests.
    ScriptedServer server;
    server.mount();
    server.replyEnciphered(SEARCH_FRIEND, "code3\rCharlotte123\r" + ScriptedServer::lookOf(3));
    tap("inputField");
    driver().type("Charlotte123");
    press("buttonSearch");
    stop("cloud_search_found");
    server.setRequests(5);
    press("buttonInvited", 1s);
    stop("cloud_requests");

    server.setRecord(12);
    server.setFriends({25, 14, 10, 3});
    // 12 comes third after 25 and 14, so a stored rank of 4 makes this visit a rise and opens the
    // popup.
    CloudInfo::getInstance().rank = 4;
    CloudInfo::getInstance().setGameTime("code2", player().day());
    open(Constant::CLOUD_INDEX, {}, 2s);
    stop("cloud_overtake");
    press("buttonNotice");
    stop("cloud_ranking");
    press("row4.buttonLive", 1s);
    stop("cloud_challenge");

    // Names and numbers are whatever a server sends.
    server.setLongNames();
    server.setRecord(INT_MAX);
    // She ties with the first friend, who goes ahead, and so comes second. That still beats third,
    // so the popup opens again.
    server.setFriends({INT_MAX, INT_MAX - 1});
    server.setRequests(2);
    open(Constant::CLOUD_INDEX, {}, 2s);
    stop("cloud_outside_data");
    press("buttonNotice");
    stop("cloud_ranking_outside_data");
    press("buttonInvited", 1s);
    stop("cloud_requests_outside_data");
}

}  // namespace
}  // namespace glimmora::cloud
