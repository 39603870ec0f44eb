/*
 * Holds the constant table that says how each page is treated: its music, its traits, the guide
 * scene it plays, and the daily event or mission that its opening completes. One function hands
 * out the whole table and the other finds a row by name. Both refer to the rows themselves, which
 * live as long as the program, so a caller may keep a pointer to the current rule and never frees
 * it. The same row then leads findPageFactory to the page's class, and a completed event is what
 * moves DayScheduler on to its next step.
 */
#include "shell/PageRules.h"

#include <algorithm>

#include "features/guide/GuideConstant.h"
#include "ui/Constant.h"
#include "ui/FXConstant.h"

namespace glimmora {
namespace {

using namespace ConfigConstant;
using namespace FXConstant;
using enum PageRule::Trait;
namespace GuideConstant = guide::GuideConstant;

// These two are static members of PageRule, which a using-declaration cannot bring into a
// namespace, and the using enum above covers only the traits. The aliases let the rows name them
// without a prefix. Both are marker words in the music field, so whoever reads a rule must test
// for them before taking the field as a track.
constexpr auto NO_MUSIC = PageRule::NO_MUSIC;
constexpr auto SAME_MUSIC = PageRule::SAME_MUSIC;

// Fields left out of a row keep their defaults: no traits, no scene, no event, no mission. Traits
// are bits, so NO_ADVERTS | DETOUR is 2 | 4 = 6, and has(DETOUR) finds the 4 in it. Where a row
// puts its event decides when the day moves on: GUIDE_MAKEUP_START has none, so makeup stays due
// until the good or the bad result opens. LESSON_CLEAR and LESSON_FAIL both carry MISSION_STUDY,
// so a failed lesson counts too. No row carries BATTLE_ID, so opening a page does not complete the
// battle.
constexpr PageRule RULES[] = {
    {.name = Constant::OPENING, .music = NO_MUSIC, .traits = NO_ADVERTS},
    {.name = Constant::TUTORIAL, .music = BGM_TUTORIAL, .traits = NO_ADVERTS},
    {.name = Constant::INTRO, .music = BGM_TITLE, .traits = UNBREAKABLE},
    {.name = Constant::GALLERY, .music = BGM_GALLERY},
    {.name = Constant::ENDING, .music = BGM_ENDING},
    {.name = Constant::RANK, .music = BGM_BUTLER, .traits = TOP_BAR},
    {.name = Constant::BIZ, .music = BGM_LOBBY, .traits = NO_ADVERTS | DETOUR},
    // The reading records the day's tarot itself, with the fortune it draws: left unread, it is still due.
    {.name = Constant::TAROT, .music = BGM_TAROT},
    {.name = Constant::MAKEUP, .music = SAME_MUSIC, .traits = TOP_BAR},
    {.name = Constant::ORDER, .music = BGM_GAME, .traits = NO_ADVERTS, .event = ORDER_ID},
    {.name = Constant::CLEAN, .music = BGM_COORDI, .traits = NO_ADVERTS | SAVES_ON_ENTRY, .mission = MISSION_GAME},
    {.name = Constant::COORDI_START, .music = BGM_COORDI},
    {.name = Constant::COORDI, .music = SAME_MUSIC, .traits = SAVES_ON_ENTRY, .mission = MISSION_COORDI},
    {.name = Constant::COORDI_FINISH, .music = SAME_MUSIC},
    {.name = Constant::SUPER, .music = NO_MUSIC, .traits = NO_ADVERTS, .event = SUPER_ID},
    {.name = Constant::MISSION, .music = BGM_BUTLER, .traits = TOP_BAR},
    {.name = Constant::SUNDAY, .music = BGM_BUTLER, .traits = TOP_BAR},
    {.name = Constant::MYROOM, .music = BGM_BUTLER, .traits = TOP_BAR},
    {.name = Constant::SHOPLIST, .music = BGM_BUTLER},
    {.name = Constant::SHOP, .music = SAME_MUSIC, .traits = TOP_BAR},
    {.name = Constant::CLUB, .music = BGM_CLUB, .traits = NO_ADVERTS},
    {.name = Constant::PARTY_LIST, .music = BGM_BUTLER},
    {.name = Constant::PARTY, .music = SAME_MUSIC, .traits = NO_ADVERTS},
    {.name = Constant::FOLLOW, .music = SAME_MUSIC},
    {.name = Constant::SEEK, .music = BGM_SEEK, .traits = NO_ADVERTS, .event = SEEK_ID},
    {.name = Constant::VACATION, .music = NO_MUSIC},
    {.name = Constant::STORY_LIST, .music = NO_MUSIC, .traits = TOP_BAR},
    {.name = Constant::STORY_LEARN, .music = NO_MUSIC, .traits = TOP_BAR | UNBREAKABLE},
    {.name = Constant::VOCA_LIST, .music = NO_MUSIC, .traits = TOP_BAR},
    {.name = Constant::VOCA_PICTURE, .music = NO_MUSIC, .traits = TOP_BAR},
    {.name = Constant::VOCA_LEARN, .music = NO_MUSIC, .traits = TOP_BAR | NO_ADVERTS},
    {.name = Constant::LESSON_CLEAR, .music = NO_MUSIC, .traits = UNBREAKABLE, .mission = MISSION_STUDY},
    {.name = Constant::LESSON_FAIL, .music = NO_MUSIC, .traits = UNBREAKABLE, .mission = MISSION_STUDY},
    {.name = Constant::BATTLE, .music = BGM_BATTLE, .traits = UNBREAKABLE},
    {.name = Constant::GAME, .music = BGM_GAME, .traits = NO_ADVERTS | UNBREAKABLE | SAVES_ON_ENTRY, .event = FLY_ID},
    {.name = Constant::SLEEP, .music = BGM_SLEEP, .traits = SAVES_PLAYER},
    {.name = Constant::CLOUD_INDEX, .music = BGM_BUTLER, .traits = NO_ADVERTS | SAVES_CLOUD},
    {.name = Constant::CLOUD_BATTLE, .music = SAME_MUSIC, .traits = NO_ADVERTS},
    {.name = Constant::GUIDE_GOLDSHOP,
     .music = BGM_BUTLER,
     .traits = TOP_BAR | NO_ADVERTS | DETOUR | SAVES_PLAYER,
     .scene = GuideConstant::MARKET},
    {.name = Constant::GUIDE_ENERGY,
     .music = BGM_BUTLER,
     .traits = TOP_BAR | NO_ADVERTS | DETOUR | SAVES_PLAYER,
     .scene = GuideConstant::ENERGY},
    {.name = Constant::GUIDE_ENDING, .music = BGM_BUTLER, .traits = SAVES_PLAYER, .scene = GuideConstant::ENDING},
    {.name = Constant::GUIDE_INTRO, .music = BGM_BUTLER, .scene = GuideConstant::INTRO},
    {.name = Constant::GUIDE_NEWNAME, .music = BGM_BUTLER, .traits = NO_ADVERTS, .scene = GuideConstant::NEWNAME},
    {.name = Constant::GUIDE_START, .music = BGM_BUTLER, .scene = GuideConstant::START},
    {.name = Constant::GUIDE_MAKEUP_START, .music = BGM_BUTLER, .scene = GuideConstant::MAKEUP},
    {.name = Constant::GUIDE_MAKEUP_GOOD, .music = NO_MUSIC, .scene = GuideConstant::MAKEUP_GOOD, .event = MAKEUP_ID},
    {.name = Constant::GUIDE_MAKEUP_BAD, .music = NO_MUSIC, .scene = GuideConstant::MAKEUP_BAD, .event = MAKEUP_ID},
    {.name = Constant::GUIDE_URGE, .music = BGM_BUTLER, .scene = GuideConstant::URGE, .event = URGE_ID},
    {.name = Constant::GUIDE_ORDER_START, .music = BGM_BUTLER, .scene = GuideConstant::ORDER_START},
    {.name = Constant::GUIDE_ORDER_FINISH, .music = BGM_BUTLER, .scene = GuideConstant::ORDER_FINISH},
    {.name = Constant::GUIDE_GAME_START, .music = BGM_BUTLER, .scene = GuideConstant::GAME_START},
    {.name = Constant::GUIDE_GAME_FINISH,
     .music = NO_MUSIC,
     .traits = UNBREAKABLE,
     .scene = GuideConstant::GAME_FINISH},
    {.name = Constant::GUIDE_GAME_FAILED, .music = NO_MUSIC, .scene = GuideConstant::GAME_FAILED},
    {.name = Constant::GUIDE_BONUS, .music = NO_MUSIC, .scene = GuideConstant::BONUS, .event = MISSION_ID},
    {.name = Constant::GUIDE_BONUS_FAILED,
     .music = NO_MUSIC,
     .scene = GuideConstant::BONUS_FAILED,
     .event = MISSION_ID},
    {.name = Constant::GUIDE_COORDI_START, .music = BGM_BUTLER, .scene = GuideConstant::COORDI},
    {.name = Constant::GUIDE_SHOP_START, .music = BGM_BUTLER, .scene = GuideConstant::SHOP},
    {.name = Constant::GUIDE_STUDY_START, .music = BGM_BUTLER, .scene = GuideConstant::STUDY},
    {.name = Constant::GUIDE_CLEAN_START, .music = BGM_BUTLER, .scene = GuideConstant::CLEAN_START},
    {.name = Constant::GUIDE_CLEAN_WIN, .music = NO_MUSIC, .scene = GuideConstant::CLEAN_WIN},
    {.name = Constant::GUIDE_CLEAN_LOSE, .music = NO_MUSIC, .scene = GuideConstant::CLEAN_LOSE},
    {.name = Constant::GUIDE_BATTLE_START, .music = BGM_BUTLER, .scene = GuideConstant::BATTLE_START},
    {.name = Constant::GUIDE_BATTLE_WIN,
     .music = BGM_BUTLER,
     .traits = UNBREAKABLE,
     .scene = GuideConstant::BATTLE_WIN},
    {.name = Constant::GUIDE_BATTLE_LOSE,
     .music = BGM_BUTLER,
     .traits = UNBREAKABLE,
     .scene = GuideConstant::BATTLE_LOSE},
    {.name = Constant::GUIDE_BATTLE_GIVEUP, .music = NO_MUSIC, .scene = GuideConstant::BATTLE_GIVEUP},
    {.name = Constant::GUIDE_CLUB_START, .music = BGM_BUTLER, .scene = GuideConstant::CLUB},
    {.name = Constant::GUIDE_PARTY_START, .music = BGM_BUTLER, .scene = GuideConstant::PARTY},
    {.name = Constant::GUIDE_PARTY_DENIED, .music = BGM_BUTLER, .scene = GuideConstant::PARTY_DENIED},
    {.name = Constant::GUIDE_CLOUD_UPDATED,
     .music = SAME_MUSIC,
     .traits = SAVES_CLOUD,
     .scene = GuideConstant::CLOUD_WEEK},
    {.name = Constant::GUIDE_CLOUD_START, .music = BGM_BUTLER, .scene = GuideConstant::CLOUD_START},
};

}  // namespace

// The span takes its length from the array, so a new row is included without a count to update.
std::span<const PageRule> pageRules() {
    return RULES;
}

// Not every name that asks for a page has a row: DayScheduler can answer CHECK_INNING, which is
// absent from the table and gives null here. Such requests have to be turned into a real page by
// the caller.
const PageRule* findPageRule(std::string_view name) {
    // Compares the text of the names, exactly and from the top, so of two rows with the same name
    // only the first would ever be found.
    const auto* found = std::ranges::find(RULES, name, &PageRule::name);
    // The end of the array is no row and must not be read, hence the null in its place.
    return found == std::end(RULES) ? nullptr : found;
}

}  // namespace glimmora
