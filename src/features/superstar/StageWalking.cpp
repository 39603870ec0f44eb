/*
 * Runs the walking round as a chain of timers and signals. A round shows its symbols one by one
 * and then asks the model to halt; her stopped signal opens the input panel, and the picks or the
 * time bar lead to pass or fail. Both of these end in endRound, which starts the next round or
 * emits the total. The round number, the symbols, the pick count and the pass flag are shared by
 * these steps, so each must be set before the step that reads it.
 */
#include "features/superstar/StageWalking.h"

#include <numeric>

#include "engine/Scheduler.h"
#include "features/superstar/CostumeRound.h"
#include "util/ArrayUtil.h"

namespace glimmora::superstar {
namespace {

constexpr int ROUNDS = 3;
constexpr int SYMBOLS_PER_ROUND = 3;
constexpr std::array POSE_SOUNDS{FXConstant::SUPERSTAR_POSE1, FXConstant::SUPERSTAR_POSE2, FXConstant::SUPERSTAR_POSE3};

constexpr const char* ART = "superstar/walking";
/// The model's first frame, which the entrance shows.
constexpr const char* WALKING = "walking";

constexpr auto ENTRANCE_TIME = 2.4s;
constexpr double ENTRANCE_X = -50;
constexpr double ENTRANCE_RUNWAY_X = -300;

constexpr auto BEAT = 1s;
constexpr auto HALF_BEAT = 500ms;
constexpr auto SIGN_POP_TIME = 0.3s;
constexpr double SIGN_POP_SCALE = 1.2;
constexpr double ECHO_GAP = 90;

}  // namespace

StageWalking::StageWalking(int city, const SuperItemData& contest) : View(ART), _contest(contest) {
    child("cityMC").gotoAndStop(city + 1);
    _model.stopped.connect(*this, [this] { ask(); });
    _input.selected.connect(*this, [this](int symbol) { pick(symbol); });
    _input.timeOver.connect(*this, [this] { fail(); });
    // The flag is read when the cards come up, not here, so pass and fail set it before they call
    // on the judges.
    _referee.onEvent("buzzer",
                     [this] { playFX(_passed ? FXConstant::SUPERSTAR_SCORE : FXConstant::SUPERSTAR_BUZZER); });

    // The artwork places the model on her mark. She is moved off it at once and walks back to it.
    const double mark = std::exchange(_model.x, ENTRANCE_X);
    _model.walking();
    // A tween slides the runway during the entrance; its own endless roll begins in startRound.
    _runway.tween(ENTRANCE_TIME, Ease::LINEAR).x(ENTRANCE_RUNWAY_X);
    _model.tween(ENTRANCE_TIME, Ease::LINEAR).x(mark).then([this] { startRound(); });
}

std::unique_ptr<Clip> StageWalking::sketch(int city) {
    auto round = std::make_unique<Clip>(ART);
    round->child("cityMC").gotoAndStop(city + 1);
    round->child("avatarMC").gotoAndStop(WALKING);
    return round;
}

void StageWalking::startRound() {
    _model.walking();
    _runway.walking();
    _symbols = ArrayUtil::getRandomIndex(Sign::TOTAL, SYMBOLS_PER_ROUND);
    // Counted from here, the bubble opens at 1 s, the symbols show at 2, 3 and 4 s, and at 5 s the
    // sign goes and the model is asked to halt.
    after(BEAT, [this] {
        _bubble.gotoAndPlay("open");
        after(BEAT, [this] { showSymbol(0); });
    });
}

void StageWalking::showSymbol(int index) {
    _sign.visible = index < SYMBOLS_PER_ROUND;
    if (!_sign.visible) {
        _bubble.gotoAndPlay("close");
        // This only requests the halt. The runway rolls on until she has finished her step and ask
        // stops it.
        _model.freeze();
        return;
    }
    _sign.show(_symbols[index]);
    _sign.setScale(SIGN_POP_SCALE);
    _sign.tween(SIGN_POP_TIME, Ease::SINE_OUT).scale(1);
    after(BEAT, [this, index] { showSymbol(index + 1); });
}

void StageWalking::ask() {
    _runway.freeze();
    _picks = 0;
    _input.open(_contest.getLimitTime(_round));
    // The clock starts while the panel is still rising; pass takes that time off again.
    _askedAt = Scheduler::getInstance().now();
}

void StageWalking::pick(int symbol) {
    Sign& echo = _echo.add<Sign>();
    echo.show(symbol);
    // The count is still that of the earlier picks, so the signs stand at 0, 90 and 180.
    echo.x = _picks * ECHO_GAP;

    // The index stays within the symbols because a wrong pick and the last right one both close
    // the input, which then emits no more picks.
    if (symbol != _symbols[_picks]) {
        fail();
    } else if (++_picks == SYMBOLS_PER_ROUND) {
        pass();
    }
}

void StageWalking::pass() {
    _passed = true;
    // Closing also stops the time bar, which would otherwise run out during the poses and fail a
    // round already passed.
    _input.close();
    foreseeCostume();
    _flash.foresee();
    const auto taken = std::chrono::round<std::chrono::milliseconds>(Scheduler::getInstance().now() - _askedAt);
    Referee::Scores scores{};
    for (int judge = 0; judge < std::ssize(scores); ++judge) {
        // An answer 1700 ms after ask counts as 1400 ms, once the panel's 300 ms are taken off,
        // and is judged by the good table.
        scores[judge] = _contest.getScore(taken - InputPanel::MOVE_TIME, _round, judge);
    }

    const auto poses = ArrayUtil::getRandomIndex(AvatarWalking::TOTAL_POSES, SYMBOLS_PER_ROUND);
    for (int index = 0; index < SYMBOLS_PER_ROUND; ++index) {
        // The poses come at 500, 1000 and 1500 ms, and celebrate follows at 2000 ms. The first
        // pose clears the player's signs.
        after((index + 1) * HALF_BEAT, [this, pose = poses[index], sound = POSE_SOUNDS[index]] {
            _echo.removeChildren();
            _flash.turnOn();
            _model.pose(pose);
            playFX(sound);
            playFX(FXConstant::FLASH1);
        });
    }
    after((SYMBOLS_PER_ROUND + 1) * HALF_BEAT, [this, scores] { celebrate(scores); });
}

void StageWalking::celebrate(const Referee::Scores& scores) {
    _flowers.start(1);
    _model.ready();
    _referee.judge(scores, _passed);
    _total += std::reduce(scores.begin(), scores.end());
    playFX(FXConstant::SUPERSTAR_REFEREE);
    after(BEAT, [this] {
        _model.win();
        playFX(FXConstant::SUPERSTAR_VICTORY);
        after(BEAT, [this] { endRound(); });
    });
}

void StageWalking::fail() {
    _passed = false;
    _input.close();
    foreseeCostume();
    after(HALF_BEAT, [this] {
        _model.lose();
        playFX(FXConstant::SUPERSTAR_CRY);
    });
    after(BEAT, [this] {
        _echo.removeChildren();
        // Empty scores show a 0 for each judge, and the total stays as it was.
        _referee.judge({}, _passed);
        after(2 * BEAT, [this] { endRound(); });
    });
}

void StageWalking::foreseeCostume() {
    // The round number rises only in endRound, so the last round is still 2 here.
    if (_round + 1 == ROUNDS) _foresight.add(CostumeRound::sketch);
}

void StageWalking::endRound() {
    if (++_round < ROUNDS) {
        startRound();
    } else {
        finished.emit(_total);
    }
}

}  // namespace glimmora::superstar
