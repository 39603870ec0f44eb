/*
 * Gives each guide scene the string that selects both its art and the class that runs it.
 * GuidePage looks the string up, and a key without an entry there opens as a plain talk, so a new
 * key needs at least art of its name. Being char arrays, the constants compare by content with a
 * std::string but by address with each other.
 */
#pragma once

/// The keys of the guide page's scenes. A scene's art is the clip "guide/<key>".
namespace glimmora::guide::GuideConstant {

inline constexpr char MARKET[] = "market";
inline constexpr char ENERGY[] = "energy";
inline constexpr char ENDING[] = "ending";
inline constexpr char INTRO[] = "intro";
inline constexpr char NEWNAME[] = "newname";
inline constexpr char START[] = "start";
inline constexpr char MAKEUP[] = "makeup";
inline constexpr char MAKEUP_GOOD[] = "makeup_good";
inline constexpr char MAKEUP_BAD[] = "makeup_bad";
inline constexpr char URGE[] = "urge";
inline constexpr char ORDER_START[] = "order_start";
inline constexpr char ORDER_FINISH[] = "order_finish";
// GAME_FINISH and CLEAN_WIN open the same scene class, as do GAME_FAILED and CLEAN_LOSE.
inline constexpr char GAME_START[] = "game_start";
inline constexpr char GAME_FINISH[] = "game_finish";
inline constexpr char GAME_FAILED[] = "game_failed";
inline constexpr char CLEAN_START[] = "clean_start";
inline constexpr char CLEAN_WIN[] = "clean_win";
inline constexpr char CLEAN_LOSE[] = "clean_lose";
inline constexpr char COORDI[] = "coordi";
inline constexpr char SHOP[] = "shop";
inline constexpr char CLUB[] = "club";
inline constexpr char STUDY[] = "study";
inline constexpr char BATTLE_START[] = "battle_start";
// This key and BATTLE_LOSE both run GuideBattleResult, which takes a key other than this one as a
// defeat.
inline constexpr char BATTLE_WIN[] = "battle_win";
inline constexpr char BATTLE_LOSE[] = "battle_lose";
inline constexpr char BATTLE_GIVEUP[] = "battle_giveup";
inline constexpr char BONUS[] = "bonus";
inline constexpr char BONUS_FAILED[] = "bonus_failed";
inline constexpr char PARTY[] = "party";
inline constexpr char PARTY_DENIED[] = "party_denied";
inline constexpr char CLOUD_START[] = "cloud_start";
inline constexpr char CLOUD_WEEK[] = "cloud_week";

}  // namespace glimmora::guide::GuideConstant
