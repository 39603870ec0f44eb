/*
 * Runs the scenes that speak and lead on. TalkScene finds its page key in one table, whose row
 * gives the words, the exits and the fee, and wires its buttons from that row. GuideIntro and
 * GuideShopStart stand apart because their way on depends on the caller or on the player's level.
 */
#include "features/guide/TalkScene.h"

#include <map>

#include "features/fly/StageData.h"
#include "features/guide/GuideConstant.h"
#include "features/guide/GuideRules.h"
#include "features/ordering/GameConstant.h"
#include "features/shop/ShopConstant.h"
#include "ui/Entrances.h"

namespace glimmora::guide {
namespace {

struct Talk {
    /// Empty where the art holds the words.
    std::string title;
    std::string words;
    // Has to be set in each row, since initialize passes it on without a test.
    const char* next = nullptr;
    // Null where there is no way back; initialize then wires no back button.
    const char* back = nullptr;
    /// The stamina that going on costs.
    int fee = 0;
    // Used only by talks without a fee, as leadOnFor works on buttonNext by name.
    const char* nextButton = "buttonNext";
};

// Builds the whole table on each call, so the name, the day and the fees are those of the player
// at the moment the scene opens.
Talk talkOf(std::string_view key, const IText& text, const UserInfoManager& player) {
    using namespace Constant;
    const int gameFee = fly::StageData::getFee(player.level());
    // Most rows are filled by position, in the order of Talk's fields. CLOUD_START therefore
    // writes out a fee of 0 to reach the button's name.
    const std::map<std::string_view, Talk> talks{
        {GuideConstant::START, {text.yourName(player.name()), text.GUIDE_START(), START}},
        {GuideConstant::MAKEUP, {text.todayIs(player.day()), text.goodMorning(player.name()), MAKEUP}},
        {GuideConstant::URGE, {text.GUIDE_URGE_TITLE(), text.GUIDE_URGE(), CHECK_EVENT}},
        {GuideConstant::ORDER_START,
         {text.GUIDE_ORDER_TITLE(), text.GUIDE_ORDER(ordering::GameConstant::GAMETIME), ORDER}},
        {GuideConstant::ORDER_FINISH, {text.GUIDE_ORDER_FINISH_TITLE(), text.GUIDE_ORDER_FINISH(), MISSION}},
        {GuideConstant::GAME_START, {text.GUIDE_GAME_TITLE(), text.GUIDE_GAME(), GAME, MISSION, gameFee}},
        {GuideConstant::CLEAN_START, {"Cleaning", text.GUIDE_CLEAN(), CLEAN, MISSION, gameFee}},
        {GuideConstant::COORDI,
         {text.GUIDE_COORDI_TITLE(), text.GUIDE_COORDI(), COORDI_START, CHECK_EVENT, coordiFee(player.level())}},
        {GuideConstant::CLUB, {text.GUIDE_CLUB_TITLE(), text.GUIDE_CLUB(), CLUB, MISSION}},
        {GuideConstant::CLOUD_START,
         {text.GUIDE_CLOUD_TITLE(), text.GUIDE_CLOUD(), CLOUD_INDEX, MISSION, 0, "buttonOK"}},
        {GuideConstant::PARTY_DENIED,
         {.title = text.GUIDE_PARTY_DENIED(), .next = MYROOM, .nextButton = "buttonDress"}},
        {GuideConstant::ENDING, {.next = ENDING, .nextButton = "button0"}},
    };
    // A key without a row throws std::out_of_range, so a new talk page needs its row here.
    return talks.at(key);
}

}  // namespace

void TalkScene::initialize(const Info& /*info*/) {
    const Talk talk = talkOf(key(), texts(), player());
    // The words go first here, although Talk holds the title first.
    say(talk.words, talk.title);
    if (talk.back) leadTo("buttonBack", talk.back);
    if (talk.fee > 0) {
        leadOnFor(talk.fee, talk.next);
    } else {
        leadTo(talk.nextButton, talk.next);
    }
}

void TalkScene::leadOnFor(int fee, std::string page) {
    // Shown as a deduction: a fee of 3 reads -3.
    field("buttonNext.feeField").setText(std::to_string(-fee));
    onButton("buttonNext", [this, fee, page = std::move(page)] {
        // Tested on the press, against the stamina that the player has then; a refusal leaves the
        // button working.
        if (!canAfford(PopupManager::STAMINA, fee)) return;
        // Keeps a second press from charging the fee again while the page changes.
        mouseEnabled = false;
        player().addStamina(-fee);
        changePage(page);
    });
}

void GuideIntro::initialize(const Info& info) {
    field("titleField").setText(texts().GUIDE_INTRO());

    // The caller names the way on; a name that is no page leads to name registration as no name does.
    Clip& nextButton = onButton("buttonNext", [this, next = info.text("next")] {
        dispatch(
            PageEvent{.page = next.empty() ? Constant::GUIDE_NEWNAME : next, .otherwise = Constant::GUIDE_NEWNAME});
    });
    // The button starts to appear after 2.5 seconds and is fully shown after 3.
    fadeIn(nextButton, NEXT_FADE).delay(NEXT_DELAY);
}

void GuideShopStart::initialize(const Info& /*info*/) {
    leadTo("buttonBack", Constant::MISSION);
    onButton("buttonNext", [this] {
        // The level is read on the press, and the city goes along as the list's parameter.
        const int city = shop::ShopConstant::getGivenShop(player().level());
        changePage(Constant::SHOPLIST, {{"city", city}});
    });
}

}  // namespace glimmora::guide
