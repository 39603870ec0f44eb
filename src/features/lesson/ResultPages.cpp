#include "features/lesson/ResultPages.h"

#include <algorithm>

#include "engine/Stage.h"
#include "features/lesson/Lesson.h"
#include "ui/Celebration.h"
#include "ui/Entrances.h"
#include "ui/Gauge.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora::lesson {
namespace {

/// The room that the charm line keeps for its icon.
constexpr double CHARM_GAP = 80;
constexpr auto BAR_TIME = 500ms;

constexpr auto REEL_GROWTH = 500ms;
constexpr auto REEL_STAGGER = 100ms;
constexpr auto SPIN_DELAY = 700ms;
constexpr auto SPIN_TICK = 50ms;
/// The tick on which each reel stops.
constexpr std::array STOP_TICKS{14, 17, 20};
constexpr int HIGHEST_FLICKER = 100;

/// Makes what the lesson did to the records and saves it with the player's record, as one step: by the time the
/// result shows, a death can no longer keep the one without the other. The day's study mission is in it too, for
/// the root counts it as the page opens.
void saveOutcome(UserInfoManager& player, const Info& info) {
    const auto* outcome = info.object<LessonOutcome>(Lesson::OUTCOME);
    if (!outcome) {
        player.save();
        return;
    }
    if (outcome->mastered) player.addQuest(ConfigConstant::QUEST_STUDY);
    player.save({outcome->record});
}

}  // namespace

void LessonClear::initialize(const Info& info) {
    _prize = ClearData::draw(info.whole("id"), info.number("charm"), player().tarot(), random().next());
    player().addCharm(_prize.charm);
    player().addGold(_prize.gold);
    player().lessonWin();
    saveOutcome(player(), info);

    showCharm();
    showSkill(info.whole("skill"), std::max(info.whole("master"), 1));
    button("okMc", SILENT, [this] { changePage(Constant::MISSION); });
    sounds().playFX(FXConstant::LESSON_SUCCESS, *this);
    fireFanfares(*this);
    growReels();
    after(SPIN_DELAY, [this] { spin(); });
}

void LessonClear::showCharm() {
    TextField& amount = text("charmMC.charmTxt");
    amount.setText('+' + StringUtil::setNotation(_prize.charm));
    child("charmMC").x = roundToInt((Stage::WIDTH - (CHARM_GAP + amount.textWidth())) / 2);
}

void LessonClear::showSkill(int skill, int master) {
    const double reached = std::min<double>(master, skill + 1.0) / master;
    text("skillTxt").setText(formatNumber(reached * 100) + '%');
    auto& bar = child<Gauge>("progressMc");
    bar.setFactor(static_cast<double>(skill) / master);
    bar.tweenTo(reached, BAR_TIME, Ease::SINE_IN);
}

void LessonClear::growReels() {
    for (int i = 0; i < ClearData::REELS; ++i) {
        reel(i).gotoAndStop(i + 1);
        growIn(reel(i), REEL_GROWTH, Ease::ELASTIC_OUT).delay(i * REEL_STAGGER);
    }
}

void LessonClear::spin() {
    child("coinMC").gotoAndStop("spin");
    child("lever").gotoAndPlay("pull");
    sounds().playFX(FXConstant::LESSON_LOTTO, *this);
    _spin = every(SPIN_TICK, [this] { tick(); });
}

void LessonClear::tick() {
    ++_ticks;
    for (int i = 0; i < ClearData::REELS; ++i) {
        reel(i).gotoAndStop(1 + (_ticks < STOP_TICKS[i] ? random().below(ClearData::SYMBOLS) : _prize.reels[i]));
    }
    if (_ticks == STOP_TICKS.back()) return showGold();
    text("goldField").setText('+' + std::to_string(roundToInt(HIGHEST_FLICKER * random().next())));
}

void LessonClear::showGold() {
    _spin.cancel();
    text("goldField").setText('+' + StringUtil::setNotation(_prize.gold));
    child<StarBlast>("outgrow").start(1);
    child("coinMC").visible = false;
    child("goldMC").visible = true;
    child("okMc").visible = true;
}

void LessonFail::initialize(const Info& info) {
    saveOutcome(player(), info);
    button("mainMc", SILENT, [this] { changePage(Constant::MISSION); });
    sounds().playFX(FXConstant::LESSON_FAIL, *this);
}

}  // namespace glimmora::lesson
