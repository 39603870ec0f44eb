/*
 * Turns the "type" text of the page's info into a scene. initialize() looks the key up in a table
 * of function pointers, each an instance of open() for one scene class, and the function found
 * adds that scene to the page and hands it the key and the whole info. Several keys may share a
 * class, which can tell them apart by the key it was built with.
 */
#include "features/guide/GuidePage.h"

#include <map>

#include "features/guide/BattleScenes.h"
#include "features/guide/GuideConstant.h"
#include "features/guide/GuideNewName.h"
#include "features/guide/GuidePartyStart.h"
#include "features/guide/GuideStudyStart.h"
#include "features/guide/GuideWeeklyReport.h"
#include "features/guide/PackShop.h"
#include "features/guide/ResultScene.h"
#include "features/guide/TalkScene.h"

namespace glimmora::guide {
namespace {

using Opener = void (*)(DisplayObject& page, const std::string& key, const Info& info);

template <class Scene>
void open(DisplayObject& page, const std::string& key, const Info& info) {
    // The order matters: add() puts the scene on the page first, because a scene's initialize()
    // expects to be on the stage already.
    page.add<Scene>(key).initialize(info);
}

/// Every scene that is not listed here is a plain talk.
const std::map<std::string_view, Opener> SCENES{
    {GuideConstant::MARKET, open<GuideGoldShop>},
    {GuideConstant::ENERGY, open<GuideEnergy>},
    {GuideConstant::INTRO, open<GuideIntro>},
    {GuideConstant::NEWNAME, open<GuideNewName>},
    {GuideConstant::SHOP, open<GuideShopStart>},
    {GuideConstant::STUDY, open<GuideStudyStart>},
    {GuideConstant::PARTY, open<GuidePartyStart>},
    {GuideConstant::CLOUD_WEEK, open<GuideWeeklyReport>},
    {GuideConstant::BATTLE_START, open<GuideBattleEventStart>},
    {GuideConstant::BATTLE_WIN, open<GuideBattleResult>},
    {GuideConstant::BATTLE_LOSE, open<GuideBattleResult>},
    {GuideConstant::BATTLE_GIVEUP, open<GuideBattleGiveup>},
    {GuideConstant::MAKEUP_GOOD, open<GuideMakeupResult>},
    {GuideConstant::MAKEUP_BAD, open<GuideMakeupResult>},
    {GuideConstant::GAME_FINISH, open<GuideGameWon>},
    {GuideConstant::CLEAN_WIN, open<GuideGameWon>},
    {GuideConstant::GAME_FAILED, open<GuideGameLost>},
    {GuideConstant::CLEAN_LOSE, open<GuideGameLost>},
    {GuideConstant::BONUS, open<GuideMissionBonus>},
    {GuideConstant::BONUS_FAILED, open<GuideMissionBonus>},
};

}  // namespace

void GuidePage::initialize(const Info& info) {
    const auto key = info.text("type");
    const auto listed = SCENES.find(key);
    // A key without an entry is no error: battle_lose finds GuideBattleResult, while club is not
    // listed and becomes a TalkScene, as a misspelled key would.
    const Opener opener = listed == SCENES.end() ? open<TalkScene> : listed->second;
    opener(*this, key, info);
}

}  // namespace glimmora::guide
