#include <filesystem>
#include <map>
#include <set>

#include "DriverProcess.h"
#include "harness/GameTest.h"
#include "model/RijndaelData.h"
#include "model/TarotTable.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "server/BuiltInServer.h"
#include "server/Database.h"
#include "shell/SaveNames.h"

namespace glimmora::monkey {
namespace {

/// What the disk holds of the ordering game.
struct Saved {
    int gold = 0;
    int bills = 0;
    int retries = 0;
    auto operator<=>(const Saved&) const = default;
    friend void PrintTo(const Saved& saved, std::ostream* out) {
        *out << "{gold " << saved.gold << ", bills " << saved.bills << ", retries " << saved.retries << "}";
    }
};

/// The real driver plays two best rounds of the ordering game on its built-in server, with a retry between them,
/// and closes the result; it is killed after each change of its saves in turn.
class OrderKill : public GameTest {
protected:
    void SetUp() override {
        start();
        player().setTarot(TarotTable::WORST);
        player().setBill(200);
        _gold = player().gold();
        driver().quit();
        kill();
        foundServerNow();
        // At the worst fortune the first eight tiles are coins: rounds of 2 and 5 points.
        _scripts.write("script",
                       "open order\nwait 2000\ntap buttonStart\nwait 3000\ntap tile1\ntap tile2\nwait 34000\n"
                       "tap buttonAgain\nwait 2000\ntap buttonStart\nwait 3000\ntap tile1\ntap tile2\ntap tile3\n"
                       "tap tile4\ntap tile5\nwait 34000\ntap result.buttonClose\nwait 2000\n");
        _scripts.write("config.toml", "");
    }

    static Saved savedIn(const std::string& folder) {
        const LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)),
                                     gameSaves());
        UserInfoManager player;
        player.load();
        return {player.gold(), player.bill(), player.orderRetry()};
    }

    /// Her best of the week on the server of that folder; -1 for none.
    static int onServer(const std::string& folder) {
        server::Database database(folder + '/' + server::BuiltInServer::FILE_NAME, server::Durability::CRASH);
        return static_cast<int>(database.number("SELECT ifnull(max(score), -1) FROM scores WHERE board > 0"));
    }

    TempFolder _scripts;
    int _gold = 0;
};

TEST_F(OrderKill, NoMomentOfDeathTakesBackAChargeOrLosesAScoreThatWasPaid) {
    // Each state that the game holds on the way, with the best score that it has paid.
    const std::map<Saved, int> states{{{_gold, 200, 0}, -1},
                                      {{_gold + 2, 200, 0}, 2},
                                      {{_gold + 2, 197, 1}, 2},
                                      {{_gold + 7, 197, 1}, 5},
                                      {{_gold + 7, 197, 0}, 5}};
    std::set<Saved> seen;
    for (int changes = 1;; ++changes) {
        ASSERT_LT(changes, 80) << "it never ends by itself";
        SCOPED_TRACE("after change " + std::to_string(changes));
        const TempFolder folder;
        std::filesystem::copy(
            _folder.path(), folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const bool killed =
            runDyingAfter(changes, folder.path(), _scripts.path("script"), _scripts.path("config.toml"));
        const Saved found = savedIn(folder.path());
        ASSERT_TRUE(states.contains(found)) << testing::PrintToString(found);
        seen.insert(found);
        const int paid = states.at(found);
        EXPECT_LE(onServer(folder.path()), paid) << "the server knows more than the disk";

        _settings.root.dataFolder = folder.path();
        launch();
        waitUntil([] { return !CloudInfo::getInstance().orderUnsent; }, 5s, "the score to be sent");
        const Ranking ranking = askOrderRanking();
        EXPECT_EQ(ranking.rank > 0 ? ranking.score : -1, paid);
        kill();
        if (!killed) {
            EXPECT_EQ(found, (Saved{_gold + 7, 197, 0}));
            break;
        }
    }
    EXPECT_EQ(seen.size(), states.size()) << "a death in each state";
}

}  // namespace
}  // namespace glimmora::monkey
