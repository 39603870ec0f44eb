#include <filesystem>
#include <optional>

#include "DriverProcess.h"
#include "harness/GameTest.h"
#include "model/RijndaelData.h"
#include "net/ADClient.h"
#include "net/CloudInfo.h"
#include "server/BuiltInServer.h"
#include "server/Database.h"
#include "shell/SaveNames.h"
#include "support/ServerProcess.h"

namespace glimmora::monkey {
namespace {

namespace fs = std::filesystem;

constexpr int BILLS = 10;
/// What the first offer of the game's own adverts pays.
constexpr int REWARD = 2;

/// The real driver claims the first offer, killed after each change of its saves in turn, on the built-in server
/// or on a standalone one on loopback; then the game starts on what is left.
class KilledClaim : public GameTest, public testing::WithParamInterface<bool> {
protected:
    static bool standalone() { return GetParam(); }

    void SetUp() override {
        // The driver keeps the real time, and so must the game that starts after it, or its server's day is another.
        _calendar = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) - CALENDAR_START;
        start();
        player().setPhoneID("mina-phone");
        player().setBill(BILLS);
        ASSERT_TRUE(player().save({{CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData()}}));
        kill();
        _scripts.write("script", "open biz\nwait 1500\ntap row0\nwait 500\ntap popup.buttonOK\nwait 2000\nquit\n");
    }

    /// A server of its own for each round, since each round claims as the same player on the same day.
    void serveRound(int round) {
        _server.reset();
        if (!standalone()) {
            _scripts.write("config.toml", "");
            return;
        }
        _database = _scripts.path("round" + std::to_string(round) + ".db");
        _server.emplace("--listen 127.0.0.1:0 --claims-per-hour 0 --db " + _database);
        _settings.advertServer = _server->url();
        _scripts.write("config.toml", "advert-server = \"" + _settings.advertServer + "\"\n");
    }

    /// The claims that the server has granted.
    std::int64_t granted(const std::string& folder) const {
        const std::string file = standalone() ? _database : folder + '/' + server::BuiltInServer::FILE_NAME;
        if (!fs::exists(file)) return 0;
        server::Database database(file, server::Durability::CRASH);
        return database.number("SELECT COUNT(*) FROM claims");
    }

    static int savedBills(const std::string& folder) {
        const LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)),
                                     gameSaves());
        UserInfoManager saved;
        saved.load();
        return saved.bill();
    }

    TempFolder _scripts;
    std::optional<ServerProcess> _server;
    std::string _database;
};

TEST_P(KilledClaim, IsPaidExactlyOnceWhereverTheGameDies) {
    const TempFolder original;
    fs::copy(_folder.path(), original.path(), fs::copy_options::recursive);
    // Deaths after the server had granted the claim and before the disk had its reward.
    int unpaidGrants = 0;
    for (int changes = 1;; ++changes) {
        ASSERT_LT(changes, 50) << "it never ends by itself";
        serveRound(changes);
        const TempFolder folder;
        fs::copy(original.path(), folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const bool died = runDyingAfter(changes, folder.path(), _scripts.path("script"), _scripts.path("config.toml"));
        const int bills = savedBills(folder.path());
        const auto grants = granted(folder.path());
        ASSERT_TRUE(bills == BILLS || bills == BILLS + REWARD) << "after change " << changes << ": " << bills;
        ASSERT_LE(grants, 1) << "after change " << changes;
        unpaidGrants += grants == 1 && bills == BILLS;

        // The next start settles what the last one left.
        _settings.root.dataFolder = folder.path();
        launch();
        waitUntil([&] { return !fs::exists(folder.path(ADClient::CLAIM_FILE)); }, 10s, "the claim to settle");
        wait(1s);
        EXPECT_EQ(player().bill(), BILLS + REWARD * granted(folder.path())) << "after change " << changes;
        if (grants == 1) {
            EXPECT_EQ(player().bill(), BILLS + REWARD) << "after change " << changes << " the grant is lost";
        }
        // Asking again after another start gains nothing.
        restart();
        if (player().bill() == BILLS + REWARD) {
            std::optional<Result<ADClient::Claim>> again;
            const Owner asker;
            ADClient::getInstance().sendADData(asker, {.code = "maison-rose", .itemName = "bill", .itemCount = REWARD},
                                               [&](const auto& outcome) { again = outcome; });
            waitUntil([&] { return again.has_value(); }, 10s, "the server to answer");
            EXPECT_TRUE(*again && **again == ADClient::Claim::OVERUSED) << "after change " << changes;
            EXPECT_EQ(player().bill(), BILLS + REWARD) << "after change " << changes;
        }
        kill();
        if (!died) {
            EXPECT_EQ(bills, BILLS + REWARD) << "the claim was not paid";
            break;
        }
    }
    EXPECT_GE(unpaidGrants, 1) << "no death fell between the server's grant and the reward's save";
    RecordProperty("unpaidGrants", unpaidGrants);
}

INSTANTIATE_TEST_SUITE_P(On, KilledClaim, testing::Bool(),
                         [](const auto& each) { return each.param ? "StandaloneServer" : "BuiltInServer"; });

}  // namespace
}  // namespace glimmora::monkey
