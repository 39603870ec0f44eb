/*
 * Runs a board of numbered tiles that must be tapped in rising order. Tiles are dealt in shuffled
 * batches, one to a slot, and queued in _waiting, whose front is the tile in turn. A right tap
 * passes through take, advance and sendOff, while a bomb takes a whole run of tiles at once and
 * then counts them out frame by frame. _live holds back taps and hints during the reveal and a
 * bomb, and listeners hear taken before the points in scored.
 */
#include "features/ordering/OrderingKit.h"

#include <algorithm>
#include <array>

#include "engine/Renderer.h"
#include "util/ArrayUtil.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora::ordering {
namespace {

using OrderingConstant::Rule;

// Three rows of seven. REVEAL_ORDER must name each slot once, as a tile it left out would stay
// hidden.
constexpr int FRONT = 21;
constexpr int COLUMN = 7;
constexpr Point FIRST_SLOT{90, 288};
constexpr double PITCH = 130;

/// The middle row from its centre outwards, then the top row from the left and the bottom row from the right.
constexpr std::array<int, FRONT> REVEAL_ORDER{10, 9, 11, 8, 12, 7, 13, 0, 20, 1, 19, 2, 18, 3, 17, 4, 16, 5, 15, 6, 14};

constexpr Point SCORE_TARGET{130, 100};
constexpr Point FEVER_TARGET{480, 80};
constexpr Point TIME_TARGET{640, 120};
constexpr Point BOMB_PLACE{480, 220};
constexpr auto BOMB = "ordering/bonus#bomb";

constexpr Ease QUART_IN{Ease::Curve::QUART, Ease::End::IN};
constexpr auto FLIGHT_TIME = 200ms;
constexpr double FLIGHT_TURN = -90;
constexpr auto HINT_DELAY = 3000ms;
constexpr double BOMB_SMALL = 0.1;
constexpr auto BOMB_ZOOM_TIME = 100ms;
constexpr auto BOMB_PAUSE = 300ms;
constexpr auto BOMB_LINGER = 200ms;

// Slots run from left to right and then down. Slot 10 is row 1, column 3, so it lies at 90 + 3 *
// 130 = 480 and 288 + 130 = 418.
Point slotPosition(int slot) {
    const int row = slot / COLUMN;
    return FIRST_SLOT + Point{PITCH * (slot % COLUMN), PITCH * row};
}

/// A pop-up that is still flying off from its last use starts over.
void playOn(Clip& popup, const Cell& cell) {
    popup.stopTweens();
    popup.setPosition(cell.position());
    popup.visible = true;
    popup.gotoAndPlay(2);
}

void flyOff(Clip& popup, Point target) {
    popup.tween(FLIGHT_TIME, QUART_IN).position(target).then([&popup] { popup.visible = false; });
}

}  // namespace

OrderingKit::OrderingKit(int fortune) : View("ordering/board"), _dealer(fortune) {
    name = "board";
    _timePopup.onEvent("complete", [this] {
        _bonus = false;
        flyOff(_timePopup, TIME_TARGET);
    });
    _feverPopup.onEvent("complete", [this] { flyOff(_feverPopup, FEVER_TARGET); });

    dealBatch();
    for (Cell* cell : _waiting) cell->visible = false;
    _frameWork = eachFrame([this, revealed = 0]() mutable { reveal(revealed++); });
}

void OrderingKit::dealBatch() {
    for (const int slot : ArrayUtil::getRandomIndex(FRONT)) {
        // Tiles taken plus tiles waiting make up all the ids given out, so numbering runs on
        // without a gap. The first batch gets 0 to 20 and the second 21 to 41; when 21 are taken
        // and 21 wait, the third starts at 42.
        auto& cell = _tileLayer.add<Cell>(_count + static_cast<int>(_waiting.size()), _dealer.next());
        cell.setPosition(slotPosition(slot));
        cell.setDepth(0);
        cell.onPress([this, &cell] { tap(cell); });
        _waiting.push_back(&cell);
    }
}

/// A whole batch always lies beneath the one in play, so no slot is ever bare.
void OrderingKit::keepSupplied() {
    if (_waiting.size() <= FRONT) dealBatch();
}

// Finds the tile by its slot's position, as the shuffle leaves no link between a slot and a place
// in the queue.
void OrderingKit::reveal(int revealed) {
    (*std::ranges::find(_waiting, slotPosition(REVEAL_ORDER.at(revealed)), &Cell::position))->visible = true;
    if (revealed + 1 < FRONT) return;
    _frameWork.cancel();
    _live = true;
    // The second batch waits until now because its tiles are not hidden and would show in slots
    // whose turn had not come.
    keepSupplied();
    armHint();
}

void OrderingKit::tap(Cell& cell) {
    if (!_live) return;
    // The front of _waiting has the id _count, so just that tile gets past here. This is why
    // advance can pop the front without being told which tile was tapped.
    if (cell.id() != _count) {
        playFX(FXConstant::SUPERSTAR_BUZZER);
        return cell.wrong();
    }
    const Rule& rule = cell.rule();
    if (!rule.isSpecial()) {
        _hit.text("textField").setText(std::to_string(rule.points));
        playOn(_hit, cell);
        const char* coinSound = _fever ? FXConstant::DRESS : FXConstant::POPUP;
        playFX(rule.kind == OrderingConstant::ID_DEFAULT ? coinSound : FXConstant::CLICK);
    }
    take(cell);
}

void OrderingKit::take(Cell& cell) {
    const Rule& rule = cell.rule();
    _hintDelay.cancel();
    _hint.visible = false;
    cell.mouseEnabled = false;
    taken.emit(rule);
    // A bomb leaves before advance is called below, since explode does its own advancing and
    // counts the bomb as the first tile of its run.
    if (rule.run > 0) return explode(rule);

    if (rule.seconds > 0) {
        _bonus = true;
        playOn(_timePopup, cell);
        playFX(FXConstant::SUPERSTAR_SCORE);
    } else if (rule.factor > 0) {
        _fever = true;
        _feverPopup.text("textField").setText("x" + std::to_string(rule.factor));
        playOn(_feverPopup, cell);
        playFX(FXConstant::ORDER_FEVER);
    }
    // sendOff reads _bonus and _fever, so both must be set by now.
    sendOff(advance());
    scored.emit(rule.points);
    armHint();
}

/// Counts the next tile as taken, and gives it.
Cell& OrderingKit::advance() {
    Cell& cell = *_waiting.front();
    _waiting.pop_front();
    // Must come between the pop and keepSupplied, because dealBatch works out new ids from _count
    // and the length of the queue.
    ++_count;
    keepSupplied();
    return cell;
}

void OrderingKit::sendOff(Cell& cell) {
    cell.correct();
    if (_bonus || cell.rule().factor > 0) return cell.remove();
    cell.tween(FLIGHT_TIME, QUART_IN)
        .position(_fever ? FEVER_TARGET : SCORE_TARGET)
        .rotation(_fever ? 0 : FLIGHT_TURN)
        .then([&cell] { cell.remove(); });
}

void OrderingKit::armHint() {
    _hintDelay = after(HINT_DELAY, [this] { showHint(); });
}

void OrderingKit::showHint() {
    // stopPlay leaves the delay running, so it can still fire after play has ended.
    if (!_live) return;
    _hint.setPosition(_waiting.front()->position());
    _hint.visible = true;
    playFX(FXConstant::PARTY_BUBBLE);
}

void OrderingKit::drawBombAhead() {
    // Made once and kept for later calls. It has no parent, so its place is turned into global
    // coordinates to match the real pop-up.
    if (!_bombLook) {
        _bombLook = std::make_unique<Clip>(BOMB);
        _bombLook->setPosition(child("effects").localToGlobal(BOMB_PLACE));
    }
    Renderer::drawAhead(*_bombLook);
}

void OrderingKit::explode(const Rule& bomb) {
    _live = false;
    auto& popup = child("effects").add<Clip>(BOMB);
    popup.setPosition(BOMB_PLACE);
    popup.setScale(BOMB_SMALL);
    popup.tween(BOMB_ZOOM_TIME).scale(1);

    // Each of the first bomb.steps tiles gives one step with its own points, and the points of the
    // rest go out in one sum below. For instance, a run of 20 in 5 steps after 100 tiles has a
    // stride of 4 and shows 108, 112, 116, 120 and, set after the loop, 120. The rule needs at
    // least one step, as the run is divided by that number.
    const int first = _count;
    const int stride = roundToInt(static_cast<double>(bomb.run) / bomb.steps);
    int uncounted = 0;
    for (int i = 0; i < bomb.run; ++i) {
        Cell& cell = advance();
        if (i < bomb.steps) {
            _bombSteps.push_back({first + (i + 2) * stride, cell.rule().points});
        } else {
            uncounted += cell.rule().points;
        }
        cell.remove();
    }
    _bombSteps.back().counter = _count;

    _frameWork = eachFrame([this, &popup] { countBombStep(popup); });
    playFX(FXConstant::ORDER_BOMB);
    sounds().counting();
    scored.emit(uncounted);
}

void OrderingKit::countBombStep(Clip& popup) {
    if (_bombSteps.empty()) {
        _frameWork.cancel();
        sounds().stopManual();
        after(BOMB_PAUSE, [this, &popup] { endBomb(popup); });
        return;
    }
    const BombStep step = _bombSteps.front();
    _bombSteps.pop_front();
    popup.text("textField").setText(StringUtil::setNotation(step.counter));
    scored.emit(step.points);
}

void OrderingKit::endBomb(Clip& popup) {
    // Set before showHint, which does nothing while taps are off.
    _live = true;
    popup.tween(BOMB_ZOOM_TIME, QUART_IN).scale(BOMB_SMALL).delay(BOMB_LINGER).then([&popup] { popup.remove(); });
    showHint();
    bombEnded.emit();
}

}  // namespace glimmora::ordering
