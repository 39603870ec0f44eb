/*
 * Runs a ten-round guessing game as a chain of delayed callbacks: a greeting, the ready clip, then
 * for each round a topic, two pictures, a pick and a verdict. The questions are drawn in one go
 * when the ready clip finishes, and _round indexes them from then on. Picks are accepted from
 * showPictures() until the first one lands. A win is reported from the result clip's "heart"
 * event, any other ending from check().
 */
#include "features/club/DateChris.h"

#include <array>

#include "util/ArrayUtil.h"

namespace glimmora::club {
namespace {

/// The topics, in the order of the pictures' frames. Chris says them in English in every language.
constexpr std::array<const char*, DateChris::TOTAL_QUESTION> CHRIS_EXAMPLE{
    "Fruit", "Drink", "Dessert", "Season", "Animal", "Color", "Hobby", "Sports", "Car", "Life"};

constexpr double GREETING_SIZE = 20;
constexpr double TOPIC_SIZE = 30;
constexpr double BOUNCE_SCALE = 1.1;

constexpr auto GREETING_DELAY = 1000ms;
constexpr auto GREETING_TIME = 1500ms;
constexpr auto READY_DELAY = 500ms;
constexpr auto PICTURES_DELAY = 1000ms;
constexpr auto CHECK_DELAY = 500ms;
constexpr auto QUESTION_DELAY = 2000ms;
constexpr auto LAST_QUESTION_DELAY = 2500ms;
constexpr auto WIN_DELAY = 1000ms;

}  // namespace

DateChris::DateChris() : AbstractDate(CHRIS, {500ms, FXConstant::CLUB_CHRIS_UP}, {300ms, FXConstant::CLUB_CHRIS_DOWN}) {
    showPlayer(true);
    hideBalloons(*this);
    // Picks stay off until showPictures() turns them on; before the draw _questions is empty, and
    // check() would index into nothing.
    _pictures.mouseEnabled = false;
    wirePicture(_left);
    wirePicture(_right);

    _ready.onEvent("finish", [this] {
        putAway(_ready);
        drawQuestions();
        ask();
    });
    // check() returns early on a win, so this handler has to report it; doing so in both places
    // would end the date twice.
    _result.onEvent("heart", [this] {
        moveGauge();
        if (isWon()) next(WIN_DELAY, [this] { report(); });
    });
    next(GREETING_DELAY, [this] { greet(); });
}

std::unique_ptr<Clip> DateChris::sketch() {
    auto game = std::make_unique<Clip>(artOf(CHRIS));
    club::showPlayer(*game, false);
    hideBalloons(*game);
    return game;
}

// Static, so that the live game and its sketch start from the same look. It clears alpha because
// raise() later fades that same property in.
void DateChris::hideBalloons(Clip& game) {
    for (const char* balloon : {"balloon_chris", "picturesMC.balloon_left", "picturesMC.balloon_right"}) {
        game.child(balloon).alpha = 0;
    }
}

void DateChris::greet() {
    _speech.text("question").setSize(GREETING_SIZE);
    _speech.text("question").setText(texts().CLUB_MENT_CHRIS());
    raise(_speech, 200ms);
    next(GREETING_TIME, [this] {
        _speech.tween(100ms).alpha(0);
        next(READY_DELAY, [this] { run(_ready); });
    });
}

void DateChris::drawQuestions() {
    for (const int topic : ArrayUtil::getRandomIndex(TOTAL_QUESTION)) {
        // Two independent draws. With liked 1 and left 0, the left balloon shows picture 0 and the
        // right one picture 1, so likesLeft is false and the right pick wins.
        const int liked = random().below(2);
        const int left = random().below(2);
        _questions.push_back({.topic = topic, .likesLeft = liked == left, .leftPicture = left});
    }
}

void DateChris::ask() {
    setMood("think");
    // The greeting left the same text field at its smaller size.
    _speech.text("question").setSize(TOPIC_SIZE);
    _speech.text("question").setText(CHRIS_EXAMPLE[_questions[_round].topic]);
    raise(_speech, 150ms, 300ms);
    next(PICTURES_DELAY, [this] { showPictures(); });
}

void DateChris::showPictures() {
    const Question& question = _questions[_round];
    const auto fill = [&](Clip& balloon, int picture) {
        Clip& holder = balloon.child("picture.image");
        // The holder still has the last round's picture, which would otherwise stay beneath the
        // new one.
        holder.removeChildren();
        // Art names and frames count from 1: picture 1 of topic 0 is "example2" at frame 1.
        holder.add<Clip>("club/chris/pictures#example" + std::to_string(picture + 1)).gotoAndStop(question.topic + 1);
    };
    fill(_left, question.leftPicture);
    fill(_right, 1 - question.leftPicture);
    raise(_left, 150ms);
    raise(_right, 150ms, 100ms);
    _pictures.mouseEnabled = true;
}

void DateChris::wirePicture(Clip& balloon) {
    const auto pick = [this, isLeft = &balloon == &_left] {
        // Switching off the parent blocks both balloons at once, so a second pick during the delay
        // cannot judge the round twice.
        _pictures.mouseEnabled = false;
        next(CHECK_DELAY, [this, isLeft] { check(isLeft); });
    };
    makeButton(balloon.child("picture"), SILENT, pick).onPress([&balloon] { bounce(balloon); });
}

void DateChris::check(bool pickedLeft) {
    _left.tween(200ms).alpha(0);
    _right.tween(200ms).alpha(0);
    _speech.tween(100ms).alpha(0);
    // Judged before _round advances, so that isLastRound() still speaks of the question just
    // answered.
    judge(pickedLeft == _questions[_round].likesLeft);

    // A win is reported once the gauge has shown it.
    if (isWon()) return;
    // After the tenth answer _round is 10, which is no valid index any more, so the game ends
    // instead of asking.
    if (++_round < TOTAL_QUESTION) {
        next(QUESTION_DELAY, [this] { ask(); });
    } else {
        next(LAST_QUESTION_DELAY, [this] { report(); });
    }
}

void DateChris::raise(Clip& balloon, Duration time, Duration delay) {
    balloon.tween(time, Ease::LINEAR).alpha(1).delay(delay);
    bounce(balloon, delay);
}

void DateChris::bounce(Clip& balloon, Duration delay) {
    playFX(FXConstant::CLUB_BUBBLE_SELECT);
    // Swells to 1.1 and then returns to exactly 1, so repeated bounces do not add up.
    balloon.tween(150ms, Ease::LINEAR).scale(BOUNCE_SCALE).delay(delay).then([&balloon] {
        balloon.tween(100ms, Ease::LINEAR).scale(1);
    });
}

}  // namespace glimmora::club
