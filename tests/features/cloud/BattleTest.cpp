#include <csignal>
#include <filesystem>
#include <set>

#include "ScriptedServer.h"
#include "features/cloud/BattleRules.h"
#include "features/cloud/Look.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "model/RijndaelData.h"
#include "net/CloudClient.h"
#include "server/BuiltInServer.h"
#include "server/Database.h"
#include "server/Server.h"
#include "shell/SaveNames.h"
#include "support/ServerProcess.h"

namespace glimmora::cloud {
namespace {

using namespace CloudDataConstant;
using namespace ItemConstant;
using Heard = std::vector<std::string>;

/// The last item set, which beats everyone.
AvatarInfo bestOutfit() {
    const PackItemData& set = PackItemList::getInstance().list().back();
    return {101, set.hair[0], set.clothing[0], set.shoes[0], set.eyes[0], set.neck[0], set.bag[0]};
}

template <class Fixture>
class Duel : public Fixture {
protected:
    static CloudInfo& stored() { return CloudInfo::getInstance(); }
    static void dressUp() { Fixture::avatar().avatarInfo() = bestOutfit(); }

    void enterHub() { this->open(Constant::CLOUD_INDEX, {}, 1s); }

    /// The ranking's row of the computer rival.
    static std::string rivalRow() {
        for (int row = 0; row < 3; ++row) {
            std::string path = "row" + std::to_string(row);
            const std::string name = path + ".nameField";
            if (Fixture::isShown(name) && Fixture::textOf(name) == CloudBattleConstant::NPC_RIVAL_NAME) return path;
        }
        throw std::runtime_error("the rival is not in the first rows");
    }

    /// From a row of the ranking to the end of the walking round.
    void challenge(const std::string& row) {
        this->press(row + ".buttonLive", 1s);
        this->press("buttonStart");
        moves::walkFlawlessly(*this);
    }
};

class Battle : public Duel<GameTest> {
protected:
    void SetUp() override {
        start();
        _server.mount();
    }

    ScriptedServer _server;
};

TEST_F(Battle, TheCityGoesByLevelAndAFriendsStrengthByHerOutfit) {
    for (const auto& [level, city] : {std::pair{30, 0}, {31, 1}, {60, 1}, {61, 2}, {101, 3}, {150, 3}, {151, 4}}) {
        EXPECT_EQ(cityOfLevel(level), city) << level;
    }

    // The default outfit is worth 30, one of that for its bag, and 20 more as a set.
    EXPECT_EQ(outfitCharm(readLook("")), 50);
    EXPECT_EQ(outfitCharm(readLook("101/201/301/401/501/601/9999")), 29);

    const superstar::SuperItemData contest{.walking = {100, 100}, .costume = {1000, 1000}};
    for (int draw = 0; draw < 50; ++draw) {
        const auto person = drawOpponent({.type = CloudBattleConstant::REAL}, contest);
        EXPECT_TRUE(person.walking >= 100 && person.walking < 180) << person.walking;
        EXPECT_EQ(person.costume, person.walking / 2);
        const auto rival = drawOpponent({.type = CloudBattleConstant::NPC}, contest);
        EXPECT_TRUE(rival.walking >= 80 && rival.walking < 120) << rival.walking;
        EXPECT_EQ(rival.costume / 10, rival.walking);
    }
}

TEST_F(Battle, TheStartLocksAnOpponentForSevenDaysAndCancellingDoesNot) {
    _server.setFriends({5});
    player().setDay(13);
    enterHub();
    press("row0.buttonLive", 1s);
    press("buttonCancel");
    press("row0.buttonLive", 1s);
    press("buttonStart");
    EXPECT_EQ(page(), Constant::CLOUD_BATTLE);
    player().save();
    kill();

    launch();
    _server.mount();
    _server.setFriends({5});
    for (const int day : {19, 20}) {
        player().setDay(day);
        enterHub();
        EXPECT_EQ(canTap("row0.buttonLive"), day == 20);
        EXPECT_TRUE(canTap("row1.buttonLive"));
    }
}

TEST_F(Battle, ALossCostsGoldEvenWhenItsUploadIsRefused) {
    _server.setRecord(2);
    _server.reply(SAVE_GAME_RESULT, std::string("error"));
    player().setGold(100);
    enterHub();
    challenge("row2");
    waitFor("popup.buttonClose");
    EXPECT_TRUE(shows("Send Data Error : "));
    EXPECT_EQ(_server.heard[SAVE_GAME_RESULT], Heard{"me\r0\r0\r0\r1"});
    EXPECT_EQ(player().gold(), 0) << "paid before it was sent";
    EXPECT_EQ(stored().unsent,
              (CloudInfo::UnsentResult{
                  .score = 0, .won = false, .week = ScriptedServer::WEEK, .before = CloudInfo::WeekCounts{2, 3, 1}}))
        << "kept for the next start, with the week it began from";
    EXPECT_EQ(stored().getNPCScore(0), 5);
    EXPECT_EQ(stored().getNPCWin(0), 1);

    press("popup.buttonClose", 1s);
    EXPECT_EQ(textOf("verdict.goldField"), "- 280");
    EXPECT_EQ(player().gold(), 0);
    press("verdict.buttonClose", 1s);
    EXPECT_EQ(textOf("row0.nameField"), CloudBattleConstant::NPC_RIVAL_NAME);
    EXPECT_TRUE(isShown("row0.buttonLock"));
}

/// A result whose upload failed goes again as the hub is next entered, but only while the server's figures are
/// those that its battle began from; and no battle begins while it cannot be settled. One that the server refuses
/// as it goes again is dropped, so that it does not bar every battle until the week ends.
TEST_F(Battle, TheHubSendsAResultThatFailedOnlyWhileTheServerLacksIt) {
    struct Case {
        const char* what;
        int score, wins, losses;             // The figures that the server gives as she comes back.
        Result<std::string> hubUploadHears;  // What the hub's upload gets for an answer.
        bool sent;
        bool kept;
        const char* scoreShown;
        const char* lossesShown;
    };
    const Case cases[] = {
        {"the server lacks it", 2, 3, 1, std::string("success"), true, false, "0", "2"},
        {"its answer was lost on the way", 0, 3, 2, std::string("success"), false, false, "0", "2"},
        {"the hub cannot send it either", 2, 3, 1, Failure{}, true, true, "2", "1"},
        {"the server refuses it", 2, 3, 1, std::string("error"), true, false, "2", "1"},
    };
    for (const auto& [what, score, wins, losses, hubUploadHears, sent, kept, scoreShown, lossesShown] : cases) {
        SCOPED_TRACE(what);
        stored().resetMyInfo(stored().inning);
        _server.heard.clear();
        _server.setRecord(2, 3, 1);
        _server.reply(SAVE_GAME_RESULT, Failure{});
        enterHub();
        challenge("row2");
        waitFor("popup.buttonClose");
        press("popup.buttonClose", 1s);

        _server.setRecord(score, wins, losses);
        _server.reply(SAVE_GAME_RESULT, hubUploadHears);
        stored().resetMyInfo(stored().inning);  // So that the rival may be challenged again.
        press("verdict.buttonClose", 1s);
        EXPECT_EQ(_server.heard[SAVE_GAME_RESULT], Heard(sent ? 2 : 1, "me\r0\r0\r0\r1"));
        EXPECT_EQ(stored().unsent.has_value(), kept);
        EXPECT_EQ(textOf("infoMC.loseField"), lossesShown);
        EXPECT_EQ(textOf("infoMC.scoreField"), scoreShown);
        press(rivalRow() + ".buttonLive");
        EXPECT_EQ(isShown("challenge"), !kept) << "a new battle would take its place";
        if (!kept) continue;
        press("popup.buttonClose", 1s);
        _server.reply(SAVE_GAME_RESULT, std::string("success"));
        enterHub();
        EXPECT_FALSE(stored().unsent);
        EXPECT_EQ(textOf("infoMC.loseField"), "2");
    }
}

/// A result carries the server's week as the hub read it with her figures, whatever week the game stored last, so
/// that a start after a death can tell whether it still counts. Where the hub could not read the week, no battle
/// begins, as while a result is unsent.
TEST_F(Battle, ABattleBeginsOnlyInAWeekThatTheHubHasRead) {
    stored().inning = ScriptedServer::WEEK - 1;
    _server.reply(GET_INNING, Failure{});
    enterHub();
    EXPECT_EQ(textOf("infoMC.winField"), "3") << "the rest of the hub reads as ever";
    press(rivalRow() + ".buttonLive");
    EXPECT_FALSE(isShown("challenge"));
    EXPECT_TRUE(shows("Network Error. Try Again."));

    _server.setWeek(ScriptedServer::WEEK);
    _server.reply(SAVE_GAME_RESULT, Failure{});
    press("popup.buttonClose", 1s);
    challenge(rivalRow());
    waitFor("popup.buttonClose");
    ASSERT_TRUE(stored().unsent);
    EXPECT_EQ(stored().unsent->week, ScriptedServer::WEEK);
}

TEST_F(Battle, WithoutTheHubItReadsTheRecordBeforeItStarts) {
    for (const char* unread : {LOAD_GAME_INFO, GET_INNING}) {
        SCOPED_TRACE(unread);
        _server.setRecord(0);
        _server.setWeek(ScriptedServer::WEEK);
        _server.reply(unread, Failure{});
        open(Constant::CLOUD_BATTLE);
        EXPECT_FALSE(isShown("buttonNext"));
        press("popup.buttonClose");
        EXPECT_EQ(page(), Constant::CLOUD_INDEX);
    }

    _server.setWeek(ScriptedServer::WEEK);
    _server.setRecord(40);
    dressUp();
    open(Constant::CLOUD_BATTLE);
    moves::walkFlawlessly(*this);
    waitUntil([] { return shows(CloudBattleConstant::GUEST); });
    waitFor("verdict.buttonClose");
    EXPECT_EQ(_server.heard[SAVE_GAME_RESULT], Heard{"me\r0\r45\r1\r0"});
}

/// The player's record and the online one, as the next start reads them.
struct Saved {
    std::string player;
    std::string online;
    auto operator<=>(const Saved&) const = default;
    friend void PrintTo(const Saved& saved, std::ostream* out) { *out << saved.player << "\n" << saved.online; }
};

Saved savedIn(const std::string& folder) {
    LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)), gameSaves());
    const auto read = [&saves](const char* name) {
        return saves.read(name, {[](std::string_view) { return true; }}).value_or("(missing)");
    };
    return {read(UserInfoManager::FILE_NAME), read(CloudInfo::FILE_NAME)};
}

/// The battles that the built-in server of a data folder has counted, in any week.
int battlesIn(const std::string& folder) {
    server::Database database(folder + '/' + server::BuiltInServer::FILE_NAME, server::Durability::CRASH);
    return static_cast<int>(database.number("SELECT ifnull(sum(wins + losses), 0) FROM battles"));
}

/// Against the computer rival on the built-in server, which counts what it is sent.
class BuiltInServer : public Duel<GameTest> {
protected:
    int askWeek() {
        std::optional<int> week;
        const Owner waiter;
        CloudClient::getInstance().getInning(waiter, [&](const Result<int>& answer) { week = answer ? *answer : -1; });
        waitUntil([&] { return week.has_value(); }, 5s, "the week");
        return *week;
    }

    /// Starts the game on what a death left there, and lets it send what it has to.
    void startOn(const std::string& folder) {
        kill();
        _settings.root.dataFolder = folder;
        launch();
        waitUntil([] { return !stored().unsent.has_value(); }, 5s, "the result to be sent");
    }

    /// Loses to the computer rival, who stands first when she has beaten the player or tied with her.
    void loseToTheRival() {
        challenge("row0");
        waitFor("verdict.buttonClose");
        EXPECT_EQ(textOf("verdict.goldField"), "- 280");
        press("verdict.buttonClose", 1s);
    }
};

TEST_F(BuiltInServer, TwoLossesFromZeroInARowCountAndCostTwice) {
    start();
    player().setGold(1'000);
    stored().inning = askWeek();
    enterHub();
    loseToTheRival();
    EXPECT_EQ(textOf("infoMC.loseField"), "1");
    player().setDay(8);
    enterHub();
    loseToTheRival();
    EXPECT_EQ(player().gold(), 1'000 - 2 * 280);
    EXPECT_EQ(textOf("infoMC.scoreField"), "0");
    EXPECT_EQ(textOf("infoMC.loseField"), "2");
    EXPECT_EQ(askWeekRecord().lose, 2);
}

/// Where the answer to a battle's upload is lost on its way back, the server has the result; neither the hub nor the
/// next start sends it again.
TEST_F(BuiltInServer, AResultWhoseAnswerWasLostIsNotSentAgain) {
    start();
    stored().inning = askWeek();
    // A second server on the game's database, which takes the upload and loses its answer.
    server::Server relay{{.database = _folder.path(server::BuiltInServer::FILE_NAME),
                          .clock = [this] { return CALENDAR_START + _calendar; }}};
    bool loseTheAnswer = false;
    const auto mountRelay = [&] {
        Http::getInstance().mount(server::BuiltInServer::ORIGIN,
                                  [&](const std::string& path, const std::string& body) -> Result<std::string> {
                                      auto response = relay.answer(path, body);
                                      if (path.ends_with(SAVE_GAME_RESULT) && std::exchange(loseTheAnswer, false)) {
                                          return Failure{};
                                      }
                                      return std::move(response.body);
                                  });
    };
    for (int battles = 1; const std::string whoSendsAgain : {"the hub", "the next start"}) {
        SCOPED_TRACE(whoSendsAgain);
        player().setDay(1 + 7 * battles);
        mountRelay();
        loseTheAnswer = true;
        enterHub();
        challenge(rivalRow());
        waitFor("popup.buttonClose");
        EXPECT_TRUE(shows("Send Data Error : "));
        EXPECT_TRUE(stored().unsent);
        if (whoSendsAgain == "the hub") {
            press("popup.buttonClose", 1s);
            press("verdict.buttonClose", 1s);
            EXPECT_FALSE(stored().unsent);
            EXPECT_EQ(textOf("infoMC.loseField"), std::to_string(battles));
        } else {
            startOn(_folder.path());
            declineStartAdvert();
        }
        EXPECT_EQ(askWeekRecord().lose, battles++);
    }
}

/// What the game holds of the server's week as she goes straight into the hub: the server's week, none (its request
/// failed at every way in), or last week's (the server's week has moved on since).
enum class StoredWeek { SERVERS, NONE, LAST };

/// Lost or won, with the week stored as a case of `StoredWeek`.
class BattleDeaths : public BuiltInServer, public testing::WithParamInterface<std::tuple<bool, StoredWeek>> {
protected:
    static bool playerWins() { return std::get<0>(GetParam()); }

    /// Stores the week as the case has it.
    void storeWeek() {
        const int week = askWeek();
        switch (std::get<1>(GetParam())) {
            case StoredWeek::SERVERS: stored().inning = week; break;
            case StoredWeek::NONE: stored().inning = 0; break;
            case StoredWeek::LAST:
                stored().inning = week;
                _calendar += std::chrono::days(7);
                ASSERT_EQ(askWeek(), week + 1);
                break;
        }
    }

    /// A copy of the folder as a death now would leave it: the server's database without its index of the log,
    /// which the log rebuilds.
    static void copy(const std::string& from, const std::string& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (entry.is_regular_file() && !entry.path().string().ends_with("-shm")) {
                std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
};
std::string nameOf(const testing::TestParamInfo<BattleDeaths::ParamType>& each) {
    constexpr std::array WEEKS{"TheServersWeek", "NoWeek", "LastWeek"};
    return std::string(std::get<0>(each.param) ? "Won" : "Lost") + "With" +
           WEEKS.at(static_cast<std::size_t>(std::get<1>(each.param)));
}
INSTANTIATE_TEST_SUITE_P(Battle, BattleDeaths,
                         testing::Combine(testing::Bool(),
                                          testing::Values(StoredWeek::SERVERS, StoredWeek::NONE, StoredWeek::LAST)),
                         nameOf);

/// Once the server can have the result, the disk has what the battle paid or took and the result itself; a start
/// sends a result again while the server may not have it, and the server counts it once.
TEST_P(BattleDeaths, LeaveWhatTheServerHasOnTheDiskAndCountOnce) {
    const bool won = playerWins();
    start();
    if (won) dressUp();
    player().setGold(1'000);
    player().setStamina(20);
    storeWeek();
    enterHub();
    press("row0.buttonLive", 1s);
    press("buttonStart");

    std::set<Saved> held{{player().getFileData(), stored().getFileData()}};
    std::vector<std::unique_ptr<TempFolder>> deaths;
    // Whether any score had shown by each change, which tells her how the battle is going.
    std::vector<bool> scoresShown;
    LocalDataManager::getInstance().stepTaken = [&] {
        held.insert({player().getFileData(), stored().getFileData()});
        scoresShown.push_back(isShown("board") || isShown("verdict"));
        copy(_folder.path(), deaths.emplace_back(std::make_unique<TempFolder>())->path());
    };
    moves::walkFlawlessly(*this);
    waitFor("verdict.buttonClose");
    LocalDataManager::getInstance().stepTaken = nullptr;
    EXPECT_EQ(player().gold(), won ? 1'000 : 720);
    EXPECT_EQ(player().stamina(), won ? 30 : 20);
    const Saved told{player().getFileData(), stored().getFileData()};
    EXPECT_FALSE(stored().unsent);
    kill();
    ASSERT_GE(deaths.size(), 4U);
    EXPECT_EQ(savedIn(_folder.path()), told);

    std::set<std::pair<bool, bool>> seen;
    const TempFolder nextWeek;
    for (std::size_t death = 0; death < deaths.size(); ++death) {
        kill();
        const std::string& folder = deaths[death]->path();
        const Saved found = savedIn(folder);
        const bool paid = found.player == told.player;
        const bool serverHas = battlesIn(folder) == 1;
        seen.emplace(paid, serverHas);
        EXPECT_TRUE(held.contains(found)) << "after change " << death << ":\n" << testing::PrintToString(found);
        EXPECT_TRUE(paid || !serverHas) << "after change " << death << " the server knows more than the disk";
        EXPECT_TRUE(paid || !scoresShown[death]) << "after change " << death << " she knows more than the disk";
        if (paid && !serverHas && nextWeek.files().empty()) copy(folder, nextWeek.path());

        startOn(folder);
        const ResultGameData record = askWeekRecord();
        EXPECT_EQ(record.win + record.lose, paid ? 1 : 0) << "after change " << death;
        EXPECT_EQ(record.win, paid && won ? 1 : 0) << "after change " << death;
        EXPECT_EQ(player().gold(), paid && !won ? 720 : 1'000) << "after change " << death;
    }
    EXPECT_TRUE(seen.contains({false, false}) && seen.contains({true, false}) && seen.contains({true, true}));

    // A week later the result no longer counts, and is dropped unsent.
    kill();
    _calendar += std::chrono::days(7);
    ASSERT_FALSE(nextWeek.files().empty());
    startOn(nextWeek.path());
    const ResultGameData record = askWeekRecord();
    EXPECT_EQ(record.win + record.lose, 0);
    kill();
    EXPECT_EQ(battlesIn(nextWeek.path()), 0);
    EXPECT_EQ(savedIn(nextWeek.path()).online.find("battle_unsent"), std::string::npos);
}

/// The outcome is paid and saved before any score shows, so that a death while the scores tell it is no way out.
TEST_P(BattleDeaths, ADeathOnceAScoreShowsKeepsTheOutcomeAndTheServerCountsIt) {
    const bool won = playerWins();
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"the board's first scores", [] { return isShown("board") && !textOf("board.hairField").empty(); }},
        {"the comparison's last count", [] { return isShown("myField2") && !textOf("myField2").empty(); }},
    };
    start();
    player().setGold(1'000);
    player().setStamina(20);
    const int cash = player().bill();
    storeWeek();
    for (int battles = 1; const auto& [moment, shows] : moments) {
        SCOPED_TRACE(moment);
        if (won) dressUp();
        player().setDay(1 + 7 * battles);
        enterHub();
        declineStartAdvert();
        if (isShown("overtake")) press("buttonNotice");
        challenge(rivalRow());
        waitUntil(shows, 60s, moment);
        startOn(_folder.path());
        EXPECT_EQ(player().gold(), won ? 1'000 : 1'000 - battles * 280);
        EXPECT_EQ(player().stamina(), won ? 20 + battles * 10 : 20);
        EXPECT_EQ(player().bill(), won ? cash + battles : cash);
        const ResultGameData record = askWeekRecord();
        EXPECT_EQ(won ? record.win : record.lose, battles);
        EXPECT_EQ(record.win + record.lose, battles++);
    }
}

/// Two games that take turns, each with its own data folder, against the real server program.
class TwoGames : public Duel<GameTest> {
protected:
    void startServer() {
        _server.emplace("--listen 127.0.0.1:0 --db '" + _database + "'");
        _settings.gameServer = _server->url();
    }

    /// The program runs on the real clock, so a week passes by moving its founding back.
    void passAWeek() {
        ASSERT_EQ(_server->stop(SIGTERM), 0);
        server::Database(_database, server::Durability::CRASH).change("UPDATE server SET founded = founded - 604800");
        startServer();
    }

    void resume(const TempFolder& folder) {
        _settings.root.dataFolder = folder.path();
        restart();
        waitForPage(Constant::INTRO);
        declineStartAdvert();
        open(Constant::MISSION);
        press("button8");
    }

    void goToHub() {
        waitForPage(Constant::GUIDE_CLOUD_START);
        press("buttonOK");
        waitFor("buttonBanner");
        wait(1s);
    }

    TempFolder _minas;
    TempFolder _yukis;
    std::string _database = _folder.path("shared.db");
    std::optional<ServerProcess> _server;
};

TEST_F(TwoGames, BecomeFriendsBattleAndGetTheNextWeeksReport) {
    startServer();
    _settings.root.dataFolder = _yukis.path();
    start(Language::ENGLISH, "Yuki");
    driver().quit();
    _settings.root.dataFolder = _minas.path();
    start(Language::ENGLISH, "Mina");
    dressUp();

    resume(_minas);
    goToHub();
    press("buttonAdd");
    tap("inputField");
    driver().type("Yuki");
    press("buttonSearch");
    press("result.buttonOK");
    press("popup.buttonClose");

    resume(_yukis);
    goToHub();
    EXPECT_EQ(textOf("countField"), "1");
    press("buttonInvited");
    press("row0.buttonYes");
    press("popup.buttonClose");
    press("requests.buttonClose");
    EXPECT_EQ(textOf("row0.nameField"), "Mina");
    challenge("row0");
    waitFor("verdict.buttonClose");
    EXPECT_EQ(textOf("verdict.scoreField"), "- 3") << "she met Mina's outfit";
    press("verdict.buttonClose", 1s);
    EXPECT_EQ(textOf("infoMC.loseField"), "1");

    resume(_minas);
    goToHub();
    EXPECT_EQ(textOf("row0.nameField"), "Yuki");
    EXPECT_EQ(textOf("row0.loseField"), "1");
    player().setStamina(20);
    const int cash = player().bill();
    challenge("row0");
    press("verdict.buttonClose", 2s);
    EXPECT_EQ(player().stamina(), 30);
    EXPECT_EQ(player().bill(), cash + 1);
    EXPECT_EQ(textOf("youMC.textField"), "Yuki");
    press("buttonNotice");
    EXPECT_TRUE(isShown("row2.buttonLock"));

    resume(_yukis);
    goToHub();
    EXPECT_EQ(textOf("row0.nameField"), "Mina");
    EXPECT_EQ(textOf("row0.scoreField"), "5");

    passAWeek();
    resume(_minas);
    waitForPage(Constant::GUIDE_CLOUD_UPDATED);
    waitFor("buttonNext");
    EXPECT_EQ(textOf("rankField"), "1");
    EXPECT_EQ(textOf("scoreField"), "5");
    EXPECT_EQ(textOf("winField"), "Win 1 / Loss 0");
    press("buttonNext");
    goToHub();
    EXPECT_EQ(textOf("infoMC.scoreField"), "0");
    EXPECT_EQ(textOf("totalField"), "1");
}

/// Loses to the computer rival on the built-in server, and beats her a week of game days later.
GLIMMORA_TOUR_OF(Duel<Tour>, FriendBattle) {
    start();
    enterHub();
    challenge("row0");
    waitUntil([] { return isShown("board"); });
    wait(8s);
    stop("cloud_costume");
    waitUntil([] { return isShown("opponent"); });
    wait(1s);
    stop("cloud_opponent");
    wait(4s);
    stop("cloud_comparison");
    waitFor("verdict.buttonClose");
    wait(1s);
    stop("cloud_lose");

    player().setDay(8);
    dressUp();
    press("verdict.buttonClose");
    challenge("row0");
    waitFor("verdict.buttonClose");
    wait(1s);
    stop("cloud_win");
    press("verdict.buttonClose", 1s);
    EXPECT_EQ(textOf("infoMC.scoreField"), "5");
    EXPECT_EQ(stored().getNPCScore(0), 2);
}

}  // namespace
}  // namespace glimmora::cloud
