#pragma once

#include <span>
#include <string>
#include <string_view>

/// The ids of every effect and music track. Clips name effects by the same texts.
namespace glimmora::FXConstant {

// Short effects play out, whatever page follows.
inline constexpr char BOX[] = "box";
inline constexpr char BUTTON[] = "button";  ///< Sounds as CLICK.
inline constexpr char CLICK[] = "click";
inline constexpr char DRESS[] = "dress";
inline constexpr char POPUP[] = "popup";
inline constexpr char REBORN[] = "reborn";
inline constexpr char FLASH1[] = "flash1";
inline constexpr char FLASH2[] = "flash2";
inline constexpr char ORDER_BOMB[] = "order_bomb";
inline constexpr char ORDER_FEVER[] = "order_fever";
inline constexpr char CLEAN_BED[] = "clean_bed";
inline constexpr char CLEAN_DRAWER[] = "clean_drawer";
inline constexpr char CLEAN_DUCK[] = "clean_duck";
inline constexpr char CLEAN_DUCK_OUT[] = "clean_duck_out";
inline constexpr char CLEAN_GRAB[] = "clean_grab";
inline constexpr char CLEAN_SPIDERMAN[] = "clean_spiderman";
inline constexpr char CLEAN_SPIDERMAN_OUT[] = "clean_spiderman_out";
inline constexpr char CLEAN_WARDROBE[] = "clean_wardrobe";
inline constexpr char CLEAN_BIN[] = "clean_bin";
inline constexpr char COUNTDOWN[] = "countdown";
inline constexpr char GO[] = "go";
inline constexpr char COUNT[] = "count";  ///< Only heard through SoundManager::counting().
inline constexpr char OPENING_KEYHOLE[] = "opening_keyhole";
inline constexpr char OPENING_LIGHT[] = "opening_light";
inline constexpr char INTRO_LOGO[] = "intro_logo";
inline constexpr char ROOM_OPEN[] = "room_open";
inline constexpr char ROOM_SEARCH[] = "room_search";
inline constexpr char SUPERSTAR_POSE1[] = "superstar_pose1";
inline constexpr char SUPERSTAR_POSE2[] = "superstar_pose2";
inline constexpr char SUPERSTAR_POSE3[] = "superstar_pose3";
inline constexpr char SUPERSTAR_REFEREE[] = "superstar_referee";  ///< Sounds as SUPERSTAR_SCORE.
inline constexpr char SUPERSTAR_VICTORY[] = "superstar_victory";
inline constexpr char SUPERSTAR_CRY[] = "superstar_cry";
inline constexpr char SUPERSTAR_HOST[] = "superstar_host";
inline constexpr char SUPERSTAR_COUNT[] = "superstar_count";
inline constexpr char SUPERSTAR_BUZZER[] = "superstar_buzzer";
inline constexpr char SUPERSTAR_SCORE[] = "superstar_score";
inline constexpr char COORDI_CHECK[] = "coordi_check";
inline constexpr char COORDI_DANCE[] = "coordi_dance";
inline constexpr char MAKEUP_SEARCH[] = "makeup_search";
inline constexpr char PARTY_ALONE[] = "party_alone";
inline constexpr char PARTY_CHAT[] = "party_chat";
inline constexpr char PARTY_BUBBLE[] = "party_bubble";
inline constexpr char PARTY_GIFT[] = "party_gift";
inline constexpr char PARTY_WIN1[] = "party_win1";
inline constexpr char PARTY_LOSE1[] = "party_lose1";
inline constexpr char PARTY_LOSE2[] = "party_lose2";
inline constexpr char PARTY_ENTER[] = "party_enter";
inline constexpr char SEEK_O[] = "seek_o";
inline constexpr char SEEK_X[] = "seek_x";
inline constexpr char SEEK_WIN[] = "seek_win";
inline constexpr char SEEK_LOSE[] = "seek_lose";
inline constexpr char RYAN_CUP[] = "ryan_cup";
inline constexpr char RYAN_SHORT[] = "ryan_short";
inline constexpr char RYAN_LONG[] = "ryan_long";
inline constexpr char BATTLE[] = "battle";  ///< Silent.
inline constexpr char BATTLE_EYES[] = "battle_eyes";
inline constexpr char BATTLE_BET[] = "battle_bet";
inline constexpr char BATTLE_WINGAUGE[] = "battle_wingauge";
inline constexpr char BATTLE_LOSEGAUGE[] = "battle_losegauge";
inline constexpr char TAROT_CARD[] = "tarot_card";
inline constexpr char TAROT_FLIP[] = "tarot_flip";
inline constexpr char TAROT_INTRO[] = "tarot_intro";
inline constexpr char SHOP_IN[] = "shop_in";
inline constexpr char SHOP_OUT[] = "shop_out";
inline constexpr char SHOP_SEARCH[] = "shop_search";
inline constexpr char SHOP_DELIVERY[] = "shop_delivery";
inline constexpr char SHOP_SHOPAHOLIC[] = "shop_shopaholic";

// Long effects end at the next page switch.
inline constexpr char HURRAH[] = "hurrah";
inline constexpr char CLUB_ROSE[] = "club_rose";
inline constexpr char CLUB_NOROSE[] = "club_norose";
inline constexpr char TUTORIAL_OPEN[] = "tutorial_open";
inline constexpr char SUPERSTAR_START[] = "superstar_start";
inline constexpr char SUPERSTAR_WIN[] = "superstar_win";
inline constexpr char SUPERSTAR_LOSE[] = "superstar_lose";
inline constexpr char WIN[] = "win";
inline constexpr char LOSE[] = "lose";
inline constexpr char BATTLE_STOP[] = "battle_stop";
inline constexpr char BATTLE_VICTORY[] = "battle_victory";
inline constexpr char BATTLE_TENSION[] = "battle_tension";
inline constexpr char TAROT0[] = "tarot0";
inline constexpr char TAROT1[] = "tarot1";
inline constexpr char TAROT2[] = "tarot2";
inline constexpr char TAROT3[] = "tarot3";
inline constexpr char TAROT4[] = "tarot4";
inline constexpr char REST1[] = "rest1";
inline constexpr char REST2[] = "rest2";
inline constexpr char REST3[] = "rest3";

// The effects of the club, the lessons and the fly game end only by their own handle or owner.
inline constexpr char CLUB_LOBBY[] = "club_lobby";
inline constexpr char CLUB_DATE_SELECT[] = "club_date_select";
inline constexpr char CLUB_SELECT_CHRIS[] = "club_select_chris";
inline constexpr char CLUB_SELECT_RYAN[] = "club_select_ryan";
inline constexpr char CLUB_SELECT_JOSH[] = "club_select_josh";
inline constexpr char CLUB_BUBBLE_SELECT[] = "club_bubble_select";  ///< A balloon of Chris's date swells.
inline constexpr char CLUB_CHRIS_UP[] = "club_chris_up";
inline constexpr char CLUB_CHRIS_DOWN[] = "club_chris_down";
inline constexpr char CLUB_RYAN_UP[] = "club_ryan_up";
inline constexpr char CLUB_RYAN_DOWN[] = "club_ryan_down";
inline constexpr char CLUB_JOSH_UP[] = "club_josh_up";
inline constexpr char CLUB_JOSH_DOWN[] = "club_josh_down";
inline constexpr char CLUB_JOSH_HAPPY[] = "club_josh_happy";  ///< Josh asks a question.
inline constexpr char LESSON_SELECT[] = "lesson_select";      ///< A lesson is picked from a list.
inline constexpr char LESSON_PREVIEW[] = "lesson_preview";    ///< The card before a step.
inline constexpr char LESSON_CLICK[] = "lesson_click";
inline constexpr char LESSON_CORRECT[] = "lesson_correct";
inline constexpr char LESSON_WRONG[] = "lesson_wrong";
inline constexpr char LESSON_RIGHT_CARD[] = "lesson_right_card";  ///< A right card of the spelling puzzle.
inline constexpr char LESSON_WRONG_CARD[] = "lesson_wrong_card";
inline constexpr char LESSON_SUCCESS[] = "lesson_success";
inline constexpr char LESSON_LOTTO[] = "lesson_lotto";  ///< The reels spin.
inline constexpr char LESSON_FAIL[] = "lesson_fail";
inline constexpr char FLY_SLAP[] = "fly_slap";            ///< Every hit.
inline constexpr char FLY_BUTTERFLY[] = "fly_butterfly";  ///< A butterfly was hit.

// Music.
inline constexpr char BGM_TUTORIAL[] = "tutorial";
inline constexpr char BGM_OPENING[] = "bgm_opening";
inline constexpr char BGM_TITLE[] = "title";
inline constexpr char BGM_GALLERY[] = "gallery";
inline constexpr char BGM_ENDING[] = "ending";
inline constexpr char BGM_LOBBY[] = "lobby";
inline constexpr char BGM_SEEK[] = "seek";
inline constexpr char BGM_PARTY1[] = "party1";
inline constexpr char BGM_PARTY2[] = "party2";
inline constexpr char BGM_PARTY3[] = "party3";
inline constexpr char BGM_PARTY4[] = "party4";
inline constexpr char BGM_PARTY5[] = "party5";
inline constexpr char BGM_SUPERSTAR1[] = "superstar1";
inline constexpr char BGM_SUPERSTAR2[] = "superstar2";
inline constexpr char BGM_SHOP1[] = "shop1";
inline constexpr char BGM_SHOP2[] = "shop2";
inline constexpr char BGM_SHOP3[] = "shop3";
inline constexpr char BGM_SHOP4[] = "shop4";
inline constexpr char BGM_SHOP5[] = "shop5";
inline constexpr char BGM_CLUB[] = "bgm_club";
inline constexpr char BGM_CLUB_PRINCE[] = "club_prince";
inline constexpr char BGM_CLUB_PROPOSE[] = "club_propose";
inline constexpr char BGM_CLUB_WIN[] = "club_win";
inline constexpr char BGM_CLUB_GAMEOVER[] = "club_gameover";
inline constexpr char BGM_COORDI[] = "coordi";
inline constexpr char BGM_TAROT[] = "tarot";
inline constexpr char BGM_SLEEP[] = "sleep";
inline constexpr char BGM_BATTLE[] = "battle";
inline constexpr char BGM_BUTLER[] = "butler";
inline constexpr char BGM_GAME[] = "game";
inline constexpr char BGM_SHOP[] = "shop";  ///< Has no track: the music playing goes on.

/// Which stop request ends an effect.
enum class Kind { Short, Long, Independent };

/// A row of the table of effects.
struct Effect {
    std::string_view id;
    Kind kind = Kind::Short;
    /// The effect whose sound it borrows, when it has none of its own.
    std::string_view soundOf;
};

/// A row of the table of music.
struct Track {
    std::string_view id;
    /// In the package.
    std::string_view file;
};

std::span<const Effect> effects();
std::span<const Track> tracks();

/// Null for an id that has no sound.
const Effect* findEffect(std::string_view id);
const Track* findTrack(std::string_view id);

/// Where the effect's sound lies in the package.
std::string fileOf(const Effect& effect);

}  // namespace glimmora::FXConstant
