#include "platform/WindowHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "platform/Letterbox.h"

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

class LetterboxTest : public testing::Test {
protected:
    static constexpr Uint32 UNTOUCHED = 0x123456;

    /// A window of that size, its stage area holding `UNTOUCHED`.
    void open(int width, int height) {
        _window.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        _area = WindowHost::fitStage(width, height);
        SDL_FillRect(_window.get(), nullptr, UNTOUCHED);
    }
    /// The stage's picture, in one colour but for a square of another.
    static Surface page(std::uint32_t colour, std::uint32_t square = 0, int side = 0) {
        Surface picture(Stage::WIDTH, Stage::HEIGHT);
        for (int y = 0; y < Stage::HEIGHT; ++y) {
            for (int x = 0; x < Stage::WIDTH; ++x) {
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
        Point bar;
    } windows[] = {{1600, 640, {100, 320}}, {1600, 640, {1550, 20}}, {960, 1000, {480, 30}}, {960, 1000, {5, 990}}};
    for (const auto& [width, height, bar] : windows) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        open(width, height);
        _letterbox = {};
        _letterbox.paint(*_window, _area);
        const auto ink = at(static_cast<int>(bar.x), static_cast<int>(bar.y));
        EXPECT_GT(ink[0], 40) << "before any page the bars are ink, not black";

        ASSERT_TRUE(_letterbox.update(page(0xe04070)));
        _letterbox.paint(*_window, _area);
        const auto [red, green, blue] = at(static_cast<int>(bar.x), static_cast<int>(bar.y));
        EXPECT_GT(red, green + 40);
        EXPECT_GT(red, blue);
        EXPECT_LT(red, 0xe0) << "dimmed beside the stage";
        EXPECT_TRUE(isUntouched(static_cast<int>(_area.x), static_cast<int>(_area.y)));
        EXPECT_TRUE(isUntouched(static_cast<int>(_area.right()) - 1, static_cast<int>(_area.bottom()) - 1));
        EXPECT_TRUE(isUntouched(static_cast<int>(_area.centre().x), static_cast<int>(_area.centre().y)));
    }
}

TEST_F(LetterboxTest, ANewPageRepaintsTheBarsAndASmallChangeDoesNot) {
    open(1600, 640);
    ASSERT_TRUE(_letterbox.update(page(0xe04070)));
    EXPECT_FALSE(_letterbox.update(page(0xe04070)));
    EXPECT_FALSE(_letterbox.update(page(0xe04070, 0xffffff, 60))) << "a sparkle in a corner";
    ASSERT_TRUE(_letterbox.update(page(0x3050e0)));
    _letterbox.paint(*_window, _area);
    const auto [red, green, blue] = at(20, 320);
    EXPECT_GT(blue, red);
}

}  // namespace
}  // namespace glimmora
