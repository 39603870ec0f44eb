#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <sstream>

#include "harness/GameTest.h"
#include "platform/WindowHost.h"

namespace glimmora {
namespace {

using Json = nlohmann::json;

class DriverTest : public GameTest {
protected:
    Json run(const std::string& command) { return Json::parse(driver().execute(command)); }
};

TEST_F(DriverTest, AnswersEveryLineAndSurvivesBadOnes) {
    launch();
    EXPECT_EQ(driver().execute("wait 500"), R"({"ok":true,"page":"opening"})");
    for (const char* bad :
         {"", "dance", "wait", "wait -1", "wait nan", "tap 1 x", "tap nothing", "down 1", "key f1", "type hello",
          "open", "open nowhere", "open mission id", "shot /no/such/folder.png", "\xff"}) {
        const Json answer = run(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_EQ(answer["page"], "opening") << bad;
        EXPECT_TRUE(answer.contains("error")) << bad;
    }
    EXPECT_EQ(run("open vacation id=2")["page"], "vacation");
    EXPECT_EQ(run("quit")["ok"], true);
    EXPECT_TRUE(_folder.read("userinfo"));
}

TEST_F(DriverTest, ItsHelpNamesOnlyCommandsThatItTakes) {
    launch();
    // A line of the list begins with two spaces and a command, perhaps more after commas, then what they do.
    std::vector<std::string> named;
    std::istringstream help{std::string(Driver::COMMANDS)};
    const std::regex command(R"((?:^  |, )([a-z]+))");
    for (std::string line; std::getline(help, line);) {
        if (!std::regex_search(line, std::regex("^  [a-z]"))) continue;
        line.resize(std::min(line.size(), line.find("  ", 2)));
        for (std::sregex_iterator found(line.begin(), line.end(), command), end; found != end; ++found) {
            named.push_back((*found)[1]);
        }
    }
    // Quitting last, since nothing is carried out after it.
    std::ranges::stable_partition(named, [](const std::string& name) { return name != "quit"; });
    EXPECT_GE(named.size(), 13U);
    for (const std::string& name : named) {
        const Json answer = run(name);
        EXPECT_EQ(answer.value("error", "").find("unknown command"), std::string::npos) << name;
    }
}

TEST_F(DriverTest, LookGivesPointsThatHitAndLeavesOutWhatAShieldCovers) {
    start();
    open("mission");
    const auto find = [this](const std::string& path) {
        const Json seen = run("look");
        for (const Json& target : seen["targets"]) {
            if (target["path"] == path) return target;
        }
        return Json();
    };
    const Json pause = find("topUI.buttonPause");
    run("tap " + pause["x"].dump() + ' ' + pause["y"].dump());
    EXPECT_FALSE(find("pausePanel.buttonResume").is_null());
    EXPECT_TRUE(find("topUI.buttonPause").is_null());
    EXPECT_EQ(run("tap buttonPause")["ok"], false);
    EXPECT_EQ(run("look")["music"], "butler");
}

TEST_F(DriverTest, LookWritesEveryLineBreakAsOneNewline) {
    start();
    open("tutorial", {}, 2s);
    const Json seen = run("look");
    std::string caption;
    for (const Json& text : seen["texts"]) {
        const std::string words = text["text"];
        EXPECT_EQ(words.find('\r'), std::string::npos) << words;
        if (text["path"] == "tutorial.textField") caption = words;
    }
    EXPECT_EQ(caption, "One day, I was given 100 days\nto start my life all over again.");
}

TEST_F(DriverTest, TheSameSeedAndInputGiveTheSamePicture) {
    const auto play = [this](std::uint64_t seed) {
        const TempFolder folder;
        _settings.root.dataFolder = folder.path();
        _settings.seed = seed;
        launch();
        for (const char* command : {"open vacation id=1", "wait 8000"}) run(command);
        run("shot " + folder.path("shot.png"));
        kill();
        return folder.read("shot.png").value();
    };
    const std::string first = play(1);
    EXPECT_TRUE(first == play(1));
    EXPECT_FALSE(first == play(2));
}

TEST(Settings, OptionsOverrideTheFileAndABadOneIsNamedWithoutItsValue) {
    const TempFolder folder;
    folder.write("config.toml", "market = 3\ngame-server = \"https://example.org\"\n");
    const auto read = [config = folder.path("config.toml")](const char* option, const char* value) {
        const char* words[] = {"glimmora", "--config", config.c_str(), option, value};
        return *Settings::read(Settings::Program::GAME, 5, words);
    };
    EXPECT_EQ(read("--market", "2").root.market, 2);
    EXPECT_EQ(read("--market", "2").gameServer, "https://example.org");

    for (const char* option : {"--local-key", "--server-key", "--game-server", "--app-id"}) {
        try {
            read(option, "secret/");
            ADD_FAILURE() << option;
        } catch (const std::exception& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(option));
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
        }
    }
}

TEST(Settings, AKeyOfNoSettingOrAByteOrderMarkLeavesTheGameToStartButTextThatIsNotTomlStopsIt) {
    const TempFolder folder;
    const std::string config = folder.path("config.toml");
    const auto read = [&](const std::string& text) {
        folder.write("config.toml", text);
        const char* words[] = {"glimmora", "--config", config.c_str()};
        return *Settings::read(Settings::Program::GAME, 3, words);
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(read("\xEF\xBB\xBFmarket = 3\nmarkte = 2\n").root.market, 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(config + ": \"markte\""), std::string::npos) << said;

    const std::pair<const char*, const char*> stops[] = {
        {"market = 3\nfullscreen\n", ", line 2: not TOML"},
        {"market = 9\n", "--market"},
    };
    for (const auto& [text, complaint] : stops) {
        try {
            read(text);
            ADD_FAILURE() << text;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
    }
}

TEST(WindowHost, FitsTheStageInsideAnyWindow) {
    EXPECT_EQ(WindowHost::fitStage(1280, 720), (Rect{100, 0, 1080, 720}));
    EXPECT_EQ(WindowHost::fitStage(1024, 768), (Rect{0, 43, 1024, 683}));
}

}  // namespace
}  // namespace glimmora
