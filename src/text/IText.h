/*
 * Hands out the game's messages for one language, which is fixed when the table is built. Each
 * message is a const method that returns its own std::string, and numbers or names that belong in
 * a message come in as arguments. The private `pick` takes a message's set of translations and
 * turns it into one string, with `_language` as the table's only state. There is no setter, so a
 * change of the interface language does not reach a table that already exists; a new one has to be
 * obtained.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Language.h"

namespace glimmora {

/// The game's messages in one language, one operation a message. Lines are separated by '\r'.
/// A screen keeps the table it got from `GetText::getText()` for as long as it lives.
class IText final {
public:
    // Explicit, so a bare `Language` never turns into a table by accident where an `IText` is
    // expected. The value is kept as given, without a check here.
    explicit IText(Language language) : _language(language) {}

    // Popup titles and shared notices
    std::string TITLE_ATTENTION() const;
    // Takes no argument, like the other fixed messages. The result belongs to the caller and stays
    // valid after the table is gone.
    std::string TITLE_ALERT() const;
    std::string TITLE_ERROR() const;
    std::string NETWORK_ERROR() const;
    std::string NODATA() const;
    std::string POOR_GOLD() const;
    std::string POOR_BILL() const;
    std::string POOR_STAMINA() const;

    // Title page and tutorial
    std::string INTRO_NEW_ID() const;
    std::string TUTORIAL1() const;
    std::string TUTORIAL2() const;
    std::string TUTORIAL3() const;
    std::string TUTORIAL4() const;
    std::string TUTORIAL5() const;
    std::string TUTORIAL6() const;
    std::string TUTORIAL7() const;
    std::string TUTORIAL8() const;

    // Introduction and name registration
    std::string GUIDE_INTRO() const;
    std::string GUIDE_NEWNAME() const;
    // Both limits are plain ints without defaults, so swapped arguments compile unnoticed: the
    // smaller one goes first.
    std::string newNameRules(int min, int max) const;
    // Called without arguments this speaks of 4 to 12. A single argument replaces only the lower
    // limit, so passing 6 means 6 to 12; a different upper limit needs both. The defaults are
    // compiled into the callers, so they must be kept in step with the limits that the name check
    // applies.
    std::string INTRO_FILL_IDFIELD(int min = 4, int max = 12) const;
    std::string INTRO_ONLY_ENGLISH() const;
    // Takes just the limit that was missed, here the lower one, while `INTRO_MUCH` takes the upper
    // one. Neither has a default, unlike `INTRO_FILL_IDFIELD`, so the caller passes the limit it
    // really tested against.
    std::string INTRO_LESS(int min) const;
    std::string INTRO_MUCH(int max) const;
    std::string INTRO_EXIST_ID() const;
    std::string INTRO_GOOD_ID() const;
    std::string GUIDE_START() const;
    // The name is passed as a view and the result is a string of its own, so the name's buffer has
    // to live only until the call returns. The same holds for the other messages that take a name
    // or a city.
    std::string yourName(std::string_view name) const;

    // The frame of a day
    std::string todayIs(int day) const;
    std::string goodMorning(std::string_view name) const;
    std::string GUIDE_MAKEUP_GOOD() const;
    std::string GUIDE_MAKEUP_BAD() const;
    std::string MISSION_SUNDAY() const;
    std::string VACATION_RESULT() const;
    std::string GUIDE_BONUS() const;
    std::string GUIDE_BONUS_FAILED() const;

    // Tarot
    std::string TAROT_INTRO() const;
    std::string TAROT_STEP1() const;
    std::string TAROT_STEP2() const;
    std::string TAROT_STEP3() const;
    std::string TAROT_STEP4() const;
    std::string TAROT_STEP5() const;
    std::string TAROT_TITLE_POOR_CASH() const;
    std::string TAROT_POOR_CASH() const;
    std::string TAROT_TITLE() const;
    std::string TAROT_GOOD() const;
    std::string TAROT_NORMAL() const;
    std::string TAROT_BAD() const;
    std::string TAROT_AGAIN_TITLE() const;
    std::string TAROT_AGAIN() const;

    // Superstar Contest
    std::string GUIDE_URGE_TITLE() const;
    std::string GUIDE_URGE() const;
    std::string getSuperStarTitle(std::string_view city) const;
    std::string SUPERSTAR_INTRO() const;
    std::string SUPERSTAR_WELCOME() const;
    std::string SUPERSTAR_TUTORIAL1() const;
    std::string SUPERSTAR_TUTORIAL2() const;

    // Fashion Battle
    std::string GUIDE_BATTLE_TEXT() const;
    std::string GUIDE_BATTLE_KEY() const;
    std::string GUIDE_BATTLE_HEAD() const;
    std::string GUIDE_BATTLE_WIN() const;
    std::string GUIDE_BATTLE_LOSE_TITLE() const;
    std::string GUIDE_BATTLE_LOSE() const;
    std::string BATTLE_ERROR() const;
    std::string BATTLE_AGAIN() const;

    // Magic Counting
    std::string GUIDE_ORDER_TITLE() const;
    // A plain int of seconds, as in `ORDER_TIME`. A std::chrono duration does not convert to it,
    // so a caller that holds one must pass its `count()` after casting to seconds.
    std::string GUIDE_ORDER(int seconds) const;
    std::string GUIDE_ORDER_FINISH_TITLE() const;
    std::string GUIDE_ORDER_FINISH() const;
    std::string ORDER_SUB() const;
    std::string ORDER_PRIZE() const;
    std::string ORDER_TITLE(int week) const;
    // Takes a week number of its own, just as `ORDER_TITLE` does, and the type cannot tell which
    // week is meant. The caller decides which number goes with which title.
    std::string ORDER_TITLE_LASTWEEK(int week) const;
    std::string ORDER_TIME(int seconds) const;
    std::string ORDER_NODATA(int week) const;
    std::string ORDER_BUTTON_LASTWEEK() const;
    std::string ORDER_BUTTON_RANK() const;
    std::string ORDER_NODATA_LASTWEEK() const;
    std::string ORDER_NODATA_RANK() const;

    // Fly catching
    std::string GUIDE_GAME_TITLE() const;
    std::string GUIDE_GAME() const;
    std::string GUIDE_GAME_WIN() const;
    std::string GUIDE_GAME_LOSE() const;
    std::string GUIDE_GAME_CUTOFF() const;

    // Cleaning
    std::string GUIDE_CLEAN() const;
    std::string CLEAN_SUB() const;
    std::string CLEAN_BUTTON_START() const;
    std::string CLEAN_TIP() const;
    std::string GUIDE_CLEAN_WIN() const;
    std::string GUIDE_CLEAN_LOSE() const;

    // Price game
    std::string GUIDE_COORDI_TITLE() const;
    std::string GUIDE_COORDI() const;
    std::string COORDI_INTRO() const;
    std::string COORDI_STEP1() const;
    std::string COORDI_STEP2() const;
    std::string COORDI_STEP3() const;
    std::string COORDI_STEP4() const;
    std::string COORDI_FINISH() const;
    std::string COORDI_LOSE() const;
    std::string COORDI_REWARD() const;

    // City shopping
    std::string SHOP_LIST() const;
    std::string SHOP_SEARCH_TODAY() const;
    std::string SHOP_BUY_COMPLETE() const;
    std::string TITLE_BUY_FAILURE() const;

    // Parties and followers
    std::string GUIDE_PARTY() const;
    std::string GUIDE_PARTY_DENIED() const;
    std::string FOLLOW_MESSAGE() const;

    // The club
    std::string GUIDE_CLUB_TITLE() const;
    std::string GUIDE_CLUB() const;
    std::string CLUB_WELCOME() const;
    std::string CLUB_ACCEPT() const;
    std::string CLUB_DENIED() const;
    std::string CLUB_CONGRATULATIONS() const;
    std::string CLUB_GAMEOVER() const;
    std::string CLUB_INTRO_CHRIS() const;
    std::string CLUB_INTRO_RYAN() const;
    std::string CLUB_INTRO_JOSH() const;
    std::string CLUB_MENT_CHRIS() const;

    // Hide and seek
    std::string SEEK_INTRO() const;
    std::string getSeekTitle(std::string_view name) const;
    std::string SEEK_TITLE() const;
    std::string SEEK_AND_HIDE() const;
    std::string SEEK_WIN() const;
    std::string SEEK_LOSE() const;

    // Lessons
    std::string GUIDE_LESSON_LANGUAGE() const;
    std::string LESSON_LANGUAGE() const;
    std::string LESSON_DIRECTION() const;
    std::string LESSON_LISTEN_AND_REPEAT() const;
    std::string LESSON_QUIZ() const;
    std::string LESSON_PUZZLE() const;
    std::string LESSON_SUMMARY() const;
    std::string LESSON_ERROR() const;

    // Friend battle
    std::string GUIDE_CLOUD_TITLE() const;
    std::string GUIDE_CLOUD() const;
    std::string GUIDE_WEEK_TITLE() const;
    std::string GUIDE_WEEK_TEXT1() const;
    std::string GUIDE_WEEK_TEXT2() const;
    std::string GUIDE_WEEK_NODATA() const;

    // Gold and energy shops
    std::string TITLE_BUY_COMPLETE() const;
    // The four messages about added amounts share one signature, so the compiler cannot catch a
    // mix-up of gold, bills, stamina and maximum stamina. Only the method's name says what was
    // added.
    std::string addedGold(int amount) const;
    std::string addedBill(int amount) const;
    std::string addedStamina(int amount) const;
    std::string addedMaxStamina(int amount) const;

    // Free charge and adverts
    std::string TITLE_FREE_CHARGE() const;
    std::string freeCharge(int gold) const;
    std::string freeChargeBill(int cash) const;
    std::string NOAD() const;
    std::string BIZ_OVERUSED() const;

    // Endings and gallery
    std::string ENDING_IDLE() const;
    std::string ENDING_HOUSEKEEPER() const;
    std::string ENDING_TEACHER() const;
    std::string ENDING_SHOP() const;
    std::string ENDING_PARTY() const;
    std::string ENDING_WEDDING() const;
    std::string ENDING_DIPLOMAT() const;
    std::string ENDING_DESIGNER() const;
    std::string ENDING_CEO() const;
    std::string ENDING_STAR() const;
    std::string ENDING_PRINCESS() const;
    std::string ENDING_PRESIDENT() const;
    // The ending is chosen by number at run time, whereas the `ENDING_` messages above are each
    // chosen by name. The title comes back by value, so there is no null to test for.
    // `getGalleryTitle` has the same form but is a separate lookup.
    std::string getEndingTitle(int id) const;
    std::string ENDING_BUTTON() const;
    std::string ENDING_BUTTON_TEXT() const;
    std::string TITLE_REBORN() const;
    std::string REBORN() const;
    std::string getGalleryTitle(int id) const;

private:
    // Declared but not defined here, which is enough because `pick` takes it by reference. Its
    // layout can change without touching this header, and being private it can be named only by
    // the class's own members.
    struct Translations;
    // Const and returning by value: choosing a message changes nothing in the table, and the
    // caller gets a string it may edit or keep.
    std::string pick(const Translations& message) const;

    // Set once by the constructor. It is not const, so tables can still be copied and assigned,
    // and an assignment brings the other table's language along.
    Language _language;
};

}  // namespace glimmora
