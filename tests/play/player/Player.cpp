#include "play/player/Player.h"

#include <algorithm>
#include <map>

#include "features/club/ClubData.h"
#include "features/day/RestTable.h"
#include "features/fly/StageData.h"
#include "features/guide/GuideRules.h"
#include "harness/Moves.h"
#include "net/CloudInfo.h"
#include "platform/HeadlessHost.h"
#include "play/player/Errands.h"
#include "play/player/Games.h"

namespace glimmora::play {
namespace {

using namespace ConfigConstant;

/// A day that takes her through more pages than this is going round in circles.
constexpr int MOST_PAGES_A_DAY = 100;
constexpr int DEAREST_LESSON = 6;

/// The pages that leave nothing to decide, and the buttons that lead through them. Any other page that she has
/// no plan for is a scene of the guide with a "next" button.
const std::map<std::string, std::vector<std::string>> WAYS_THROUGH{
    {Constant::INTRO, {"buttonContinue"}},       {Constant::MAKEUP, {"buttonBuy"}},
    {Constant::COORDI_START, {"buttonStart"}},   {Constant::COORDI_FINISH, {"buttonClose"}},
    {Constant::GUIDE_CLOUD_START, {"buttonOK"}}, {Constant::LESSON_CLEAR, {"okMc"}},
    {Constant::LESSON_FAIL, {"mainMc"}},         {Constant::GUIDE_ENDING, {"button0"}},
};

/// What the three main saves hold. The night's energy is left out: it comes after the bedtime save.
std::string records() {
    UserInfo info;
    info.convert(Playtest::player().getFileData());
    info.stamina = 0;
    return info.getFileData() + '\n' + Playtest::avatar().getFileData() + '\n' + CloudInfo::getInstance().getFileData();
}

/// Of the cleaning game and the fly game.
int choreFee() {
    return fly::StageData::getFee(Playtest::player().level());
}

std::string whatCanBePressed() {
    std::string paths;
    for (const auto& target : headless::targets()) paths += ' ' + target.path;
    return paths;
}

}  // namespace

Player::Player(const Habits& habits) : _habits(habits), _whim(habits.seed) {
    _settings.seed = habits.seed;
    launch();
}

Career Player::playRun() try {
    _career = {};
    _hasEnded = false;
    for (int day = 0, pages = 0; !_hasEnded || page() != Constant::TAROT; ++pages) {
        if (std::exchange(day, player().day()) != player().day()) pages = 0;
        if (pages == MOST_PAGES_A_DAY) throw std::runtime_error("the day does not end");
        playPage();
        if (player().superstarLevel() > std::ssize(_career.contestDays)) _career.contestDays.push_back(day);
    }
    return _career;
} catch (const std::runtime_error& error) {
    throw std::runtime_error("day " + std::to_string(player().day()) + ": " + error.what() + "; she could press" +
                             whatCanBePressed());
}

void Player::playPage() {
    const std::map<std::string_view, Action> plans{
        {Constant::OPENING, [&] { moves::introduce(*this, _habits.language, "Mina"); }},
        {Constant::TAROT, [&] { moves::readFortune(*this); }},
        {Constant::MISSION, [&] { workThroughMissions(); }},
        {Constant::COORDI, [&] { playPriceGame(*this, feelsLikeIt()); }},
        {Constant::SEEK, [&] { playSeek(*this, feelsLikeIt()); }},
        {Constant::CLEAN, [&] { playCleaning(*this, feelsLikeIt()); }},
        {Constant::GUIDE_GAME_START, [&] { press(player().stamina() < choreFee() ? "buttonBack" : "buttonNext"); }},
        {Constant::GAME, [&] { playFlyGame(*this, feelsLikeIt()); }},
        {Constant::ORDER, [&] { playOrdering(*this, feelsLikeIt()); }},
        {Constant::SUPER, [&] { playContest(*this, feelsLikeIt()); }},
        {Constant::CLOUD_INDEX, [&] { visitFriendHub(*this); }},
        {Constant::CLOUD_BATTLE, [&] { playMatch(*this, feelsLikeIt()); }},
        {Constant::CLUB, [&] { goOnADate(*this); }},
        {Constant::GUIDE_STUDY_START, [&] { study(*this, _learner, feelsLikeIt()); }},
        {Constant::GUIDE_BATTLE_START, [&] { feelsLikeIt() ? acceptBattle(*this) : press("buttonClose"); }},
        {Constant::BATTLE, [&] { playBattle(*this); }},
        {Constant::SUNDAY, [&] { takeVacation(); }},
        {Constant::SLEEP, [&] { sleep(); }},
        {Constant::ENDING, [&] { watchEnding(); }},
    };
    if (const auto plan = plans.find(page()); plan != plans.end()) return plan->second();
    const auto way = WAYS_THROUGH.find(page());
    pressOn(way == WAYS_THROUGH.end() ? std::vector<std::string>{"buttonNext"} : way->second);
}

/// Begins one mission on each return to the board, and goes to bed when none is left.
void Player::workThroughMissions() {
    if (std::exchange(_agendaDay, player().day()) != player().day()) {
        // From the last to the first: the shops have the first call on her energy, the dear price game the last.
        _agenda = {MISSION_COORDI, MISSION_CLUB, MISSION_PARTY, MISSION_SHOP, MISSION_GAME, MISSION_STUDY};
    }
    if (_agenda.empty()) {
        dress(*this, finestOutfit());
        return press("panelMC.button7");
    }
    const Mission mission = _agenda.back();
    _agenda.pop_back();
    if (player().getMissionRecord(mission) == 0 && feelsLikeIt()) doMission(mission);
}

void Player::doMission(Mission mission) {
    const int level = player().level();
    switch (mission) {
        case MISSION_SHOP: return goShopping(*this);
        case MISSION_PARTY: return goPartying(*this);
        case MISSION_COORDI: return startMission("button0", guide::coordiFee(level));
        case MISSION_CLUB: return startMission("button3", club::ClubData::getFee(level));
        case MISSION_STUDY: return startMission("button4", DEAREST_LESSON);
        case MISSION_GAME: return startMission("button5", choreFee());
    }
}

void Player::startMission(const std::string& card, int fee) {
    if (findEnergy(*this, fee)) press("panelMC." + card);
}

void Player::takeVacation() {
    const auto& fees = day::RestTable::FEE;
    const auto affordable = std::ranges::find_if(fees, [](int fee) { return fee <= player().gold(); });
    press("panelMC.button" + std::to_string(affordable - fees.begin()));
    waitForPage(Constant::SLEEP);
}

void Player::sleep() {
    const int today = player().day();
    if (today % _habits.nightsInASitting == 0 && std::exchange(_lastRestartDay, today) != today) {
        return comeBackTomorrow();
    }
    waitUntil([today] { return player().day() != today; }, 30s, "the morning");
}

/// By turns she closes the window, and has the machine switched off under her.
void Player::comeBackTomorrow() {
    const bool closes = ++_restarts % 2 == 1;
    const std::string before = records();
    _calendar += 24h;
    closes ? restart() : launch();
    waitForPage(Constant::INTRO);
    declineStartAdvert();
    if (records() != before) throw std::runtime_error("a restart turned\n" + before + "\ninto\n" + records());
}

void Player::watchEnding() {
    _hasEnded = true;
    _career.ending = static_cast<EndingTable::Ending>(objectAs<Clip>("photoMC").currentFrame() - 1);
    _career.level = player().level();
    _career.shops = player().getQuest(QUEST_SHOP);
    _career.parties = player().getQuest(QUEST_PARTY);
    press("buttonFinish");
    press("popup.buttonClose");
}

bool Player::feelsLikeIt() {
    return static_cast<double>(_whim()) <= _habits.diligence * std::minstd_rand::max();
}

}  // namespace glimmora::play
