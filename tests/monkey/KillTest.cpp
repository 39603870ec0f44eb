#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "DriverProcess.h"
#include "Junk.h"
#include "harness/GameTest.h"
#include "model/RijndaelData.h"
#include "model/UserInfo.h"
#include "net/AskedName.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "shell/SaveNames.h"
#include "support/ServerProcess.h"
#include "util/Record.h"

namespace glimmora::monkey {
namespace {

class KillTest : public GameTest {
protected:
    /// Runs the real driver on a script that saves without end, and kills it `delay` into the saving.
    void killWhileSaving(std::chrono::microseconds delay) {
        const int changes = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(changes, _folder.path().c_str(), IN_MOVED_TO);
        const pid_t driver = spawnDriver();

        constexpr int PATIENCE_MS = 60'000;
        pollfd firstSave{changes, POLLIN};
        EXPECT_EQ(poll(&firstSave, 1, PATIENCE_MS), 1);
        std::this_thread::sleep_for(delay);
        ::kill(driver, SIGKILL);

        int status = 0;
        waitpid(driver, &status, 0);
        close(changes);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it had ended by itself";
    }

    /// The driver on the script, on the test's data folder or another.
    pid_t spawnDriver(const std::string& folder = "") const {
        return monkey::spawnDriver(folder.empty() ? _folder.path() : folder, _scripts.path("script"),
                                   _scripts.path("config.toml"));
    }

    /// Runs the driver on `folder` until it ends by itself or dies after that many changes; tells whether it died.
    bool dieAfter(int changes, const std::string& folder) const {
        return runDyingAfter(changes, folder, _scripts.path("script"), _scripts.path("config.toml"));
    }

    TempFolder _scripts;
};

TEST_F(KillTest, NoMomentOfDeathSpoilsASaveOrTheBuiltInServer) {
    constexpr int KILLS = 25;
    constexpr int ITEM = 302;
    start();
    player().setGold(12'345);
    avatar().addOwnedItem(ITEM);
    const std::string code = CloudInfo::getInstance().userCode;
    const std::string wardrobe = avatar().getFileData();
    driver().quit();

    // Losing the focus writes the three saves; the followers page writes to the server's database.
    std::string script;
    for (int round = 0; round < 5000; ++round) script += "deactivate\nactivate\ndeactivate\nopen follow\nwait 100\n";
    _scripts.write("script", script);
    _scripts.write("config.toml", "");

    Dice dice(1);
    for (int round = 0; round < KILLS; ++round) {
        kill();
        killWhileSaving(std::chrono::microseconds(dice.below(dice.oneIn(2) ? 3000 : 60'000)));
        launch();
        ASSERT_EQ(player().name(), "Tester");
        ASSERT_EQ(player().gold(), 12'345);
        ASSERT_EQ(avatar().getFileData(), wardrobe);
        ASSERT_EQ(CloudInfo::getInstance().userCode, code);
        for (const auto& file : _folder.files()) ASSERT_FALSE(file.ends_with(".tmp")) << file << " outlived its write";

        const Owner waiter;
        bool known = false;
        CloudClient::getInstance().loadGameInfo(waiter, [&](const auto& member) { known = static_cast<bool>(member); });
        waitUntil([&] { return known; }, 1s, "the server to know the player");
    }
}

/// The three saves as the next start reads them.
std::vector<std::string> savesIn(const std::string& folder) {
    LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)), gameSaves());
    std::vector<std::string> texts;
    for (const char* name : {UserInfoManager::FILE_NAME, AvatarManager::FILE_NAME, CloudInfo::FILE_NAME}) {
        texts.push_back(saves.read(name, {[](std::string_view) { return true; }}).value_or("(missing)"));
    }
    return texts;
}

TEST_F(KillTest, ADeathBetweenTheWritesOfAStepLeavesAllOfItOrNone) {
    start();
    // Each save as the game reads it but never writes it, so that a rewritten one shows.
    const std::vector<std::string> before{player().getFileData() + "old=1&", avatar().getFileData() + "old=1&",
                                          CloudInfo::getInstance().getFileData() + "old=1&"};
    const std::vector<std::string> after{player().getFileData(), avatar().getFileData(),
                                         CloudInfo::getInstance().getFileData()};
    kill();
    const TempFolder original;
    {
        LocalDataManager saves(original.path(), RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)),
                               gameSaves());
        const SaveChange all[] = {{UserInfoManager::FILE_NAME, before[0]},
                                  {AvatarManager::FILE_NAME, before[1]},
                                  {CloudInfo::FILE_NAME, before[2]}};
        ASSERT_TRUE(saves.change(all));
    }
    // Losing the focus writes the three in one step.
    _scripts.write("script", "deactivate\nquit\n");
    _scripts.write("config.toml", "");

    std::set<std::vector<std::string>> found;
    for (int changes = 1;; ++changes) {
        ASSERT_LT(changes, 50) << "it never ends by itself";
        const TempFolder folder;
        std::filesystem::copy(
            original.path(), folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const bool died = dieAfter(changes, folder.path());
        const auto saves = savesIn(folder.path());
        ASSERT_TRUE(saves == before || saves == after) << "after change " << changes << ":\n"
                                                       << saves[0] << "\n"
                                                       << saves[1] << "\n"
                                                       << saves[2];
        found.insert(saves);
        if (!died) {
            EXPECT_EQ(saves, after);
            break;
        }
    }
    EXPECT_EQ(found.size(), 2U);
}

TEST_F(KillTest, ARecordOfAnOlderWriterIsKeptWhereverTheProgramDies) {
    start();
    player().setGold(12'345);
    std::string text = player().getFileData();
    text.erase(text.find("tarot_retry="));
    // Spaces after the name, which reading trims, leave no sign of the record's end.
    text.insert(text.find("&day="), (12 - text.size() % 12) % 12, ' ');
    kill();
    const std::string earlier = RijndaelData::encode(RijndaelData::DEFAULT_LOCAL_KEY, text);
    _folder.write(UserInfoManager::FILE_NAME, earlier);
    _scripts.write("script", "deactivate\nquit\n");
    _scripts.write("config.toml", "");

    int changes = 1;
    for (;; ++changes) {
        ASSERT_LT(changes, 50) << "it never ends by itself";
        const TempFolder folder;
        std::filesystem::copy(_folder.path(), folder.path(), std::filesystem::copy_options::recursive);
        const bool died = dieAfter(changes, folder.path());
        EXPECT_EQ(folder.read("userinfo.old"), earlier) << "after change " << changes;
        // The next start reads what the last left, and copies nothing again.
        int again = 0;
        waitpid(spawnDriver(folder.path()), &again, 0);
        EXPECT_EQ(folder.read("userinfo.old"), earlier) << "after change " << changes;
        EXPECT_FALSE(folder.read("userinfo.old2")) << "after change " << changes;
        const LocalDataManager saves(
            folder.path(), RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)), gameSaves());
        UserInfoManager reader;
        ASSERT_TRUE(reader.load()) << "after change " << changes;
        EXPECT_EQ(reader.gold(), 12'345) << "after change " << changes;
        EXPECT_EQ(reader.name(), "Tester") << "after change " << changes;
        if (!died) break;
    }
    // The copy, the step's staged saves, its list, their renames and the list's deletion.
    EXPECT_GT(changes, 5);
}

/// What a save folder holds of the week's reading.
struct Reading {
    bool drawnToday;
    int fortune;
    int bills;
    auto operator<=>(const Reading&) const = default;
    friend void PrintTo(const Reading& reading, std::ostream* out) {
        *out << (reading.drawnToday ? "{drawn today, fortune " : "{not drawn today, fortune ") << reading.fortune
             << ", bills " << reading.bills << "}";
    }
};

Reading readingIn(const std::string& folder) {
    UserInfo record;
    record.convert(savesIn(folder)[0]);
    const bool drawn = record.run.events.read(ConfigConstant::TAROT_ID) >= static_cast<int>(record.run.day);
    return {drawn, record.run.tarot, record.bill};
}

TEST_F(KillTest, ADeathAfterAnyChangeOfAReadingAndItsPaidSecondLeavesOneOfThem) {
    start();
    player().setBill(10);
    ASSERT_TRUE(player().save({{CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData()}}));
    kill();
    const TempFolder original;
    std::filesystem::copy(_folder.path(), original.path(), std::filesystem::copy_options::recursive);
    const Reading before = readingIn(original.path());
    ASSERT_FALSE(before.drawnToday);
    // With this seed the first reading is poor, and the second is taken up.
    _scripts.write(
        "script",
        "open tarot\nwait 1000\ntap ballMc\nwait 12000\ntap buttonOK\nwait 500\ntap ballMc\nwait 12000\nquit\n");
    _scripts.write("config.toml", "seed = 6\n");

    std::vector<Reading> found;
    for (int changes = 1;; ++changes) {
        ASSERT_LT(changes, 50) << "it never ends by itself";
        const TempFolder folder;
        std::filesystem::copy(
            original.path(), folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const bool died = dieAfter(changes, folder.path());
        found.push_back(readingIn(folder.path()));
        if (!died) break;
    }
    const Reading last = found.back();
    ASSERT_EQ(last.bills, before.bills - 3) << "the second reading was not taken";
    std::set<Reading> states;
    for (std::size_t death = 0; death < found.size(); ++death) {
        const Reading& each = found[death];
        const bool firstReading = each.drawnToday && each.bills == before.bills && each.fortune < 2;
        EXPECT_TRUE(each == before || firstReading || each == last)
            << "after change " << death + 1 << ": " << testing::PrintToString(each);
        states.insert(each);
    }
    EXPECT_EQ(states.size(), 3U) << "a death did not fall after each reading";
}

/// What a registration cut short left in a folder, as the next start reads it.
struct Registration {
    /// The name that the device last asked for.
    std::optional<std::string> asked;
    /// The online record's.
    std::string name;
    bool hasCode = false;
};

Registration registrationIn(const std::string& folder) {
    LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)), gameSaves());
    const SaveShape anyShape{[](std::string_view) { return true; }};
    Registration left;
    for (const auto& [key, value] : readRecord(saves.read(AskedName::FILE_NAME, anyShape).value_or(""))) {
        if (key == "username") left.asked = value;
    }
    for (const auto& [key, value] : readRecord(saves.read(CloudInfo::FILE_NAME, anyShape).value_or(""))) {
        if (key == "username") left.name = value;
        if (key == "usercode") left.hasCode = !value.empty();
    }
    return left;
}

/// With the built-in server, or with a standalone one on loopback.
class KilledRegistration : public KillTest, public testing::WithParamInterface<bool> {
protected:
    static bool standalone() { return GetParam(); }

    /// Waits for the server's answer to a request of the client.
    template <class T>
    T ask(const std::function<void(const Owner&, std::function<void(const Result<T>&)>)>& request) {
        const Owner asker;
        std::optional<Result<T>> answer;
        request(asker, [&](const Result<T>& result) { answer = result; });
        waitUntil([&] { return answer.has_value(); }, 5s, "the server to answer");
        EXPECT_TRUE(*answer) << "the server failed";
        return *answer ? **answer : T{};
    }
};

// Each death must leave a state that the game held, never earlier than what the server has: while the server holds
// a member under the name, the folder holds her saved game or the name it asked for. The next start, or the
// registration made again, then gives her the name for good and forgets that it was asked for.
TEST_P(KilledRegistration, AfterADeathAtAnyMomentTheNameIsHersAlone) {
    std::optional<ServerProcess> server;
    if (standalone()) {
        // Every round registers from the same address.
        server.emplace("--listen 127.0.0.1:0 --joins-per-hour 0 --db " + _scripts.path("shared.db"));
        _settings.gameServer = server->url();
        _scripts.write("config.toml", "game-server = \"" + _settings.gameServer + "\"\n");
    } else {
        _scripts.write("config.toml", "");
    }

    int deaths = 0;
    // Deaths after the server had made the member, before her game was saved.
    int orphans = 0;
    // Deaths after her game was saved, before the server had heard from her.
    int unclaimed = 0;
    for (int changes = 1;; ++changes) {
        ASSERT_LT(changes, 50) << "it never ends by itself";
        // A server shared by all the rounds needs a name for each.
        const std::string name = standalone() ? "Mina" + std::to_string(changes) : "Mina";
        _scripts.write("script", "open guide_newname\nwait 500\ntap inputField\ntype " + name +
                                     "\nkey enter\nwait 1000\ntap buttonNext\nwait 2000\nquit\n");
        const TempFolder folder;
        const bool died = dieAfter(changes, folder.path());
        deaths += died;
        const Registration left = registrationIn(folder.path());
        const bool saved = left.name == name && left.hasCode;
        unclaimed += saved && left.asked == name;

        _settings.root.dataFolder = folder.path();
        launch();
        const auto status = ask<NameStatus>(
            [&](const Owner& owner, auto done) { CloudClient::getInstance().searchName(owner, name, done); });
        EXPECT_TRUE(status == NameStatus::FREE || saved || left.asked == name)
            << "after change " << changes << " the server has her member, and her device no way to it";
        if (!saved) {
            ASSERT_TRUE(died) << "after change " << changes;
            EXPECT_NE(player().name(), name);
            orphans += status == NameStatus::TAKEN;
            open(Constant::GUIDE_NEWNAME);
            tap("inputField");
            driver().type(name);
            driver().key("enter");
            wait(1s);
            ASSERT_EQ(textOf("alertField"), texts().INTRO_GOOD_ID()) << "after change " << changes;
            press("buttonNext", 1s);
            ASSERT_EQ(page(), Constant::GUIDE_START) << "after change " << changes << ": " << textOf("alertField");
        }
        EXPECT_EQ(player().name(), name);
        EXPECT_EQ(CloudInfo::getInstance().userName, name);
        waitUntil([&] { return !folder.read(AskedName::FILE_NAME); }, 5s, "the name to be claimed");

        // She has been heard from: nobody else gets her name, however he asks, not even from her address.
        const auto join =
            ask<ResultJoin>([&](const Owner& owner, auto done) { CloudClient::getInstance().join(owner, name, done); });
        EXPECT_TRUE(join.taken) << "after change " << changes << " the name is still open to her address";
        const Owner waiter;
        std::optional<bool> known;
        CloudClient::getInstance().loadGameInfo(waiter, [&](const auto& member) { known = static_cast<bool>(member); });
        waitUntil([&] { return known.has_value(); }, 5s, "the server to answer");
        EXPECT_TRUE(*known) << "after change " << changes << " the server does not know her code";
        kill();
        if (!died) break;
    }
    EXPECT_GE(deaths, 4);
    EXPECT_GE(orphans, 2);
    EXPECT_GE(unclaimed, 1);
    RecordProperty("deaths", deaths);
    RecordProperty("orphans", orphans);
    RecordProperty("unclaimed", unclaimed);
}

INSTANTIATE_TEST_SUITE_P(On, KilledRegistration, testing::Bool(),
                         [](const auto& each) { return each.param ? "StandaloneServer" : "BuiltInServer"; });

}  // namespace
}  // namespace glimmora::monkey
