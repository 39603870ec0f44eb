/*
 * Lays out nine cards, one for each activity, each stopped on the frame that grades the fortune
 * for it. The constructor sets the words and pops the board in, and only then does bringIn slide
 * the cards and the exit button to their places. The static atRest builds the final layout at
 * once, without motion or titles, and shares addCard and placeOf with bringIn so that the two
 * agree.
 */
#include "features/tarot/TarotResult.h"

#include <array>

#include "model/TarotTable.h"

namespace glimmora::tarot {
namespace {

// Around the middle of the board.
constexpr double X0 = -374;
constexpr double Y0 = -124;
constexpr double GAP_X = 187;
constexpr double GAP_Y = 225;
constexpr int ROW = 5;
// The column of a fifth card, -374 + 4 * 187, which the four cards of the lower row leave free.
constexpr double EXIT_X0 = 374;
constexpr double OFF_RIGHT = 1880;
constexpr double OFF_LEFT = -920;

constexpr auto SLIDE_TIME = 0.3s;
constexpr Ease SLIDE_EASE{Ease::Curve::QUART, Ease::End::OUT};
constexpr auto FIRST_DELAY = 0.3s;
constexpr auto STAGGER = 0.1s;
/// The lower row fills from its right end: card i takes its turn at this minus i.
constexpr int LOWER_ROW_TURN = 11;
constexpr auto EXIT_DELAY = 0.5s;

struct Activity {
    const char* title;
    /// The clip of its card, which has a frame for each grade.
    const char* kind;
};

/// In the order of `TarotTable::Activity`. The titles are English in every language.
constexpr std::array<Activity, TarotTable::TOTAL> ACTIVITIES{{{"Shopping", "sale"},
                                                              {"Makeup", "reward"},
                                                              {"Academy", "reward"},
                                                              {"Cleaning", "reward"},
                                                              {"Sense", "level"},
                                                              {"Club", "reward"},
                                                              {"Party", "reward"},
                                                              {"Hobby", "reward"},
                                                              {"SuperStar", "reward"}}};

const char* gradeLabel(int grade) {
    if (grade == 2) return "good";
    return grade == 1 ? "soso" : "bad";
}

// The place serves both as the activity and as the index into ACTIVITIES, so one past the end
// throws from at().
Clip& addCard(Clip& board, int place, int fortune) {
    auto& card = board.child("cards").add<Clip>(std::string("tarot/grades#") + ACTIVITIES.at(place).kind);
    card.gotoAndStop(gradeLabel(TarotTable::getValue(static_cast<TarotTable::Activity>(place), fortune)));
    return card;
}

int rowOf(int place) {
    return place / ROW;
}

/// Where a card comes to rest.
Point placeOf(int place) {
    // Place 7 is column 2 of the lower row: x = -374 + 2 * 187 = 0 and y = -124 + 225 = 101.
    return {X0 + place % ROW * GAP_X, Y0 + rowOf(place) * GAP_Y};
}

}  // namespace

TarotResult::TarotResult(int fortune) : View("tarot/result") {
    text("titleField.label").setText(texts().TAROT_TITLE());
    text("goodField").setText(texts().TAROT_GOOD());
    text("normalField").setText(texts().TAROT_NORMAL());
    text("badField").setText(texts().TAROT_BAD());
    button("buttonExit", SILENT, [this] { changePage(Constant::CHECK_EVENT); });
    // Hidden until bringIn has put it at its starting point, so that it does not show during the
    // pop-in.
    _exit.visible = false;
    popIn(*this).then([this, fortune] { bringIn(fortune); });
}

std::unique_ptr<Clip> TarotResult::atRest(int fortune) {
    auto board = std::make_unique<Clip>("tarot/result");
    for (int place = 0; place < static_cast<int>(ACTIVITIES.size()); ++place)
        addCard(*board, place, fortune).setPosition(placeOf(place));
    board->child("buttonExit").x = EXIT_X0;
    return board;
}

void TarotResult::bringIn(int fortune) {
    for (int place = 0; place < static_cast<int>(ACTIVITIES.size()); ++place) {
        const char* title = ACTIVITIES.at(place).title;
        Clip& card = addCard(*this, place, fortune);
        card.name = title;
        card.text("textField").setText(title);

        const int row = rowOf(place);
        card.setPosition({row == 0 ? OFF_RIGHT : OFF_LEFT, placeOf(place).y});
        // Places 0 to 4 take turns 0 to 4. Places 5 to 8 take turns 6 down to 3, so the lower row
        // begins with place 8 after 0.3 + 3 * 0.1 = 0.6 s and ends with place 5 after 0.9 s.
        const int turn = row == 0 ? place : LOWER_ROW_TURN - place;
        card.tween(SLIDE_TIME, SLIDE_EASE).x(placeOf(place).x).delay(FIRST_DELAY + turn * STAGGER);
    }
    _exit.x = OFF_LEFT;
    _exit.visible = true;
    _exit.tween(SLIDE_TIME, SLIDE_EASE).x(EXIT_X0).delay(EXIT_DELAY);
}

}  // namespace glimmora::tarot
