#include <filesystem>

#include "GuideTest.h"
#include "model/RijndaelData.h"
#include "net/AskedName.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "util/LocalDataManager.h"
#include "util/NativeAlertManager.h"

namespace glimmora::guide {
namespace {

/// The server already knows the name "Tester".
class NewName : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        open(Constant::GUIDE_NEWNAME);
    }

    void type(const std::string& name) {
        press("inputField");
        while (!textOf("inputField").empty()) driver().key("backspace");
        driver().type(name);
    }

    /// Types a name, presses Enter and gives the alert line.
    std::string enter(const std::string& name) {
        type(name);
        driver().key("enter");
        wait(400ms);
        return textOf("alertField");
    }

    bool hasSave(const std::string& name) const { return std::filesystem::exists(_folder.path() + '/' + name); }
};

TEST_F(NewName, LeavingTheFieldJudgesTheName) {
    const std::pair<std::string, std::string> cases[] = {
        {"  ", texts().INTRO_FILL_IDFIELD()},
        {"a!", texts().INTRO_ONLY_ENGLISH()},
        {"Ann Lee", texts().INTRO_ONLY_ENGLISH()},
        {"민지민지", texts().INTRO_ONLY_ENGLISH()},
        {"Ann", texts().INTRO_LESS(4)},
        {"Abcdefghijklm", texts().INTRO_MUCH(12)},
        {"Tester", texts().INTRO_EXIST_ID()},
        {"Abcd", texts().INTRO_GOOD_ID()},
        {"Abcdefghijkl", texts().INTRO_GOOD_ID()},
    };
    for (const auto& [name, alert] : cases) EXPECT_EQ(enter(name), alert) << name;
}

TEST_F(NewName, ANameTooLongIsTypedWholeAndRefusedInWords) {
    // "Too long" on the alert line as she leaves the field, and in the popup at Next; nothing is registered.
    EXPECT_EQ(enter("Abcdefghijklm"), texts().INTRO_MUCH(12));
    EXPECT_EQ(textOf("inputField"), "Abcdefghijklm");
    press("buttonNext");
    EXPECT_EQ(textOf("popup.textField"), texts().INTRO_MUCH(12));
    EXPECT_EQ(textOf("alertField"), texts().INTRO_MUCH(12));
    EXPECT_EQ(player().name(), "Tester");

    // Only a flood is stopped, far past any name, and it is refused the same way.
    press("popup.buttonClose");
    EXPECT_EQ(enter(std::string(100, 'a')), texts().INTRO_MUCH(12));
    EXPECT_EQ(textOf("inputField").size(), 64U);
}

TEST_F(NewName, RegistrationStartsAFreshGameThatSurvivesACrash) {
    const std::string formerCode = CloudInfo::getInstance().userCode;
    player().setDay(40);
    avatar().addOwnedItem(330);
    for (const char* save : {"story_learn", "shop", "picture"}) LocalDataManager::getInstance().write(save, "a=1");

    enter("  Mina ");
    press("buttonNext");
    EXPECT_EQ(page(), Constant::GUIDE_START);
    EXPECT_TRUE(shows("Miss Mina, nice to meet you!"));
    EXPECT_EQ(player().itemsPrice(), 50);
    EXPECT_EQ(avatar().ownedItemsValue().price, 30);
    EXPECT_FALSE(hasSave("story_learn") || hasSave("shop"));
    EXPECT_TRUE(hasSave("picture"));
    wait(400ms);
    EXPECT_FALSE(hasSave(AskedName::FILE_NAME));
    // The server has heard from her, so nobody gets the name again, not even from her own address.
    const Owner other;
    std::optional<bool> taken;
    CloudClient::getInstance().join(other, "Mina", [&](const auto& result) { taken = result->taken; });
    wait(400ms);
    EXPECT_EQ(taken, true);

    kill();
    launch();
    wait(1s);
    EXPECT_EQ(player().name(), "Mina");
    EXPECT_EQ(player().day(), 1);
    EXPECT_EQ(RijndaelData::decode(RijndaelData::DEFAULT_SERVER_KEY, player().phoneID()),
              NativeAlertManager::getInstance().UID() + "Mina");
    EXPECT_EQ(CloudInfo::getInstance().userName, "Mina");
    EXPECT_NE(CloudInfo::getInstance().userCode, "");
    EXPECT_NE(CloudInfo::getInstance().userCode, formerCode);
}

TEST_F(NewName, OnlyTheNameThatWasReportedFreeIsRegistered) {
    type("Mina");
    driver().key("enter");
    objectAs<TextField>("inputField").setText("Other");
    wait(400ms);

    press("buttonNext");
    EXPECT_EQ(page(), Constant::GUIDE_NEWNAME);
    press("buttonNext");
    EXPECT_EQ(player().name(), "Other");
}

TEST_F(NewName, ANameTakenAtTheLastMomentChangesNothingAndIsNeverReportedFreeAgain) {
    enter("Mina");
    // The built-in server knows no other address, so the one who took it has to have been heard from since.
    const Owner somebodyElse;
    std::string code;
    CloudClient::getInstance().join(somebodyElse, "Mina", [&](const auto& result) { code = result->code; });
    wait(400ms);
    const std::string own = std::exchange(CloudInfo::getInstance().userCode, code);
    CloudClient::getInstance().loadGameInfo(somebodyElse, [](const auto&) {});
    wait(400ms);
    CloudInfo::getInstance().userCode = own;
    press("buttonNext");
    EXPECT_EQ(textOf("alertField"), texts().INTRO_EXIST_ID());
    EXPECT_EQ(player().name(), "Tester");

    // "The name is already in use!", as everyone else hears, now and after a restart.
    EXPECT_EQ(enter("Mina"), texts().INTRO_EXIST_ID());
    restart();
    open(Constant::GUIDE_NEWNAME);
    EXPECT_EQ(enter("Mina"), texts().INTRO_EXIST_ID());
}

TEST_F(NewName, ARegistrationWhoseAnswerWasLostIsHersAgainAfterADeath) {
    enter("Mina");
    // The request reaches the server from her address, but the answer never comes back.
    const Owner network;
    CloudClient::getInstance().join(network, "Mina", [](const auto&) {});
    wait(400ms);
    breakServer(Failure::TIMED_OUT);
    press("buttonNext");
    ASSERT_EQ(textOf("alertField"), texts().NETWORK_ERROR());
    EXPECT_TRUE(hasSave(AskedName::FILE_NAME));

    kill();
    launch();
    open(Constant::GUIDE_NEWNAME);
    EXPECT_EQ(enter("Mina"), texts().INTRO_GOOD_ID());
    press("buttonNext", 1s);
    EXPECT_EQ(page(), Constant::GUIDE_START);
    EXPECT_EQ(player().name(), "Mina");
}

TEST_F(NewName, ARegistrationSavedByARunThatDiedIsClaimedAtTheNextStart) {
    // What a death right after the save of the new game leaves: her member, saved, but not yet heard from.
    const Owner asker;
    std::string code;
    CloudClient::getInstance().join(asker, "Mina", [&](const auto& result) { code = result->code; });
    wait(400ms);
    ASSERT_FALSE(code.empty());
    AskedName::keep("Mina");
    CloudInfo::getInstance().userName = "Mina";
    CloudInfo::getInstance().userCode = code;
    player().create("Mina");
    ASSERT_TRUE(player().save({{CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData()}}));
    kill();

    // A start that cannot reach the server keeps the name for the next.
    _settings.gameServer = "http://127.0.0.1:1";
    launch();
    wait(1s);
    kill();
    EXPECT_TRUE(hasSave(AskedName::FILE_NAME));

    _settings.gameServer.clear();
    launch();
    wait(1s);
    EXPECT_FALSE(hasSave(AskedName::FILE_NAME));
    std::optional<bool> taken;
    CloudClient::getInstance().join(asker, "Mina", [&](const auto& result) { taken = result && result->taken; });
    wait(400ms);
    EXPECT_EQ(taken, true) << "the name is still open to her address";
    std::optional<bool> known;
    CloudClient::getInstance().loadGameInfo(asker, [&](const auto& member) { known = static_cast<bool>(member); });
    wait(400ms);
    EXPECT_EQ(known, true) << "her code no longer opens her member";
}

TEST_F(NewName, AFailingServerNeverLeavesTheShieldUp) {
    enter("Mina");
    breakServer(Failure::TIMED_OUT);
    press("buttonNext");
    EXPECT_EQ(textOf("alertField"), texts().NETWORK_ERROR());
    EXPECT_EQ(player().name(), "Tester");

    breakServer(Failure::TRANSPORT);
    EXPECT_EQ(enter("Yuna"), texts().NETWORK_ERROR());
    EXPECT_TRUE(canTap("buttonBack"));
}

}  // namespace
}  // namespace glimmora::guide
