/*
 * Holds the fixed tables that turn an effect or music id into its sound. A caller looks an id up
 * with `findEffect` or `findTrack` and must allow for null, which is how silent ids are told. A
 * track's row names its file outright, while `fileOf` builds an effect's path from its row. The
 * tables are constant and last as long as the program, so the spans and row pointers handed out
 * stay valid.
 */
#include "ui/FXConstant.h"

#include <algorithm>

namespace glimmora::FXConstant {
namespace {

using enum Kind;

// An effect needs a row here to be found; declaring its id in the header is not enough. COUNT and
// BATTLE have none, so `findEffect` gives null for them. The third value is set only where the
// sound is borrowed: BUTTON plays the file of CLICK. Ids must differ within this table, since a
// search stops at the first match.
constexpr Effect EFFECTS[] = {
    {BOX, Short},
    {BUTTON, Short, CLICK},
    {CLICK, Short},
    {DRESS, Short},
    {POPUP, Short},
    {REBORN, Short},
    {FLASH1, Short},
    {FLASH2, Short},
    {ORDER_BOMB, Short},
    {ORDER_FEVER, Short},
    {CLEAN_BED, Short},
    {CLEAN_DRAWER, Short},
    {CLEAN_DUCK, Short},
    {CLEAN_DUCK_OUT, Short},
    {CLEAN_GRAB, Short},
    {CLEAN_SPIDERMAN, Short},
    {CLEAN_SPIDERMAN_OUT, Short},
    {CLEAN_WARDROBE, Short},
    {CLEAN_BIN, Short},
    {COUNTDOWN, Short},
    {GO, Short},
    {OPENING_KEYHOLE, Short},
    {OPENING_LIGHT, Short},
    {INTRO_LOGO, Short},
    {ROOM_OPEN, Short},
    {ROOM_SEARCH, Short},
    {SUPERSTAR_POSE1, Short},
    {SUPERSTAR_POSE2, Short},
    {SUPERSTAR_POSE3, Short},
    {SUPERSTAR_REFEREE, Short, SUPERSTAR_SCORE},
    {SUPERSTAR_VICTORY, Short},
    {SUPERSTAR_CRY, Short},
    {SUPERSTAR_HOST, Short},
    {SUPERSTAR_COUNT, Short},
    {SUPERSTAR_BUZZER, Short},
    {SUPERSTAR_SCORE, Short},
    {COORDI_CHECK, Short},
    {COORDI_DANCE, Short},
    {MAKEUP_SEARCH, Short},
    {PARTY_ALONE, Short},
    {PARTY_CHAT, Short},
    {PARTY_BUBBLE, Short},
    {PARTY_GIFT, Short},
    {PARTY_WIN1, Short},
    {PARTY_LOSE1, Short},
    {PARTY_LOSE2, Short},
    {PARTY_ENTER, Short},
    {SEEK_O, Short},
    {SEEK_X, Short},
    {SEEK_WIN, Short},
    {SEEK_LOSE, Short},
    {RYAN_CUP, Short},
    {RYAN_SHORT, Short},
    {RYAN_LONG, Short},
    {BATTLE_EYES, Short},
    {BATTLE_BET, Short},
    {BATTLE_WINGAUGE, Short},
    {BATTLE_LOSEGAUGE, Short},
    {TAROT_CARD, Short},
    {TAROT_FLIP, Short},
    {TAROT_INTRO, Short},
    {SHOP_IN, Short},
    {SHOP_OUT, Short},
    {SHOP_SEARCH, Short},
    {SHOP_DELIVERY, Short},
    {SHOP_SHOPAHOLIC, Short},
    {HURRAH, Long},
    {CLUB_ROSE, Long},
    {CLUB_NOROSE, Long},
    {TUTORIAL_OPEN, Long},
    {SUPERSTAR_START, Long},
    {SUPERSTAR_WIN, Long},
    {SUPERSTAR_LOSE, Long},
    {WIN, Long},
    {LOSE, Long},
    {BATTLE_STOP, Long},
    {BATTLE_VICTORY, Long},
    {BATTLE_TENSION, Long},
    {TAROT0, Long},
    {TAROT1, Long},
    {TAROT2, Long},
    {TAROT3, Long},
    {TAROT4, Long},
    {REST1, Long},
    {REST2, Long},
    {REST3, Long},
    {CLUB_LOBBY, Independent},
    {CLUB_DATE_SELECT, Independent},
    {CLUB_SELECT_CHRIS, Independent},
    {CLUB_SELECT_RYAN, Independent},
    {CLUB_SELECT_JOSH, Independent},
    {CLUB_BUBBLE_SELECT, Independent},
    {CLUB_CHRIS_UP, Independent},
    {CLUB_CHRIS_DOWN, Independent},
    {CLUB_RYAN_UP, Independent},
    {CLUB_RYAN_DOWN, Independent},
    {CLUB_JOSH_UP, Independent},
    {CLUB_JOSH_DOWN, Independent},
    {CLUB_JOSH_HAPPY, Independent},
    {LESSON_SELECT, Independent},
    {LESSON_PREVIEW, Independent},
    {LESSON_CLICK, Independent},
    {LESSON_CORRECT, Independent},
    {LESSON_WRONG, Independent},
    {LESSON_RIGHT_CARD, Independent},
    {LESSON_WRONG_CARD, Independent},
    {LESSON_SUCCESS, Independent},
    {LESSON_LOTTO, Independent},
    {LESSON_FAIL, Independent},
    {FLY_SLAP, Independent},
    {FLY_BUTTERFLY, Independent},
};

// Files are written out because they do not follow from the ids: "tutorial" plays a file named for
// the main intro. An id need only be unique among the tracks, so one may equal an effect's id, as
// "battle" does. BGM_SHOP is left out on purpose, for the null it yields keeps it without a track
// of its own.
constexpr Track TRACKS[] = {
    {BGM_TUTORIAL, "bgm/ryx_bgm_mainintro.mp3"},
    {BGM_OPENING, "bgm/ryx_bgm_langintro.mp3"},
    {BGM_TITLE, "bgm/ryx_bgm_title.mp3"},
    {BGM_GALLERY, "bgm/bgm_gallery.mp3"},
    {BGM_ENDING, "bgm/ryx_bgm_ending.mp3"},
    {BGM_LOBBY, "bgm/bgm_lobby.mp3"},
    {BGM_SEEK, "bgm/ryx_bgm_hns.mp3"},
    {BGM_PARTY1, "bgm/ryx_bgm_casualparty.mp3"},
    {BGM_PARTY2, "bgm/ryx_bgm_outdoorparty.mp3"},
    {BGM_PARTY3, "bgm/ryx_bgm_classicparty.mp3"},
    {BGM_PARTY4, "bgm/ryx_bgm_nightparty.mp3"},
    {BGM_PARTY5, "bgm/ryx_bgm_urbanparty.mp3"},
    {BGM_SUPERSTAR1, "bgm/ryx_bgm_lingerie.mp3"},
    {BGM_SUPERSTAR2, "bgm/ryx_bgm_costume.mp3"},
    {BGM_SHOP1, "bgm/ryx_bgm_tokyoshop.mp3"},
    {BGM_SHOP2, "bgm/ryx_bgm_parisshop.mp3"},
    {BGM_SHOP3, "bgm/ryx_bgm_seoulshop.mp3"},
    {BGM_SHOP4, "bgm/ryx_bgm_milanoshop.mp3"},
    {BGM_SHOP5, "bgm/ryx_bgm_newyorkshop.mp3"},
    {BGM_CLUB, "bgm/ryx_bgm_club.mp3"},
    {BGM_CLUB_PRINCE, "bgm/ryx_club_prince.mp3"},
    {BGM_CLUB_PROPOSE, "bgm/ryx_club_propose.mp3"},
    {BGM_CLUB_WIN, "bgm/ryx_feedback_success.mp3"},
    {BGM_CLUB_GAMEOVER, "bgm/ryx_feedback_failure.mp3"},
    {BGM_COORDI, "bgm/ryx_bgm_shoppingtest.mp3"},
    {BGM_TAROT, "bgm/ryx_teller_bgm.mp3"},
    {BGM_SLEEP, "bgm/ryx_bgm_sleep.mp3"},
    {BGM_BATTLE, "bgm/ryx_bgm_battle.mp3"},
    {BGM_BUTLER, "bgm/ryx_bgm_butler.mp3"},
    {BGM_GAME, "bgm/ryx_bgm_cleaning.mp3"},
};

// Serves both tables, as each row type has an `id`. It goes through the rows in order, which is
// enough for tables of this size.
template <class Row>
const Row* find(std::span<const Row> table, std::string_view id) {
    // Compares the characters of the ids, not their addresses, so an id built at run time or read
    // from a clip matches as well.
    const auto row = std::ranges::find(table, id, &Row::id);
    // The pointer leads into the table itself, not into the span, and so outlives this call.
    return row == table.end() ? nullptr : &*row;
}

}  // namespace

std::span<const Effect> effects() {
    // The span takes its length from the array, so a new row needs no count changed.
    return EFFECTS;
}

std::span<const Track> tracks() {
    return TRACKS;
}

const Effect* findEffect(std::string_view id) {
    // Passing the span lets `find` deduce its row type, which it could not do from the bare array.
    return find(effects(), id);
}

const Track* findTrack(std::string_view id) {
    return find(tracks(), id);
}

// BOX gives "sfx/box.mp3", and SUPERSTAR_REFEREE, which borrows, gives "sfx/superstar_score.mp3".
// Only one step is followed: `soundOf` must name an effect with a file of its own, as a borrower's
// own `soundOf` is not looked at.
std::string fileOf(const Effect& effect) {
    return "sfx/" + std::string(effect.soundOf.empty() ? effect.id : effect.soundOf) + ".mp3";
}

}  // namespace glimmora::FXConstant
