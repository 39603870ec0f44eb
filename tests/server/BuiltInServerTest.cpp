/*
 * Tests the server that runs inside the game, started on a data folder and reached through the
 * game's own clients. startGame replaces the running Online, and a second call on the same folder
 * acts as a restart. The tests cover what survives that, the paying of an offer, a damaged
 * database, file permissions and a folder that cannot be used.
 */
#include <sys/stat.h>

#include <filesystem>

#include "Players.h"
#include "engine/Package.h"
#include "model/UserInfoManager.h"
#include "server/Online.h"

namespace glimmora::server {
namespace {

struct BuiltIn : Players {
    Package package;
    std::optional<Online> online;

    // emplace destroys the old Online before it makes the new one, so two never hold the same
    // database at once.
    void startGame(const std::string& dataFolder) { online.emplace(Online::Settings{dataFolder, KEY}); }
};

TEST_F(BuiltIn, RemembersItsMembersFromOneStartToTheNext) {
    // Neither part of this path exists yet, so starting has to create both.
    startGame(folder.path("new/folder"));
    const auto mina = join("Mina");
    ask<Done>(mina, &CloudClient::saveFollow, 12);
    startGame(folder.path("new/folder"));
    EXPECT_EQ(ask<Ranking>(mina, &CloudClient::rankFollow)->score, 12);
}

TEST_F(BuiltIn, PaysADefaultOfferOnce) {
    UserInfoManager player;
    player.setPhoneID("me");
    startGame(folder.path());
    auto& adverts = ADClient::getInstance();
    const auto offer = await<std::vector<ADItem>>([&](auto done) {
                           adverts.getADList(screen, ADConstant::POS_LIST, ADConstant::KOREAN, done);
                       })->at(0);

    // Bills and gold are added up so that the check holds whichever of them the offer pays. The
    // second round expects the same sum, as nothing more may be paid.
    const int before = player.bill() + player.gold();
    for (const auto expected : {ADClient::Claim::PAID, ADClient::Claim::OVERUSED}) {
        EXPECT_EQ(*await<ADClient::Claim>([&](auto done) { adverts.sendADData(screen, offer, done); }), expected);
        EXPECT_EQ(player.bill() + player.gold(), before + offer.itemCount);
    }
}

TEST_F(BuiltIn, SetsADamagedDatabaseAsideAndStartsAfresh) {
    const std::string rubbish(500, 'x');
    folder.write("server.db", rubbish);
    startGame(folder.path());
    EXPECT_NE(join("Mina"), "");
    EXPECT_EQ(folder.read("server.db.damaged1"), rubbish);
}

TEST_F(BuiltIn, ItsDatabaseAndJournalsAreThePlayersAlone) {
    const auto modeOf = [&](const std::string& name) {
        struct stat status {};
        // A missing file gives 0, which fails the comparison with 0600 instead of passing
        // unnoticed.
        return ::stat(folder.path(name).c_str(), &status) == 0 ? status.st_mode & 0777 : 0U;
    };
    // This mask would leave ordinary new files readable by everyone, so 0600 must come from the
    // server. It belongs to the whole process and is put back at the end.
    const mode_t before = umask(022);
    startGame(folder.path());
    // Joining writes to the database, so the journals exist when their modes are read.
    EXPECT_NE(join("Mina"), "");
    for (const char* name : {"server.db", "server.db-wal", "server.db-shm"}) EXPECT_EQ(modeOf(name), 0600U) << name;

    // As an earlier version left it.
    online.reset();
    std::filesystem::permissions(folder.path("server.db"), std::filesystem::perms(0644));
    startGame(folder.path());
    EXPECT_NE(join("Yuki"), "");
    EXPECT_EQ(modeOf("server.db"), 0600U);
    umask(before);
}

TEST_F(BuiltIn, AnUnusableDataFolderIsANetworkError) {
    // A plain file stands where the folder should be. Starting still returns, and the trouble
    // shows in the first request.
    folder.write("file", "");
    startGame(folder.path("file"));
    EXPECT_EQ(ask<int>("", &CloudClient::getInning).failure().kind, Failure::TRANSPORT);
}

}  // namespace
}  // namespace glimmora::server
