/*
 * Deals answer cards and judges the picks. The shuffle touches only the cards' places, while
 * _cards keeps the order of the texts, so its front is the card that is due. A press goes to the
 * kit's own pick, which reports through the signals. SpellKit shortens _cards with each right
 * pick; ChoiceKit ends the question with the first pick.
 */
#include "features/lesson/AnswerKits.h"

#include <algorithm>

#include "util/ArrayUtil.h"
#include "util/Numbers.h"

namespace glimmora::lesson {
namespace {

constexpr int SPELL_COLUMNS = 3;
constexpr int SPELL_ROWS = 2;
constexpr double SPELL_GAP = 2;
constexpr double CHOICE_GAP = 10;

}  // namespace

Example::Example(std::string words) : Clip("lesson/widgets#example"), _words(std::move(words)) {
    mouseChildren = false;
    text("exampleTxt").setText(_words);
    // The jump back to "ok" turns the glow into a loop.
    onFrame("again", [this] { gotoAndPlay("ok"); });
}

void Example::hint() {
    // The glow runs from "ok" up to "no"; a card already inside it is left alone, so that its loop
    // does not start over.
    const bool glowing = currentFrame() >= frameOf("ok") && currentFrame() < frameOf("no");
    if (!glowing) gotoAndPlay("ok");
}

void AbstractKit::deal(const std::vector<std::string>& texts, int columns, int rows, double gap) {
    removeChildren();
    _cards.clear();
    const int total = static_cast<int>(texts.size());
    const auto places = ArrayUtil::getRandomIndex(total);
    for (int i = 0; i < total; ++i) {
        auto& card = add<Example>(texts[i]);
        const Rect size = card.child("area").bounds();
        // Centres the row on 0: three cards 100 wide with a gap of 2 start at (2 - 306) / 2 =
        // -152.
        const double left = roundToInt((gap - std::min(total, columns) * (size.width + gap)) / 2);
        const int column = places[i] % columns;
        // Places beyond the grid wrap round: with 3 columns and 2 rows, place 7 falls on column 1,
        // row 0, over place 1.
        const int row = places[i] / columns % rows;
        card.name = "card" + std::to_string(i);
        card.setPosition({left + column * (size.width + gap), row * (size.height + gap)});
        card.setDepth(0);
        card.onPress([this, &card] { pick(card); });
        _cards.push_back(&card);
    }
}

void SpellKit::initialize(const std::vector<std::string>& pieces) {
    deal(pieces, SPELL_COLUMNS, SPELL_ROWS, SPELL_GAP);
    if (!_cards.empty()) _cards.front()->hint();
}

void SpellKit::pick(Example& card) {
    Example& due = *_cards.front();
    if (card.words() != due.words()) {
        card.alert();
        missed.emit();
        return;
    }
    // Any card with the right letter will do. The one that was due then stands in for it later in the word.
    due.rest();
    // In "ABA" with the last A picked first, the swap puts that card in front and the first A at
    // the end, so B and A remain due.
    std::iter_swap(_cards.begin(), std::ranges::find(_cards, &card));
    _cards.erase(_cards.begin());
    card.remove();
    // Each card goes to the bottom in turn, which leaves the one now due on top.
    for (Example* left : _cards) left->setDepth(0);

    if (_cards.empty()) return finished.emit(true);
    _cards.front()->hint();
    advanced.emit();
}

void ChoiceKit::initialize(const std::vector<std::string>& choices) {
    // With no choices the column count is 0, but deal's loop then does not run and nothing is
    // divided by it.
    deal(choices, static_cast<int>(choices.size()), 1, CHOICE_GAP);
}

void ChoiceKit::pick(Example& card) {
    // Switches off the whole row, so that a question gets one answer.
    for (Example* each : _cards) each->mouseEnabled = false;
    const bool correct = &card == _cards.front();
    if (correct) {
        card.hint();
    } else {
        card.alert();
        missed.emit();
    }
    finished.emit(correct);
}

}  // namespace glimmora::lesson
