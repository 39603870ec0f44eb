#include <filesystem>

#include "DriverProcess.h"
#include "harness/GameTest.h"
#include "model/RijndaelData.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "server/BuiltInServer.h"
#include "server/Database.h"
#include "shell/SaveNames.h"

namespace glimmora::monkey {
namespace {

/// The real driver loses a friend battle to the computer rival on its built-in server, killed after each change
/// of its saves in turn; then the game, started on what is left, loses again from the same score.
class BattleKill : public GameTest {
protected:
    void SetUp() override {
        start();
        player().setGold(1'000);
        std::optional<int> week;
        const Owner waiter;
        CloudClient::getInstance().getInning(waiter, [&](const Result<int>& answer) { week = answer ? *answer : 0; });
        waitUntil([&] { return week.has_value(); }, 5s, "the week");
        CloudInfo::getInstance().inning = *week;
        driver().quit();
        kill();
        foundServerNow();
        // No input for the walk, so that the rival wins.
        _scripts.write("script",
                       "open cloud_index\nwait 2000\ntap row0.buttonLive\nwait 1000\ntap buttonStart\nwait 1000\ntap "
                       "buttonNext\nwait 120000\n");
        _scripts.write("config.toml", "");
    }

    /// Runs the driver on the folder until it ends or has made that many changes; tells whether it was killed.
    bool runDriver(const std::string& folder, int changes) const {
        return runDyingAfter(changes, folder, _scripts.path("script"), _scripts.path("config.toml"));
    }

    static int savedGold(const std::string& folder) {
        const LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)),
                                     gameSaves());
        UserInfoManager player;
        player.load();
        return player.gold();
    }

    static int counted(const std::string& folder) {
        server::Database database(folder + '/' + server::BuiltInServer::FILE_NAME, server::Durability::CRASH);
        return static_cast<int>(database.number("SELECT ifnull(sum(losses), 0) FROM battles"));
    }

    TempFolder _scripts;

    /// A second loss, from the same score of 0, a week of game days later.
    void loseAgain() {
        declineStartAdvert();
        player().setDay(player().day() + CloudBattleConstant::COOLDAY);
        open(Constant::CLOUD_INDEX, {}, 1s);
        press("row0.buttonLive", 1s);
        press("buttonStart");
        press("buttonNext");
        waitFor("verdict.buttonClose", 200s);
        press("verdict.buttonClose", 1s);
    }
};

TEST_F(BattleKill, NoMomentOfDeathLetsTheServerKnowMoreThanTheDiskOrCountTwice) {
    constexpr int PAID = 1'000 - 280;
    std::set<std::pair<int, int>> seen;
    for (int changes = 1;; ++changes) {
        ASSERT_LT(changes, 50) << "it never ends by itself";
        const TempFolder folder;
        std::filesystem::copy(
            _folder.path(), folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const bool killed = runDriver(folder.path(), changes);
        const int gold = savedGold(folder.path());
        const int losses = counted(folder.path());
        seen.emplace(gold, losses);
        ASSERT_TRUE(gold == 1'000 || gold == PAID) << "after change " << changes << ": " << gold;
        EXPECT_TRUE(gold == PAID || losses == 0) << "after change " << changes << " the server knows more";

        _settings.root.dataFolder = folder.path();
        launch();
        waitUntil([] { return !CloudInfo::getInstance().unsent.has_value(); }, 5s, "the result to be sent");
        EXPECT_EQ(askWeekRecord().lose, gold == PAID ? 1 : 0) << "after change " << changes;
        // The same result again is another battle, which counts and costs as the first did.
        loseAgain();
        EXPECT_EQ(askWeekRecord().lose, gold == PAID ? 2 : 1) << "after change " << changes;
        EXPECT_EQ(player().gold(), gold - 280) << "after change " << changes;
        kill();
        if (!killed) {
            EXPECT_EQ(gold, PAID);
            break;
        }
    }
    EXPECT_TRUE(seen.contains({1'000, 0}) && seen.contains({PAID, 0}) && seen.contains({PAID, 1}));
}

}  // namespace
}  // namespace glimmora::monkey
