/*
 * Plays up to seven rounds in which the player guesses which of three offers Josh wants. Each
 * round runs from ask() through showChoices() and act() to the chosen scene; the scene's
 * "complete" event brings the verdict, and the result clip's "complete" event moves the gauge and
 * leads to endRound(). That last step either asks again or reports the date.
 */
#include "features/club/DateJosh.h"

#include <array>

#include "ui/Entrances.h"

namespace glimmora::club {
namespace {

constexpr int TOTAL_CHOICE = 3;

struct Menu {
    const char* art;
    /// Each names a button of the art and a scene.
    std::array<const char*, TOTAL_CHOICE> choices;
};

constexpr std::array MENUS{Menu{"club/josh/choices#example1", {"kiss", "hug", "dance"}},
                           Menu{"club/josh/choices#example2", {"beer", "wine", "milk"}}};

constexpr auto ROUND_DELAY = 1000ms;
constexpr auto CHOICES_DELAY = 1000ms;
constexpr auto CHOICE_FADE = 700ms;
constexpr auto CHOICE_STAGGER = 100ms;
constexpr auto RESULT_FADE = 300ms;

}  // namespace

DateJosh::DateJosh() : AbstractDate(JOSH, {300ms, FXConstant::CLUB_JOSH_UP}, {300ms, FXConstant::CLUB_JOSH_DOWN}) {
    _prompt.alpha = 0;
    _result.onEvent("complete", [this] {
        moveGauge();
        next(ROUND_DELAY, [this] { endRound(); });
    });
    next(ROUND_DELAY, [this] { ask(); });
}

std::unique_ptr<Clip> DateJosh::sketch() {
    auto game = std::make_unique<Clip>(artOf(JOSH));
    game->child("question").alpha = 0;
    return game;
}

void DateJosh::ask() {
    setMood("wink");
    _prompt.tween(150ms, Ease::LINEAR).alpha(1);
    playFX(FXConstant::CLUB_JOSH_HAPPY);
    next(CHOICES_DELAY, [this] { showChoices(); });
}

void DateJosh::showChoices() {
    // Rounds 0, 2, 4 and 6 use the first menu, rounds 1, 3 and 5 the second.
    const Menu& menu = MENUS[_round % MENUS.size()];
    _choices.removeChildren();
    _choices.add<Clip>(menu.art);
    _choices.alpha = 1;
    _choices.mouseEnabled = true;

    // Settled before the player picks and drawn afresh each round, so earlier answers tell nothing
    // about this one.
    const int wanted = random().below(TOTAL_CHOICE);
    for (int i = 0; i < TOTAL_CHOICE; ++i) {
        const std::string choice = menu.choices[i];
        Clip& card =
            buttonOnce("exampleMC.button_" + choice, [this, choice, right = i == wanted] { act(choice, right); });
        // The three cards start to fade in at 0, 100 and 200 ms.
        fadeIn(card, CHOICE_FADE, Ease::SINE_OUT).delay(i * CHOICE_STAGGER);
    }
}

void DateJosh::act(const std::string& choice, bool wanted) {
    _prompt.tween(100ms, Ease::LINEAR).alpha(0);
    _choices.tween(100ms, Ease::SINE_OUT).alpha(0);
    // The cards are still fading out here, so input is cut at once to keep another card from
    // starting a second scene.
    _choices.mouseEnabled = false;
    if (choice == "kiss") _kiss.start(1);

    // He is in the scene himself.
    _figure.visible = false;
    _scene.add<Clip>("club/josh/" + choice).onEvent("complete", [this, wanted] {
        _figure.visible = true;
        judge(wanted, RESULT_FADE);
        _scene.removeChildren();
    });
}

void DateJosh::endRound() {
    // A win stops the game before the round is counted. Otherwise the seventh round raises _round
    // to 7 and ends it.
    if (isWon() || ++_round == TOTAL_ACTION) return report();
    ask();
}

}  // namespace glimmora::club
