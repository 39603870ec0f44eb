/*
 * Plays the games through the buttons and tiles on the screen, reading the game's state to choose
 * the next move. The functions share no state of their own; what one needs it reads afresh from
 * the player, the avatar or the board. Contests run through `playMatch` once their opening pages
 * are passed, and both battle functions rest on `safeRounds`, which sets the stake first and the
 * number of rounds later.
 */
#include "play/player/Games.h"

#include <algorithm>

#include "features/battle/BattleConstant.h"
#include "features/battle/BattleList.h"
#include "features/battle/BattleRules.h"
#include "features/club/AbstractClub.h"
#include "features/coordi/CoordiList.h"
#include "features/ordering/OrderingKit.h"
#include "features/seek/SeekConstant.h"
#include "harness/Moves.h"

namespace glimmora::play {
namespace {

const battle::BattleInfo& rival() {
    return *battle::BattleList::getInstance().getItem(Playtest::player().battleLevel());
}

/// How many rounds of tonight's battle she wins whatever the rival draws.
int safeRounds() {
    constexpr std::array STRONGEST{1.4, 1.7, 2.5};
    const int hers = battle::outfitValue(rival().look, Playtest::avatar().itemTable());
    // `hers` is the value of the rival's look. At 1000, clothes worth 2000 cover 1400 and 1700 but
    // not 2500, which gives 2. As the factors rise, the count is also the number of opening rounds
    // that are safe.
    return static_cast<int>(std::ranges::count_if(
        STRONGEST, [hers](double factor) { return hers * factor <= Playtest::avatar().wearItemsPrice(); }));
}

}  // namespace

void playPriceGame(Playtest& game, bool trying) {
    if (!trying) return game.waitForPage(Constant::COORDI_FINISH);
    for (int step = 0; step < coordi::TOTAL_STEP; ++step) {
        game.press(moves::targetTile(Playtest::player().coordiLevel(), step));
    }
    game.press("buttonFinish");
}

void playSeek(Playtest& game, bool trying) {
    constexpr auto LOOKING_ROUND = 15s;
    const UserInfoManager& player = Playtest::player();
    // The fee is checked before the search is accepted, so without the energy for it she cancels
    // and the rest is skipped.
    if (player.stamina() < seek::SeekConstant::getFee(player.level())) return game.press("panelMC.buttonCancel");
    game.press("panelMC.buttonOK");
    game.press("panelMC.buttonClose", LOOKING_ROUND);
    if (trying) game.driver().tap(Playtest::object("guest0").stageBounds().centre());
    game.pressOn({"panelMC.buttonClose"});
}

void playCleaning(Playtest& game, bool trying) {
    constexpr auto REACHING = 500ms;
    game.press("buttonStart");
    if (!trying) return game.waitForPage(Constant::GUIDE_CLEAN_LOSE);
    moves::waitForPlay(game);
    // The list is read again on each pass, so the loop ends only when nothing is left to put away.
    // At half a second each, ten things take about five seconds.
    while (!moves::things().empty()) {
        moves::putAway(game, *moves::things().back());
        Playtest::wait(REACHING);
    }
    game.waitForPage(Constant::GUIDE_CLEAN_WIN);
}

void playFlyGame(Playtest& game, bool trying) {
    constexpr auto AIMING = 400ms;
    // The wait is the loop's step, so it also follows a press of the start button. Where she is
    // not trying, the passes only wait for the page to change.
    for (; game.page() == Constant::GAME; Playtest::wait(AIMING)) {
        if (Playtest::isShown("button_start")) {
            game.press("button_start");
        } else if (trying) {
            moves::swat(game, "fly");
        }
    }
}

void playOrdering(Playtest& game, bool trying) {
    constexpr auto FINDING = 1s;
    game.press("buttonToggle");
    if (Playtest::canTap("buttonMe")) game.press("buttonMe");
    game.press("buttonStart");

    const auto& board = Playtest::objectAs<ordering::OrderingKit>("board");
    for (; trying && !Playtest::isShown("result"); Playtest::wait(FINDING)) {
        // With 4 tiles counted the next is "tile5". If it cannot be tapped yet, the same number is
        // tried a second later.
        const std::string next = "tile" + std::to_string(board.count() + 1);
        if (Playtest::canTap(next)) game.tap(next);
    }
    game.pressOn({"result.buttonClose"});
}

void playContest(Playtest& game, bool trying) {
    game.press("buttonStart");
    game.press("buttonNext");
    playMatch(game, trying);
}

void visitFriendHub(Playtest& game) {
    game.pressOn({"buttonNotice", "challenge.panel.buttonStart", "buttonLive", "buttonExit"});
}

void playMatch(Playtest& game, bool trying) {
    constexpr auto RECALLING = 1500ms;
    trying ? moves::walkFlawlessly(game, RECALLING) : game.press("buttonNext");
    game.pressOn({"buttonClose"});
}

void study(Playtest& game, moves::Learner& learner, bool trying) {
    using namespace lesson;
    constexpr std::array KINDS{Kind::PICTURE, Kind::PUZZLE, Kind::SUMMARY, Kind::STORY};
    game.press("buttonNext");
    game.press("button0");
    game.press("buttonNext");

    // The kinds take turns by lesson count: a count of 5 gives 5 % 4 = 1, the puzzle.
    const Kind kind = KINDS.at(Playtest::player().lessonCount() % KINDS.size());
    const LessonList lessons = LessonList::load(kind).value();
    const ProgressList progress = ProgressList::load(kind, lessons);
    // Stops at the first lesson below the mastery mark. The bound keeps `id` on the last lesson
    // when all are mastered: with three of them it ends at 2.
    int id = 0;
    while (id + 1 < std::ssize(lessons.list) && progress.getProgress(id) >= lessons.master) ++id;
    learner.enrol(kind, id);
    learner.beginQuiz();
    learner.score(trying ? moves::QUESTIONS : 0);
}

void goOnADate(Playtest& game) {
    using namespace club;
    const UserInfoManager& player = Playtest::player();
    if (!player.clubOpened()) {
        game.press("button_yes");
        game.press("button_enter");
    }
    // On a tie the first in the list is taken, so with equal levels it is Chris.
    const Man man = std::ranges::min({CHRIS, RYAN, JOSH}, {}, [&](Man each) { return player.getClubLevel(each); });
    game.press("button_" + nameOf(man));
    game.press("button_ok");
    game.press("button_ok");

    // Only Ryan's game is one of skill. With the others, any answer is as good as the next.
    const auto shuffles = [] { return Playtest::isShown("shuffleMC"); };
    // Each pass plays one shuffle. Waiting for either clip is what lets the loop tell another
    // shuffle from the reward that ends the game.
    while (man == RYAN) {
        game.waitUntil([&] { return shuffles() || Playtest::isShown("rewardMC"); });
        if (!shuffles()) break;
        game.press("button" + std::to_string(moves::followCups(game).place));
    }
    game.pressOn({"balloon_left.picture", "button_hug", "button_milk", "button_ok", "button_getGold", "button_close"});
}

void acceptBattle(Playtest& game) {
    const auto& stakes = battle::BattleConstant::BATTING;
    // Begins at the last stake if at least one round is safe, else at the first, and steps down
    // while she cannot cover it: a stake of 3 against a rival with 100 gold needs 300. Below the
    // first, -1 means that she declines.
    int stake = safeRounds() > 0 ? std::ssize(stakes) - 1 : 0;
    while (stake >= 0 && stakes.at(stake) * rival().gold > Playtest::player().gold()) --stake;
    game.press(stake < 0 ? "buttonClose" : "button" + std::to_string(stake));
}

void playBattle(Playtest& game) {
    // The safe rounds are counted once, before the first fight. With none safe she still fights
    // one, as the battle has already been accepted.
    for (int rounds = std::max(1, safeRounds()); rounds > 0; --rounds) {
        moves::fightRound(game);
        game.press("buttonOK");
    }
    // The battle may have ended by itself with the last round; only if its page is still up is
    // there anything to stop.
    if (game.page() == Constant::BATTLE) game.pressOn({"buttonStop", "buttonClose"});
}

}  // namespace glimmora::play
