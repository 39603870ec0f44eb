/*
 * Shows a man's introduction and, once its button is pressed, starts his game within the same
 * screen. The live screen and its sketch share dress(), so they agree on figure and frame; the
 * words are set in the constructor.
 */
#include "features/club/DateMan.h"

#include <array>

#include "features/club/DateChris.h"
#include "features/club/DateJosh.h"
#include "features/club/DateRyan.h"
#include "ui/Entrances.h"

namespace glimmora::club {
namespace {

constexpr auto FADE_TIME = 200ms;
// Indexed directly by Man, so the order must match that enum's values.
constexpr std::array INTRODUCTIONS{&IText::CLUB_INTRO_CHRIS, &IText::CLUB_INTRO_RYAN, &IText::CLUB_INTRO_JOSH};

}  // namespace

DateMan::DateMan(Man man) : AbstractClub("club/date") {
    dress(*this, man);
    buttonOnce("explainMC.button_ok", [this, man] { dateInit(man); });

    Clip& introduction = child("explainMC");
    introduction.text("textField").setText((texts().*INTRODUCTIONS[man])());
    fadeIn(introduction, FADE_TIME, Ease::LINEAR);
    _foresight.add([man] { return sketchGame(man); });
}

std::unique_ptr<Clip> DateMan::sketch(Man man) {
    auto screen = std::make_unique<Clip>("club/date");
    dress(*screen, man);
    return screen;
}

void DateMan::dress(Clip& screen, Man man) {
    club::showMan(screen, man, "wink", "explainMC.manMC");
    screen.child("explainMC").gotoAndStop(nameOf(man));
}

std::unique_ptr<Clip> DateMan::sketchGame(Man man) {
    switch (man) {
        case CHRIS: return DateChris::sketch();
        case RYAN: return DateRyan::sketch();
        // Josh leaves the switch for the return below it, which gives the function a result on
        // every path.
        case JOSH: break;
    }
    return DateJosh::sketch();
}

void DateMan::dateInit(Man man) {
    // The game becomes a child of this screen rather than a new page, so the introduction must go
    // first.
    child("explainMC").remove();
    switch (man) {
        case CHRIS: add<DateChris>(); break;
        case RYAN: add<DateRyan>(); break;
        case JOSH: add<DateJosh>(); break;
    }
}

}  // namespace glimmora::club
