/*
 * Gives page requests one fixed spelling each, so that a mistyped constant fails to compile. Each
 * text is its constant's name in lower case, which also keeps the texts different from one
 * another. Pages, guide scenes and bare requests have the same type, so a receiver can tell them
 * apart only by the text. The constants are character arrays: compare them as `std::string_view`
 * or `std::string`, since `==` on plain arrays or pointers compares addresses.
 */
#pragma once

/// The names by which one page asks for the next.
namespace glimmora::Constant {

inline constexpr char OPENING[] = "opening";
inline constexpr char TUTORIAL[] = "tutorial";
inline constexpr char INTRO[] = "intro";
// This text and some others here, such as "tarot" and "sleep", are also ids in FXConstant's table
// of music, so `findTrack` has a row for them. Changing the text on one side alone ends that
// match.
inline constexpr char GALLERY[] = "gallery";
inline constexpr char ENDING[] = "ending";
inline constexpr char RANK[] = "rank";
inline constexpr char BIZ[] = "biz";
inline constexpr char TAROT[] = "tarot";
inline constexpr char MAKEUP[] = "makeup";
inline constexpr char ORDER[] = "order";
inline constexpr char CLEAN[] = "clean";
inline constexpr char COORDI_START[] = "coordi_start";
inline constexpr char COORDI[] = "coordi";
inline constexpr char COORDI_FINISH[] = "coordi_finish";
inline constexpr char SUPER[] = "super";
inline constexpr char MISSION[] = "mission";
inline constexpr char SUNDAY[] = "sunday";
inline constexpr char MYROOM[] = "myroom";
inline constexpr char SHOPLIST[] = "shoplist";
// FXConstant::BGM_SHOP has this text too but no row in the table of music, so `findTrack` gives
// null for it.
inline constexpr char SHOP[] = "shop";
// Not a track id, unlike "gallery": the club's music goes by "bgm_club".
inline constexpr char CLUB[] = "club";
inline constexpr char PARTY_LIST[] = "party_list";
inline constexpr char PARTY[] = "party";
inline constexpr char FOLLOW[] = "follow";
inline constexpr char SEEK[] = "seek";
inline constexpr char VACATION[] = "vacation";
inline constexpr char STORY_LIST[] = "story_list";
inline constexpr char STORY_LEARN[] = "story_learn";
inline constexpr char VOCA_LIST[] = "voca_list";
inline constexpr char VOCA_PICTURE[] = "voca_picture";
inline constexpr char VOCA_LEARN[] = "voca_learn";
inline constexpr char LESSON_CLEAR[] = "lesson_clear";
inline constexpr char LESSON_FAIL[] = "lesson_fail";
// Also the id of a music track and of a silent effect, so its meaning depends on the lookup:
// `findTrack` returns a row, `findEffect` null.
inline constexpr char BATTLE[] = "battle";
inline constexpr char GAME[] = "game";
inline constexpr char SLEEP[] = "sleep";
inline constexpr char CLOUD_INDEX[] = "cloud_index";
inline constexpr char CLOUD_BATTLE[] = "cloud_battle";

// Scenes of the guide page.
inline constexpr char GUIDE_GOLDSHOP[] = "guide_goldshop";
// The "guide_" prefix keeps a scene apart from the page it belongs with, as "guide_ending" from
// "ending".
inline constexpr char GUIDE_ENERGY[] = "guide_energy";
inline constexpr char GUIDE_ENDING[] = "guide_ending";
inline constexpr char GUIDE_INTRO[] = "guide_intro";
inline constexpr char GUIDE_NEWNAME[] = "guide_newname";
inline constexpr char GUIDE_START[] = "guide_start";
inline constexpr char GUIDE_MAKEUP_START[] = "guide_makeup_start";
inline constexpr char GUIDE_MAKEUP_GOOD[] = "guide_makeup_good";
inline constexpr char GUIDE_MAKEUP_BAD[] = "guide_makeup_bad";
inline constexpr char GUIDE_URGE[] = "guide_urge";
inline constexpr char GUIDE_ORDER_START[] = "guide_order_start";
inline constexpr char GUIDE_ORDER_FINISH[] = "guide_order_finish";
inline constexpr char GUIDE_GAME_START[] = "guide_game_start";
inline constexpr char GUIDE_GAME_FINISH[] = "guide_game_finish";
inline constexpr char GUIDE_GAME_FAILED[] = "guide_game_failed";
inline constexpr char GUIDE_BONUS[] = "guide_bonus";
inline constexpr char GUIDE_BONUS_FAILED[] = "guide_bonus_failed";
inline constexpr char GUIDE_COORDI_START[] = "guide_coordi_start";
inline constexpr char GUIDE_SHOP_START[] = "guide_shop_start";
inline constexpr char GUIDE_STUDY_START[] = "guide_study_start";
inline constexpr char GUIDE_CLEAN_START[] = "guide_clean_start";
inline constexpr char GUIDE_CLEAN_WIN[] = "guide_clean_win";
inline constexpr char GUIDE_CLEAN_LOSE[] = "guide_clean_lose";
inline constexpr char GUIDE_BATTLE_START[] = "guide_battle_start";
inline constexpr char GUIDE_BATTLE_WIN[] = "guide_battle_win";
inline constexpr char GUIDE_BATTLE_LOSE[] = "guide_battle_lose";
inline constexpr char GUIDE_BATTLE_GIVEUP[] = "guide_battle_giveup";
inline constexpr char GUIDE_CLUB_START[] = "guide_club_start";
inline constexpr char GUIDE_PARTY_START[] = "guide_party_start";
inline constexpr char GUIDE_PARTY_DENIED[] = "guide_party_denied";
inline constexpr char GUIDE_CLOUD_UPDATED[] = "guide_cloud_updated";
inline constexpr char GUIDE_CLOUD_START[] = "guide_cloud_start";

// Requests that have no page of their own.
inline constexpr char HISTORY_BACK[] = "history_back";  ///< Back to where a shop or the offers page was opened from.
// Requests share one set of texts with the pages above, so a new one must not take a page's name.
inline constexpr char CHECK_EVENT[] = "check_event";    ///< Whatever comes next today.
inline constexpr char START[] = "start";                ///< Begins or continues the day.
inline constexpr char ONEDAY_LATER[] = "oneday_later";  ///< Moves to the next day and begins it.
inline constexpr char CHECK_INNING[] = "check_inning";  ///< The friend battle, by way of the server's week.

}  // namespace glimmora::Constant
