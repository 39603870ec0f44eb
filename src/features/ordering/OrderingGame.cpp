#include "features/ordering/OrderingGame.h"

#include <cmath>

#include "engine/RasterCache.h"
#include "engine/Renderer.h"
#include "features/ordering/ResultBoard.h"
#include "model/LevelTable.h"
#include "net/UnsentScore.h"
#include "util/StringUtil.h"

namespace glimmora::ordering {
namespace {

constexpr auto FEVERTIME = 7s;
constexpr auto RESULT_DELAY = 1000ms;
/// The paid retries allowed before the result board must be closed.
constexpr int GAME_LIMIT = 5;
constexpr double GAUGE_TRAVEL = 577;

/// It goes by the charm that was earned; the outfit does not count.
int charmGain(int charm) {
    return 10 + 2 * LevelTable::getLevel(charm);
}

}  // namespace

OrderingGame::OrderingGame(WeekScores week) : View("ordering/game"), _week(week) {
    text("topField").setText(StringUtil::setNotation(week.top));
    addPoints(0);
    showClock();

    _clock.ticked.connect(*this, [this] { showClock(); });
    _clock.expired.connect(*this, [this] { endPlay(); });
    _board.taken.connect(*this, [this](const auto& rule) { applyBonus(rule); });
    _board.scored.connect(*this, [this](int points) { addPoints(points); });
    _board.bombEnded.connect(*this, [this] {
        _clock.start();
        _light.prevFrame();
    });

    _popups.add<Clip>("ordering/countdown").onEvent("close", [this] {
        _shield.visible = false;
        _popups.removeChildren();
        _clock.start();
        drawBonusAhead();
        _bonusAhead = every(RasterCache::HOLD / 2, [this] { drawBonusAhead(); });
    });
}

void OrderingGame::drawBonusAhead() {
    if (_light.currentFrame() < _light.totalFrames()) Renderer::drawAhead(_light, _light.currentFrame() + 1);
    _board.drawBombAhead();
}

void OrderingGame::showClock() {
    text("timeField").setText(_clock.reading());
    child("gaugeMC.barMC").x = -std::round(GAUGE_TRAVEL * _clock.spent());
}

void OrderingGame::applyBonus(const OrderingConstant::Rule& rule) {
    if (rule.run > 0) {
        _clock.stop();
        _light.nextFrame();
    }
    _clock.giveBack(rule.seconds);
    if (rule.factor > 0) startFever(rule.factor);
    drawBonusAhead();
}

/// Fevers overlap without extending each other: the first one to end puts the factor back.
void OrderingGame::startFever(int factor) {
    _factor = factor;
    _feverTitle.text("textField").setText("x" + std::to_string(factor));
    _feverTitle.visible = true;
    _light.nextFrame();
    after(FEVERTIME, [this] {
        _light.prevFrame();
        _feverTitle.visible = false;
        _board.endFever();
        _factor = 1;
    });
}

void OrderingGame::addPoints(int points) {
    _score += _factor * points;
    const std::string score = StringUtil::setNotation(_score);
    text("scorePlate.scoreField").setText(score);
    _feverTitle.text("scoreField").setText(score);
}

void OrderingGame::drawResultAhead() {
    // Under the pop-up layer, as it pops in; its words are left to the frames, and its fanfares are not blown yet.
    const Matrix layer = _popups.stageMatrix();
    _resultAhead = std::make_unique<DisplayObject>();
    _resultAhead->x = layer.tx;
    _resultAhead->y = layer.ty;
    auto& board = _resultAhead->add<Clip>("ordering/result");
    for (const char* fanfare : {"fanfareLeft", "fanfareRight"}) board.child(fanfare).visible = false;
    Renderer::drawAhead(board);
}

void OrderingGame::endPlay() {
    _bonusAhead.cancel();
    drawResultAhead();
    sounds().stopFX();
    _board.stopPlay();
    _light.prevFrame();
    _feverTitle.visible = false;

    // The round is paid, and saved with the score that the ranking is to have, before the ranking can learn of
    // it and whatever becomes of the upload: a start after a death or a lost connection sends the score again.
    const int charm = charmGain(player().charm());
    player().addGold(_score);
    player().addCharm(charm);
    if (!uploads()) {
        player().save();
        after(RESULT_DELAY, [this, charm] { showResult(charm); });
        return;
    }
    markUnsent();
    CloudInfo& online = CloudInfo::getInstance();
    player().save({{CloudInfo::FILE_NAME, online.getFileData()}});

    setLoading(true);
    sendUnsentScore(*this, {.score = _score, .week = _week.inning}, [this, charm](const auto&) {
        setLoading(false);
        showResult(charm);
    });
}

void OrderingGame::markUnsent() {
    auto& unsent = CloudInfo::getInstance().orderUnsent;
    const CloudInfo::UnsentScore round{.score = _score, .week = _week.inning};
    if (unsent && unsent->week == round.week && unsent->score >= round.score) return;
    unsent = round;
}

void OrderingGame::showResult(int charm) {
    _shield.visible = true;
    auto& result = _popups.add<ResultBoard>(ResultBoard::Figures{.score = _score,
                                                                 .charm = charm,
                                                                 .retriesUsed = player().orderRetry(),
                                                                 .retriesAllowed = GAME_LIMIT,
                                                                 .best = _score > _week.mine});
    _resultAhead.reset();
    result.again.connect(*this, [this] { retry(); });
    result.closed.connect(*this, [this] { close(); });
}

void OrderingGame::retry() {
    sounds().stopFX();
    if (player().bill() < OrderingConstant::AGAIN_FEE) {
        // Not the usual offer of more cash: coming back from it would open the page anew, with a free round.
        popups().open(texts().TAROT_TITLE_POOR_CASH(), texts().TAROT_POOR_CASH());
        return;
    }
    // Paid and counted as she asks, and saved at once: leaving before the next round takes neither back.
    player().addOrderRetry();
    player().addBill(-OrderingConstant::AGAIN_FEE);
    player().save();
    retried.emit();
}

void OrderingGame::close() {
    player().resetOrderRetry();
    player().save();
    sounds().stopFX();
    changePage(Constant::GUIDE_ORDER_FINISH);
}

}  // namespace glimmora::ordering
