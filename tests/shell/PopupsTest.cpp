/*
 * Opens popups through PopupManager and checks which requests get which answer, in what order, and
 * how long popup and shield stay on screen. ask() opens a question whose two handlers write into
 * _answers, so a test can replay presses and waits and then compare the whole list. The clock
 * matters: an answered popup stays for 300 ms, and several tests act inside or just outside that
 * span. The tour at the end opens one popup after another and stops at each under a name, closing
 * it before the next.
 */
#include "harness/GameTest.h"
#include "shell/BasicStage.h"
#include "ui/PopupManager.h"

namespace glimmora {
namespace {

class PopupsTest : public GameTest {
protected:
    void SetUp() override { start(); }

    // Opens a question with both buttons and records either outcome, as "first ok" or "first
    // cancel". The handlers copy the question because they run after this call has returned.
    void ask(const std::string& question) {
        PopupManager::getInstance()
            .open("Title", question, PopupManager::MODE2)
            .onOk(_owner, [this, question] { _answers.push_back(question + " ok"); })
            .onCancel(_owner, [this, question] { _answers.push_back(question + " cancel"); });
    }

    Owner _owner;
    // Answers in the order in which the handlers ran, so a comparison also catches an extra or a
    // repeated one.
    std::vector<std::string> _answers;
};

TEST_F(PopupsTest, TakesOnlyItsFirstAnswerAndGoesShortlyAfter) {
    ask("first");
    wait(400ms);
    tap("popup.buttonOK");
    // The popup is still on screen here, but its buttons must already be dead.
    EXPECT_FALSE(canTap("popup.buttonClose"));
    // Goes past the buttons straight to the manager, which must not produce a second answer
    // either.
    PopupManager::getInstance().cancel();
    EXPECT_EQ(_answers, std::vector<std::string>{"first ok"});

    // Pins the delay exactly: after 299 ms the shield still stands, and one millisecond later both
    // it and the popup are gone.
    wait(299ms);
    EXPECT_TRUE(isShown("shield"));
    wait(1ms);
    EXPECT_FALSE(isShown("popup"));
    EXPECT_FALSE(isShown("shield"));
}

TEST_F(PopupsTest, ANewPopupOutlivesThePendingHideOfTheLast) {
    ask("first");
    // Lets only 100 ms pass, so the second question opens while the first popup's hide is still
    // 200 ms away.
    press("popup.buttonClose", 100ms);
    ask("second");
    // Runs well past the moment of the old hide. If that were still pending, it would take the
    // second popup and the shield away.
    wait(1s);
    EXPECT_EQ(textOf("popup.textField"), "second");
    EXPECT_TRUE(isShown("shield"));
}

// Both questions use the same popup, so the press on OK can only mean the text now showing. The
// replaced question still gets an answer, a cancel, and its caller is not left waiting.
TEST_F(PopupsTest, AReplacedQuestionIsNeverAccepted) {
    ask("first");
    ask("second");
    press("popup.buttonOK");
    EXPECT_EQ(_answers, (std::vector<std::string>{"first cancel", "second ok"}));
}

TEST_F(PopupsTest, AnOfferAndAMessageShowTogetherAndOnlyThePopupPressedIsAnswered) {
    // Opens the other kind of popup, popupBuy, with handlers that record in the same list as
    // ask().
    const auto offer = [this] {
        PopupManager::getInstance()
            .goldShop()
            .onOk(_owner, [this] { _answers.emplace_back("offer ok"); })
            .onCancel(_owner, [this] { _answers.emplace_back("offer cancel"); });
    };
    // The newer lies on top.
    const struct {
        bool offerFirst;
        std::string pressed;
        std::vector<std::string> answers;
    } cases[] = {
        {false, "popupBuy.buttonBuy", {"question cancel", "offer ok"}},
        {false, "popupBuy.buttonCancel", {"question cancel", "offer cancel"}},
        {true, "popup.buttonOK", {"offer cancel", "question ok"}},
    };
    for (const auto& [offerFirst, pressed, answers] : cases) {
        SCOPED_TRACE(pressed);
        // The list is shared by all rows, so it starts empty for each.
        _answers.clear();
        if (offerFirst) offer();
        ask("question");
        if (!offerFirst) offer();
        wait(400ms);
        EXPECT_EQ(textOf("popup.textField"), "question");
        EXPECT_TRUE(isShown("popupBuy"));
        // Negative brightness means darkened; the popup opened first must be the dark one,
        // whichever kind it is.
        EXPECT_LT(object(offerFirst ? "popupBuy" : "popup").brightness, 0) << "the older is not in the shade";
        press(pressed);
        // The request underneath is cancelled and only the pressed popup gets the player's choice.
        // With the question opened first and the offer bought, this reads "question cancel",
        // "offer ok".
        EXPECT_EQ(_answers, answers);
        // The first answer closes both.
        EXPECT_FALSE(isShown("popup") || isShown("popupBuy"));
        EXPECT_FALSE(isShown("shield"));
    }

    // A request of one kind refills its own popup and leaves the other's.
    _answers.clear();
    // Three requests in two popups: the second question takes over the first one's popup while the
    // offer stays beneath. The expected answers stand in the order of asking.
    offer();
    ask("first");
    ask("second");
    wait(400ms);
    EXPECT_EQ(textOf("popup.textField"), "second");
    press("popup.buttonOK");
    EXPECT_EQ(_answers, (std::vector<std::string>{"offer cancel", "first cancel", "second ok"}));
}

// Dispatches the event from the page, as a clip would. If the id were looked up among the tracks,
// the mission's music would give way to another.
TEST_F(PopupsTest, AClipAskingForAnEffectNeverChangesTheMusic) {
    open(Constant::MISSION);
    // A silent effect and a track share this id.
    driver().game().root().page()->dispatch(SoundEvent{FXConstant::BATTLE});
    EXPECT_EQ(SoundManager::getInstance().music(), FXConstant::BGM_BUTLER);
}

TEST_F(PopupsTest, AMessageGetsThePictureOfItsKindAndAPanelAsTallAsItsWords) {
    // The this-> is needed: the new variable hides the method of the same name already in its own
    // initializer.
    const IText& texts = this->texts();
    const std::string oneLine = "One line.";
    const std::string fiveLines = "1\r2\r3\r4\r5";
    // The title picks the picture, and a title of no known kind falls back to "notice". Look::NAME
    // overrides the title: the same attention title gives "notice" in one row and "name" in
    // another. The frame follows the number of lines, separated by \r: one is short, three are
    // middle, five are long.
    const struct {
        std::string title, message;
        PopupManager::Look look;
        const char *picture, *frame;
    } cases[] = {
        {texts.TITLE_ALERT(), texts.NETWORK_ERROR(), PopupManager::Look::BY_TITLE, "offline", "tell_short"},
        {texts.TITLE_ERROR(), oneLine, PopupManager::Look::BY_TITLE, "error", "tell_short"},
        {texts.TITLE_REBORN(), texts.REBORN(), PopupManager::Look::BY_TITLE, "time", "tell_long"},
        {texts.TITLE_ATTENTION(), "1\r2\r3", PopupManager::Look::BY_TITLE, "notice", "tell_middle"},
        {texts.TITLE_ATTENTION(), oneLine, PopupManager::Look::NAME, "name", "tell_short"},
        {"Something else", fiveLines, PopupManager::Look::BY_TITLE, "notice", "tell_long"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picture);
        PopupManager::getInstance().open(each.title, each.message, PopupManager::MODE1, each.look);
        wait(400ms);
        const auto& popup = objectAs<Clip>("popup");
        // The picture is a clip inside the popup with frames of its own, separate from the frames
        // that set the panel's height.
        const auto& picture = objectAs<Clip>("popup.picture.look");
        // Both sides are frame numbers; the label is resolved by the clip itself, so the test does
        // not depend on the order of its frames.
        EXPECT_EQ(picture.currentFrame(), picture.frameOf(each.picture));
        EXPECT_EQ(popup.currentFrame(), popup.frameOf(each.frame));
        // Closes the message, so that the next row does not replace one that is still open.
        press("popup.buttonClose");
    }
}

GLIMMORA_TOUR(Popups) {
    start();
    PopupManager& popups = PopupManager::getInstance();
    // Lets the popup settle, stops under the given name and presses the button that closes it. The
    // button has to be named because the kinds of popup have different ones.
    const auto see = [this](const std::string& name, const std::string& closer) {
        wait(400ms);
        stop(name);
        press(closer);
    };
    popups.open(texts().TITLE_ERROR(), texts().NODATA());
    see("popup-message", "popup.buttonClose");
    popups.open(texts().TITLE_ALERT(), texts().NETWORK_ERROR());
    see("popup-network", "popup.buttonClose");
    popups.open(texts().TITLE_ATTENTION(), texts().BIZ_OVERUSED());
    see("popup-attention", "popup.buttonClose");
    popups.open(texts().TITLE_FREE_CHARGE(), texts().freeCharge(500), PopupManager::MODE2);
    see("popup-free-charge", "popup.buttonClose");
    popups.open(texts().TITLE_ATTENTION(), texts().INTRO_ONLY_ENGLISH(), PopupManager::MODE1, PopupManager::Look::NAME);
    see("popup-name-rule", "popup.buttonClose");
    popups.open(texts().TITLE_REBORN(), texts().REBORN());
    see("popup-restart", "popup.buttonClose");
    popups.open(texts().TITLE_BUY_COMPLETE(), texts().SHOP_BUY_COMPLETE());
    see("popup-bought", "popup.buttonClose");
    popups.cost(texts().TITLE_ATTENTION(), "", PopupManager::STAMINA, 12);
    see("popup-cost", "popup.buttonOK");
    popups.goldShop();
    see("popup-gold", "popupBuy.buttonCancel");
    popups.billBank();
    see("popup-cash", "popupBuy.buttonCancel");
    popups.energyUp();
    see("popup-energy", "popupBuy.buttonCancel");
    // Each kind has a popup of its own, and the newer lies on top.
    popups.open(texts().TITLE_ALERT(), texts().NETWORK_ERROR());
    popups.goldShop();
    // Pressing the upper popup closes the lower one as well, so the same pair can be opened afresh
    // in the opposite order.
    see("popup-offer-over-message", "popupBuy.buttonCancel");
    popups.goldShop();
    popups.open(texts().TITLE_ALERT(), texts().NETWORK_ERROR());
    see("popup-message-over-offer", "popup.buttonClose");
    popups.language();
    see("popup-language", "popupLanguage.buttonClose");

    open("mission");
    press("topUI.buttonPause");
    see("pause", "pausePanel.buttonResume");
    open("guide_goldshop");
    // In a shop the pause panel is refused, so there is nothing to close afterwards and see() is
    // not used.
    press("topUI.buttonPause", 500ms);
    stop("top-bar-refusal");

    // Amounts as long as a long game makes them.
    player().setDay(100);
    player().setGold(12'345'678);
    player().setBill(99'999);
    player().setStamina(999);
    player().setMaxStamina(999);
    // Emitted by hand once all five amounts are set, so that listeners get them together, before
    // the page opens.
    player().changed.emit();
    open("mission");
    stop("top-bar-wealth");
}

}  // namespace
}  // namespace glimmora
