/*
 * Drives the game window with SDL events and checks where the stage ends up, first on SDL's
 * offscreen driver and then on X servers that the tests start themselves. F11 presses are followed
 * by a quit event, so that `run` returns, and `stageArea` is compared with what `fitStage` gives
 * for the expected size. Where Xvfb or openbox cannot be started, the test is skipped. Another
 * test starts the game program itself on a locked data folder, and the last ones paint the bars
 * beside the stage on a surface in memory.
 */
#include "platform/WindowHost.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "XDisplay.h"
#include "engine/Engine.h"
#include "platform/FolderLock.h"
#include "platform/Letterbox.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

struct Quiet final : Application {
    void activate() override {}
    void deactivate() override {}
    void backKey() override {}
    void inputBegins() override {}
    void exiting() override {}
};

/// Runs a window on SDL's display in memory until it has handled these keys.
Rect stageAfter(std::initializer_list<SDL_Keycode> keys, bool fullscreen = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Engine engine;
    WindowHost window("test", fullscreen);
    // Queued before the window runs but after it is made, as SDL takes events only once it has
    // been started. The quit event comes last, so `run` handles the keys first.
    for (const SDL_Keycode key : keys) {
        SDL_Event event{};
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key}};
        SDL_PushEvent(&event);
    }
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    Quiet application;
    window.run(application);
    return window.stageArea();
}

TEST(WindowHost, FullScreenAndBackGivesTheStageItsWindowAgain) {
    SDL_DisplayMode screen;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &screen), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    EXPECT_EQ(stageAfter({}), WindowHost::fitStage(Stage::WIDTH, Stage::HEIGHT));
    EXPECT_EQ(stageAfter({SDLK_F11}), WindowHost::fitStage(screen.w, screen.h));
    EXPECT_EQ(stageAfter({SDLK_F11, SDLK_F11}), WindowHost::fitStage(Stage::WIDTH, Stage::HEIGHT));
    EXPECT_EQ(stageAfter({}, true), WindowHost::fitStage(screen.w, screen.h));
    EXPECT_EQ(stageAfter({SDLK_F11}, true), WindowHost::fitStage(Stage::WIDTH, Stage::HEIGHT));
}

/// An X display of 1280 × 800 in memory for this process alone, with a window manager or without one.
class VirtualDisplay {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 800;

    explicit VirtualDisplay(bool managed) {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        const std::string fd = std::to_string(pipe[1]);
        const std::string size = std::to_string(WIDTH) + 'x' + std::to_string(HEIGHT) + "x24";
        // With `-displayfd` the server picks a free display number and writes it to the pipe,
        // whose write end it inherits.
        _server = spawn({"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp"});
        // Closed on this side, so that the reading below meets the end of the pipe, not the
        // ten-second wait, when the server could not start.
        close(pipe[1]);
        // It writes its number once it takes connections.
        std::string number;
        pollfd ready{.fd = pipe[0], .events = POLLIN};
        // Takes one byte at a time up to the newline, waiting at most ten seconds for each. No
        // digits means no display, and `_ready` stays false.
        for (char c = 0; poll(&ready, 1, 10'000) == 1 && read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
        close(pipe[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (':' + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (!managed) {
            _ready = true;
            return;
        }
        // It claims the display before it takes windows in hand; the command given it to start with runs once
        // it does.
        const TempFolder folder;
        const std::string started = folder.path("started");
        _manager = spawn({"openbox", "--startup", ("touch '" + started + "'").c_str()});
        // 200 tries of 50 ms give the manager ten seconds; if it is not installed, the file never
        // appears and the display is not ready.
        for (int tries = 0; tries < 200 && !(_ready = std::filesystem::exists(started)); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // A copy would end the same processes a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        for (const pid_t process : {_manager, _server}) {
            // 0 stands for a process that was not started. `kill` with 0 would signal the whole
            // process group, the tests included.
            if (process <= 0) continue;
            kill(process, SIGTERM);
            waitpid(process, nullptr, 0);
        }
    }

    bool ready() const { return _ready; }

private:
    static pid_t spawn(std::vector<const char*> words) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        words.push_back(nullptr);
        pid_t process = 0;
        const int failed =
            posix_spawnp(&process, words[0], &actions, nullptr, const_cast<char* const*>(words.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        return failed ? 0 : process;
    }

    pid_t _server = 0;
    pid_t _manager = 0;
    bool _ready = false;
};

/// Runs the game's window on that display and presses F11 as many times, each time once the window has the size
/// that the window manager gives it, if there is one. Gives where the stage was last drawn, or nothing when there
/// is no such display.
std::optional<Rect> stageAfterSwitches(bool managed, int switches) {
    // Declared first and so destroyed last: the server must outlive the window that is shown on
    // it.
    const VirtualDisplay display(managed);
    if (!display.ready()) return std::nullopt;
    const Engine engine;
    SDL_InitSubSystem(SDL_INIT_TIMER);
    WindowHost host("test", false);
    SDL_Window* window = nullptr;
    // SDL numbers its windows upwards from 1, so trying the first few ids finds the one just made.
    for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
    // An empty area, not nothing: a missing window must fail the test, while nothing would skip
    // it.
    if (!window) return Rect{};

    // Pressed from another thread while the window runs, which looks at the window on a connection of its own.
    struct Presser {
        XDisplay display;
        unsigned long window;
        bool managed;
        int switches;
        int pressed = 0;
        int ticks = 0;
        std::pair<int, int> wanted{Stage::WIDTH, Stage::HEIGHT};
    } presser{.window = XDisplay::windowOf(window), .managed = managed, .switches = switches};
    const SDL_TimerCallback tick = [](Uint32 interval, void* data) -> Uint32 {
        auto& state = *static_cast<Presser*>(data);
        const bool settled = state.display.sizeOf(state.window) == state.wanted;
        constexpr int GIVE_UP = 200;
        SDL_Event event{};
        // Counts each tick, so after 200 of them, about ten seconds, the run ends even if the
        // window never settles. Returning 0 stops the timer.
        if (++state.ticks == GIVE_UP || (settled && state.pressed == state.switches)) {
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
            return 0;
        }
        if (!settled) return interval;
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F11}};
        SDL_PushEvent(&event);
        // Only a window manager gives the window the screen's size.
        const bool full = ++state.pressed % 2 == 1 && state.managed;
        // With a manager the presses alternate: the first wants 1280 × 800, the second the stage's
        // own size. Without one the wanted size stays the same.
        state.wanted =
            full ? std::pair(VirtualDisplay::WIDTH, VirtualDisplay::HEIGHT) : std::pair(Stage::WIDTH, Stage::HEIGHT);
        return interval;
    };
    const SDL_TimerID timer = SDL_AddTimer(50, tick, &presser);
    Quiet application;
    host.run(application);
    // The callback works on `presser`, a local, so the timer must not outlast this function.
    SDL_RemoveTimer(timer);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    EXPECT_EQ(presser.pressed, switches) << "the window never took the size it was given";
    return host.stageArea();
}

TEST(WindowHost, FullScreenWithoutAWindowManagerLeavesTheStageInTheWindowItHas) {
    const auto once = stageAfterSwitches(false, 1);
    if (!once) GTEST_SKIP() << "Xvfb is missing";
    const Rect window = WindowHost::fitStage(Stage::WIDTH, Stage::HEIGHT);
    EXPECT_EQ(*once, window);
    EXPECT_EQ(stageAfterSwitches(false, 2), window);
}

TEST(WindowHost, FullScreenUnderAWindowManagerFillsTheScreenAndComesBack) {
    const auto once = stageAfterSwitches(true, 1);
    if (!once) GTEST_SKIP() << "Xvfb or openbox is missing";
    EXPECT_EQ(*once, WindowHost::fitStage(VirtualDisplay::WIDTH, VirtualDisplay::HEIGHT));
    EXPECT_EQ(stageAfterSwitches(true, 2), WindowHost::fitStage(Stage::WIDTH, Stage::HEIGHT));
}

TEST(WindowHost, ASecondGameOnAFolderInUseSaysSoInAMessageBoxAndOnItsErrorOutput) {
    const VirtualDisplay display(false);
    if (!display.ready()) GTEST_SKIP() << "Xvfb is missing";
    const TempFolder folder;
    // Holds the folder in this process, so the game started below finds it taken.
    const FolderLock first(folder.path("data"));

    const std::string dataDir = folder.path("data"), errors = folder.path("errors"), home = folder.path();
    // The child gets just these variables. Its home and settings folders are the temporary one,
    // which keeps it away from the user's own.
    std::vector<std::string> environment{"DISPLAY=" + std::string(std::getenv("DISPLAY")),
                                         "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=dummy",
                                         "XDG_CONFIG_HOME=" + home,
                                         "XDG_DATA_HOME=" + home,
                                         "HOME=" + home};
    std::vector<char*> variables;
    // The pointers lead into the strings of `environment`, which must not change until the game is
    // started.
    for (auto& variable : environment) variables.push_back(variable.data());
    variables.push_back(nullptr);
    const char* words[] = {GAME_PROGRAM, "--data-dir", dataDir.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, GAME_PROGRAM, &actions, nullptr, const_cast<char* const*>(words), variables.data()),
              0);
    posix_spawn_file_actions_destroy(&actions);

    // The line comes once the game's window, if it opened, is gone; the box after it.
    const XDisplay screen;
    unsigned long box = 0;
    // Waits up to ten seconds, and looks for the box only once the error output holds something.
    for (int tries = 0; tries < 200 && !box; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::filesystem::file_size(errors) > 0) box = screen.shownWithTitle("Glimmora Friends");
    }
    EXPECT_NE(box, 0U) << "no message box";
    if (box) screen.pressReturn(box);
    int status = 0;
    // `waitpid` gives 0 while the game still runs; it has five seconds to end after the key.
    for (int tries = 0; tries < 100 && waitpid(game, &status, WNOHANG) == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Signal 0 only asks whether the process is still there. One that had to be killed did not
    // exit by itself, so the check of its status below fails.
    if (kill(game, 0) == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the box did not end the program";
    std::ifstream said(errors);
    std::string line;
    std::getline(said, line);
    EXPECT_EQ(line, "glimmora: the game is already running on the data folder " + dataDir);
}

class LetterboxTest : public testing::Test {
protected:
    static constexpr Uint32 UNTOUCHED = 0x123456;

    /// A window of that size, its stage area holding `UNTOUCHED`.
    void open(int width, int height) {
        // A surface in memory needs no display. Its pixels take 32 bits each, so a row is `w`
        // whole pixels, which `at` and `isUntouched` rely on.
        _window.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        _area = WindowHost::fitStage(width, height);
        SDL_FillRect(_window.get(), nullptr, UNTOUCHED);
    }
    /// The stage's picture, in one colour but for a square of another.
    static Surface page(std::uint32_t colour, std::uint32_t square = 0, int side = 0) {
        Surface picture(Stage::WIDTH, Stage::HEIGHT);
        for (int y = 0; y < Stage::HEIGHT; ++y) {
            for (int x = 0; x < Stage::WIDTH; ++x) {
                // Opaque, with the square in the top left corner; a `side` of 0 leaves it out.
                picture.pixels()[y * Stage::WIDTH + x] = 0xff000000 | (x < side && y < side ? square : colour);
            }
        }
        picture.markChanged();
        return picture;
    }
    std::array<int, 3> at(int x, int y) const {
        const Uint32 pixel = static_cast<const Uint32*>(_window->pixels)[y * _window->w + x];
        return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                static_cast<int>(pixel & 0xff)};
    }
    bool isUntouched(int x, int y) const {
        return (static_cast<const Uint32*>(_window->pixels)[y * _window->w + x] & 0xffffff) == UNTOUCHED;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _window{nullptr, SDL_FreeSurface};
    Rect _area;
    Letterbox _letterbox;
};

TEST_F(LetterboxTest, TheBarsTakeThePagesColoursAndLeaveTheStageAlone) {
    const struct {
        int width;
        int height;
        // A point inside a bar: left or right of the stage in the wide windows, above or below it
        // in the tall ones.
        Point bar;
    } windows[] = {{1600, 640, {100, 320}}, {1600, 640, {1550, 20}}, {960, 1000, {480, 30}}, {960, 1000, {5, 990}}};
    for (const auto& [width, height, bar] : windows) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        open(width, height);
        // Forgets the last window's page, so that the ink below is what a letterbox shows before
        // it has one.
        _letterbox = {};
        _letterbox.paint(*_window, _area);
        const auto ink = at(static_cast<int>(bar.x), static_cast<int>(bar.y));
        EXPECT_GT(ink[0], 40) << "before any page the bars are ink, not black";

        ASSERT_TRUE(_letterbox.update(page(0xe04070)));
        _letterbox.paint(*_window, _area);
        const auto [red, green, blue] = at(static_cast<int>(bar.x), static_cast<int>(bar.y));
        // The page has 224 of red, 64 of green and 112 of blue; red must still lead in the bar,
        // yet stay below 224.
        EXPECT_GT(red, green + 40);
        EXPECT_GT(red, blue);
        EXPECT_LT(red, 0xe0) << "dimmed beside the stage";
        EXPECT_TRUE(isUntouched(static_cast<int>(_area.x), static_cast<int>(_area.y)));
        // `right` and `bottom` lie just outside the area, so its last pixel is one less in each
        // direction.
        EXPECT_TRUE(isUntouched(static_cast<int>(_area.right()) - 1, static_cast<int>(_area.bottom()) - 1));
        EXPECT_TRUE(isUntouched(static_cast<int>(_area.centre().x), static_cast<int>(_area.centre().y)));
    }
}

TEST_F(LetterboxTest, ANewPageRepaintsTheBarsAndASmallChangeDoesNot) {
    open(1600, 640);
    ASSERT_TRUE(_letterbox.update(page(0xe04070)));
    EXPECT_FALSE(_letterbox.update(page(0xe04070)));
    // The white square of 60 by 60 is too little of the page to count as a new one.
    EXPECT_FALSE(_letterbox.update(page(0xe04070, 0xffffff, 60))) << "a sparkle in a corner";
    ASSERT_TRUE(_letterbox.update(page(0x3050e0)));
    _letterbox.paint(*_window, _area);
    const auto [red, green, blue] = at(20, 320);
    // The new page has 224 of blue against 48 of red, so bars still in the old page's colours
    // would fail here.
    EXPECT_GT(blue, red);
}

}  // namespace
}  // namespace glimmora
