/*
 * Sends text commands to a running game and checks the JSON replies, then checks how settings are
 * read from a file and from options, and how the stage is fitted into a window. The driver tests
 * first bring the game up with launch() or start(), then pass one line at a time through run(), so
 * the game's state carries over from line to line within a test. The settings tests need no game:
 * they write a config file into a temporary folder, hand Settings::read a made-up argument list,
 * and look at the result, the warning on stderr or the exception.
 */
#include <sys/stat.h>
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
    // Json::parse throws on text that is not JSON, so every call also checks that the reply is
    // well formed, whatever the command was.
    Json run(const std::string& command) { return Json::parse(driver().execute(command)); }
};

TEST_F(DriverTest, AnswersEveryLineAndSurvivesBadOnes) {
    launch();
    // Compared as raw text rather than as parsed JSON, which pins the order of the keys and rules
    // out extra ones.
    EXPECT_EQ(driver().execute("wait 500"), R"({"ok":true,"page":"opening"})");
    // Covers an empty line, an unknown word, missing or malformed arguments, names that do not
    // exist, a path that cannot be written, and a byte that is not valid UTF-8. That last one
    // matters because a reply quoting it raw would not parse as JSON.
    for (const char* bad :
         {"", "dance", "wait", "wait -1", "wait nan", "tap 1 x", "tap nothing", "down 1", "key f1", "type hello",
          "open", "open nowhere", "open mission id", "shot /no/such/folder.png", "\xff"}) {
        const Json answer = run(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        // A refused line must leave the game where it was, so the page is still the one that
        // launch() led to.
        EXPECT_EQ(answer["page"], "opening") << bad;
        EXPECT_TRUE(answer.contains("error")) << bad;
    }
    // A good command after all the bad ones shows that none of them left the driver stuck.
    EXPECT_EQ(run("open vacation id=2")["page"], "vacation");
    EXPECT_EQ(run("quit")["ok"], true);
    // Quitting has to leave a save behind, although no command asked for one.
    EXPECT_TRUE(_folder.read("userinfo"));
}

TEST_F(DriverTest, ItsHelpNamesOnlyCommandsThatItTakes) {
    launch();
    // A line of the list begins with two spaces and a command, perhaps more after commas, then what they do.
    std::vector<std::string> named;
    std::istringstream help{std::string(Driver::COMMANDS)};
    // Matches a name after the two-space indent or after a comma and a space, and captures only
    // its letters.
    const std::regex command(R"((?:^  |, )([a-z]+))");
    for (std::string line; std::getline(help, line);) {
        // Headings and lines indented more deeply do not have a letter right after two spaces, and
        // are skipped.
        if (!std::regex_search(line, std::regex("^  [a-z]"))) continue;
        // Cuts off the description, whose own commas would otherwise yield false names. The search
        // starts at 2 to pass over the indent: "  tap, down  presses" is cut at 11 and leaves tap
        // and down. Without a description find gives npos, and min keeps the whole line.
        line.resize(std::min(line.size(), line.find("  ", 2)));
        for (std::sregex_iterator found(line.begin(), line.end(), command), end; found != end; ++found) {
            named.push_back((*found)[1]);
        }
    }
    // Quitting last, since nothing is carried out after it.
    std::ranges::stable_partition(named, [](const std::string& name) { return name != "quit"; });
    // Without a lower bound, a change in the layout of the help could leave the list empty and the
    // loop below would pass without checking anything.
    EXPECT_GE(named.size(), 13U);
    for (const std::string& name : named) {
        // The names are sent bare, so a complaint about a missing argument is fine; only "unknown
        // command" counts against the help. A reply without an error reads as "".
        const Json answer = run(name);
        EXPECT_EQ(answer.value("error", "").find("unknown command"), std::string::npos) << name;
    }
}

TEST_F(DriverTest, LookGivesPointsThatHitAndLeavesOutWhatAShieldCovers) {
    start();
    open("mission");
    // Asks for a fresh look at each call, since the targets change with what is on screen. Gives a
    // null value when the path is not listed.
    const auto find = [this](const std::string& path) {
        const Json seen = run("look");
        for (const Json& target : seen["targets"]) {
            if (target["path"] == path) return target;
        }
        return Json();
    };
    const Json pause = find("topUI.buttonPause");
    // Taps by the coordinates that look reported, not by name; the panel found next proves that
    // the point really hit the button.
    run("tap " + pause["x"].dump() + ' ' + pause["y"].dump());
    EXPECT_FALSE(find("pausePanel.buttonResume").is_null());
    EXPECT_TRUE(find("topUI.buttonPause").is_null());
    // Tapping by name must agree with look: a covered button is refused there too.
    EXPECT_EQ(run("tap buttonPause")["ok"], false);
    EXPECT_EQ(run("look")["music"], "butler");
}

TEST_F(DriverTest, LookWritesEveryLineBreakAsOneNewline) {
    start();
    open("tutorial", {}, 2s);
    const Json seen = run("look");
    // Stays empty if the field is not listed, so the comparison at the end also catches a missing
    // caption.
    std::string caption;
    for (const Json& text : seen["texts"]) {
        const std::string words = text["text"];
        EXPECT_EQ(words.find('\r'), std::string::npos) << words;
        if (text["path"] == "tutorial.textField") caption = words;
    }
    EXPECT_EQ(caption, "One day, I was given 100 days\nto start my life all over again.");
}

TEST_F(DriverTest, TheSameSeedAndInputGiveTheSamePicture) {
    // Plays one whole game from launch to kill and returns the bytes of its picture. Each call has
    // a data folder of its own, so no save of an earlier run can influence the next; folder and
    // seed are set before launch() so that the new game starts with them.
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
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both PNG files on a failure.
    EXPECT_TRUE(first == play(1));
    // A different seed must show in the picture; otherwise the equality above would prove nothing
    // about the seed.
    EXPECT_FALSE(first == play(2));
}

TEST(Settings, OptionsOverrideTheFileAndABadOneIsNamedWithoutItsValue) {
    const TempFolder folder;
    folder.write("config.toml", "market = 3\ngame-server = \"https://example.org\"\n");
    // Holds its own copy of the path, so the pointer from c_str() stays valid during the call. The
    // option comes after --config, as on a real command line.
    const auto read = [config = folder.path("config.toml")](const char* option, const char* value) {
        const char* words[] = {"glimmora", "--config", config.c_str(), option, value};
        return *Settings::read(Settings::Program::GAME, 5, words);
    };
    EXPECT_EQ(read("--market", "2").root.market, 2);
    // An option replaces only its own setting; the others still come from the file.
    EXPECT_EQ(read("--market", "2").gameServer, "https://example.org");

    for (const char* option : {"--local-key", "--server-key", "--game-server", "--app-id"}) {
        try {
            // The value is refused for each of these options. The message has to begin with the
            // option's name but must not repeat the value, which may be a key.
            read(option, "secret/");
            ADD_FAILURE() << option;
        } catch (const std::exception& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(option));
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
        }
    }
}

TEST(Settings, AKeyOfNoSettingIsLeftOutWithAWarningButAnyOtherFaultInTheFileStopsTheGame) {
    const TempFolder folder;
    const std::string file = folder.path("config.toml");
    std::string deepHeader = "[a";
    // Makes a header of 301 dotted parts, closed by the bracket added in the table below.
    for (int i = 0; i < 300; ++i) deepHeader += ".a";
    struct Case {
        const char* what;
        std::string text;
        /// Where the game starts, what it warns of, or "" for nothing; else the fault that stops it.
        bool starts;
        std::string said;
        // The value expected after a start. The default of 1 serves the cases whose seed ends up
        // inside a table, where it is left out and the setting keeps its own default.
        std::uint64_t seed = 1;
    };
    const Case cases[] = {
        {"good", "seed = 7\nmarket = 3\n", true, "", 7},
        {"a byte-order mark", "\xEF\xBB\xBFseed = 7\r\n", true, "", 7},
        {"a key of another version", "seed = 7\nmarkte = 2\n", true,
         file + ", line 2: \"markte\" is no setting, and is left out", 7},
        {"a setting in a table", "[newer]\nseed = 7\n", true, file + ", line 2: \"newer.seed\" is no setting"},
        {"a deep dotted header", "\n" + deepHeader + "]\nseed = 7\n", true, file + ", line 3: \"a.a.a."},
        {"a repeated key", "seed = 7\nseed = 8\n", false,
         file + ", line 2, column 8: not TOML: Error while parsing key-value pair: cannot redefine existing integer "
                "'seed'"},
        {"a word for a number", "seed = 'seven'\n", false, file + ", line 1: Could not convert: --seed"},
        {"a number out of range", "\nmarket = 9\n", false, file + ", line 2: --market: Value 9 not in range"},
        {"a word for a flag", "banner-fails = 'yes'\n", false,
         file + ", line 1: \"banner-fails\" must be true or false"},
        {"a table for a value", "[seed]\nof = 1\n", false, file + ", line 1: \"seed\" takes a value, not a table"},
        {"not TOML", "seed = 7\nfullscreen\n", false, file + ", line 2, column 11: not TOML"},
        {"a line too long", "\ngame-server = 'https://" + std::string(5'000, 'a') + "'\n", false,
         file + ", line 2: longer than 4096 bytes"},
        {"lists nested too deeply", "seed = " + std::string(300, '[') + "\n", false, file + ", line 1, column"},
    };
    for (const Case& run : cases) {
        folder.write("config.toml", run.text);
        const char* words[] = {"glimmora-drive", "--config", file.c_str()};
        // Only one capture of stderr may be open at a time, so both the normal path and the catch
        // below must end it before the next case.
        testing::internal::CaptureStderr();
        try {
            const auto settings = Settings::read(Settings::Program::DRIVER, 3, words);
            const std::string warned = testing::internal::GetCapturedStderr();
            ASSERT_TRUE(run.starts) << run.what;
            EXPECT_EQ(settings->seed, run.seed) << run.what;
            // Needed beside the next check, because searching for "" succeeds in any text and
            // would let an unexpected warning pass.
            EXPECT_EQ(warned.empty(), run.said.empty()) << run.what << ": " << warned;
            EXPECT_NE(warned.find(run.said), std::string::npos) << run.what << ": " << warned;
        } catch (const std::exception& error) {
            testing::internal::GetCapturedStderr();
            EXPECT_FALSE(run.starts) << run.what << ": " << error.what();
            // Position 0 means that the message begins with the expected text; what follows is
            // left open.
            EXPECT_EQ(std::string(error.what()).find(run.said), 0) << run.what << ": " << error.what();
        }
    }

    // A FIFO without a writer would keep a reader that opens it waiting for one, for ever.
    ASSERT_EQ(mkfifo(folder.path("fifo.toml").c_str(), 0600), 0);
    // The second entry is the folder itself, so a directory is refused with the same words as the
    // FIFO.
    for (const std::string& other : {folder.path("fifo.toml"), folder.path()}) {
        const char* words[] = {"glimmora-drive", "--config", other.c_str()};
        try {
            Settings::read(Settings::Program::DRIVER, 3, words);
            ADD_FAILURE() << other;
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), other + ": not a regular file");
        }
    }
}

// Both results keep the proportion 3:2 and centre the stage. For 1280 by 720 the height decides:
// 720 * 1.5 = 1080, leaving (1280 - 1080) / 2 = 100 at each side. For 1024 by 768 the width
// decides: 1024 / 1.5 is about 682.7, rounded to 683, with 43 above.
TEST(WindowHost, FitsTheStageInsideAnyWindow) {
    EXPECT_EQ(WindowHost::fitStage(1280, 720), (Rect{100, 0, 1080, 720}));
    EXPECT_EQ(WindowHost::fitStage(1024, 768), (Rect{0, 43, 1024, 683}));
}

}  // namespace
}  // namespace glimmora
