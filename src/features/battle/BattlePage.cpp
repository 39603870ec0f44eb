#include "features/battle/BattlePage.h"

#include <utility>

#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "features/battle/BattleConstant.h"
#include "features/battle/BattlePopups.h"
#include "ui/Celebration.h"
#include "ui/CountSteps.h"
#include "ui/Gem.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora::battle {
namespace {

constexpr auto START_DELAY = 300ms;
/// The face-off's close-ups are drawn ahead once the page's first frame has been drawn, not in competition with it.
constexpr auto AHEAD_DELAY = 200ms;
/// Between the stages of a round.
constexpr auto PAUSE = 500ms;
constexpr auto DARKEN_TIME = 0.2s;
constexpr double LOSER_BRIGHTNESS = -0.8;
constexpr double CHEER_Y0 = 600;

Reward wealth() {
    const auto& player = UserInfoManager::getInstance();
    return {player.charm(), player.gold(), player.bill()};
}

/// Pays or takes the amounts and gives what they changed, which the floor at 0 may make less.
Reward pay(const Reward& amounts) {
    const Reward before = wealth();
    payReward(amounts);
    const Reward after = wealth();
    return {after.charm - before.charm, after.gold - before.gold, after.bill - before.bill};
}

}  // namespace

BattlePage::Side::Side(Clip& page, const std::string& prefix)
    : figure(page.child(prefix + "Figure")),
      gauge(page.child<BattleGauge>(prefix + "Gauge")),
      charm(page.child(prefix + "CharmMC")) {}

void BattlePage::Side::show(int number) {
    charm.text("textField").setText(StringUtil::setNotation(number));
}

BattlePage::BattlePage() : AbstractPage("battle/page") {
    _effects.mouseEnabled = false;
    _intro.finished.connect(*this, [this] { countTogether(); });
}

template <class Popup, class... Args>
Popup& BattlePage::openPopup(Args&&... args) {
    _popupLayer.removeChildren();
    auto& popup = _popupLayer.add<Popup>(std::forward<Args>(args)...);
    popup.setPosition(Stage::AREA.centre());
    return popup;
}

void BattlePage::initialize(const Info& info) {
    const BattleInfo* rival = BattleList::getInstance().getItem(player().battleLevel());
    if (!rival) {
        popups().open(texts().TITLE_ATTENTION(), texts().BATTLE_ERROR()).onClose(*this, [this] {
            changePage(Constant::MISSION);
        });
        return;
    }
    _stake.emplace(*rival, info.whole("id"));
    _mine.who = {player().name(), avatar().avatarInfo()};
    _mine.who.look.etc = AvatarInfo::DUMMY;
    _mine.value = avatar().wearItemsPrice();
    _yours.who = {rival->name, rival->look};
    _yourCharm = outfitValue(rival->look, avatar().itemTable());

    for (Side* side : {&_mine, &_yours}) side->figure.add<AvatarStage>().initialize(side->who.look);
    child("gemMC").add<GemBoard>().show(_mine.who.look);
    text("myField").setText(_mine.who.name);
    text("yourField").setText(_yours.who.name);
    _intro.initialize(_mine.who, _yours.who);
    after(AHEAD_DELAY, [this] { _intro.drawAhead(); });

    openPopup<PopupFirst>(*_stake, [this] { startRound(); });
}

void BattlePage::startRound() {
    ++_round;
    decide();
    sounds().stopFX();
    _popupLayer.removeChildren();
    _effects.removeChildren();
    for (Side* side : {&_mine, &_yours}) {
        side->figure.brightness = 0;
        side->charm.text("textField").setText("");
        side->gauge.reset();
    }
    // In case what was drawn ahead while she decided has made room since.
    _intro.drawAhead();
    after(START_DELAY, [this] {
        drawValues();
        _intro.start(_round);
    });
}

/// The round is decided the moment she chooses to play it, long before the gauges tell it.
void BattlePage::decide() {
    _yours.value = floorToInt(_yourCharm * BattleConstant::getRivalFactor(_round - 1));
    settle(isWin() ? _stake->pot(_round) : _stake->loss(_round));
}

/// The player record always holds the battle as it would end now, on disk too. A won round is booked as its pot
/// taken, with the next rival and the day's battle; a lost one as its loss. The outcome of a further round takes the
/// place of the last in one save: what that one changed is taken back exactly, then the new one is booked. So a death
/// at the choice keeps the pot she was shown, and one during a further round leaves that round's outcome, never the
/// pot without its risk; and when the battle ends, she has what paying only at its end would have left her.
void BattlePage::settle(const Reward& outcome) {
    UserInfoManager& me = player();
    payReward({-_booked.charm, -_booked.gold, -_booked.bill});
    if (_levelBefore) me.setBattleLevel(*std::exchange(_levelBefore, std::nullopt));
    _booked = pay(outcome);
    if (isWin()) {
        _levelBefore = me.battleLevel();
        me.battleComplete(true, BattleList::getInstance().length());
    }
    me.addEventRecord(ConfigConstant::BATTLE_ID);
    me.save();
}

void BattlePage::drawValues() {
    for (Side* side : {&_mine, &_yours}) side->gauge.initialize(side->value, loser().value, winner().value);
}

void BattlePage::countTogether() {
    prepareResult();
    playFX(FXConstant::BATTLE_TENSION);
    _mine.gauge.charge1();
    _yours.gauge.charge1();
    count({&_mine, &_yours}, 0, loser().value, [this] { after(PAUSE, [this] { countWinner(); }); });
}

void BattlePage::countWinner() {
    sounds().stopFX();
    playFX(isWin() ? FXConstant::BATTLE_WINGAUGE : FXConstant::BATTLE_LOSEGAUGE);
    winner().gauge.charge2();
    count({&winner()}, loser().value, winner().value, [this] { showFinalValues(); });
}

/// The sides show the same rising numbers. The last tick is at once overwritten by the exact one.
void BattlePage::count(const std::vector<Side*>& sides, int from, int to, Action done) {
    const CountSteps pace;
    const auto steps = pace.numbersBelow(to - from);
    const int ticks = static_cast<int>(steps.size()) - 1;
    for (int tick = 1; tick <= ticks; ++tick) {
        after(tick * pace.interval, [sides, number = from + steps[tick - 1]] {
            for (Side* side : sides) {
                side->show(number);
                side->charm.child("starMC").gotoAndPlay(2);
            }
        });
    }
    after(ticks > 0 ? ticks * pace.interval : PAUSE, [sides, to, done = std::move(done)] {
        for (Side* side : sides) side->show(to);
        done();
    });
}

void BattlePage::showFinalValues() {
    playFX(FXConstant::HURRAH);
    loser().figure.tween(DARKEN_TIME).brightness(LOSER_BRIGHTNESS);
    _effects.add<FlowerBlast>().start(1).setPosition(winner().figure.position());
    after(PAUSE, [this] { isWin() ? winRound() : loseRound(); });
}

void BattlePage::prepareResult() {
    _resultAhead.clear();
    auto popup = std::make_unique<BattlePop>(isWin(), _mine.who, _yours.who,
                                             isWin() ? _stake->pot(_round) : _stake->loss(_round), [] {});
    popup->setPosition(Stage::AREA.centre());
    Renderer::drawAhead(*popup);
    _resultAhead.push_back(std::move(popup));
    if (isWin()) {
        auto cheer = std::make_unique<Clip>("battle/cheer");
        cheer->y = CHEER_Y0;
        // It rises from below the stage, where the back rows stay until its last frame.
        Renderer::drawAhead(*cheer, cheer->totalFrames());
        _resultAhead.push_back(std::move(cheer));
    }
}

void BattlePage::winRound() {
    const auto close = [this] { _round < TOTAL_ROUND ? askAgain() : showVictory(FXConstant::BATTLE_VICTORY); };
    popIn(openPopup<BattlePop>(true, _mine.who, _yours.who, _stake->pot(_round), close), Ease::BACK_OUT);
    _effects.add<Clip>("battle/cheer").y = CHEER_Y0;
    _resultAhead.clear();
    playFX(FXConstant::WIN);
}

void BattlePage::loseRound() {
    const Reward loss = _stake->loss(_round);
    const auto close = [this] {
        _popupLayer.removeChildren();
        changePage(Constant::GUIDE_BATTLE_LOSE);
    };
    popIn(openPopup<BattlePop>(false, _mine.who, _yours.who, loss, close), Ease::BACK_OUT);
    _resultAhead.clear();
    playFX(FXConstant::LOSE);
}

void BattlePage::askAgain() {
    // What the last round drew has mostly made room for its result, and is drawn again while she decides.
    _intro.drawAhead();
    playFX(FXConstant::BATTLE_BET);
    openPopup<PopupAgain>(
        _round, _stake->pot(_round), [this] { startRound(); }, [this] { showVictory(FXConstant::BATTLE_STOP); });
}

/// The pot of the last round, booked as it was won.
void BattlePage::showVictory(std::string_view sound) {
    sounds().stopBGM();
    playFX(sound);
    openPopup<PopupVictory>(_round, _stake->pot(_round));
}

}  // namespace glimmora::battle
