#pragma once

#include <gtest/gtest.h>

#include "app/core/Driver.h"
#include "engine/Clip.h"
#include "engine/Random.h"
#include "model/AvatarManager.h"
#include "model/UserInfoManager.h"
#include "support/TempFolder.h"
#include "text/GetText.h"
#include "ui/Constant.h"

namespace glimmora {

/// Plays the real game, headless, in a data folder of its own. Whatever cannot be done fails the test.
/// A path is the end of an object's dotted path, such as "popup.buttonOK".
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Starts the program on whatever the data folder holds.
    void launch();
    /// Starts it with a new player who is registered on the game server, and leaves her on day 1.
    /// Set her up through `player()` and `avatar()`, then `open` a page.
    void start(Language language = Language::ENGLISH, const std::string& playerName = "Tester");
    /// Closes the window and starts the program again.
    void restart();
    /// Ends the program without its last save.
    void kill() { _driver.reset(); }

    Driver& driver() { return *_driver; }
    static UserInfoManager& player() { return UserInfoManager::getInstance(); }
    static AvatarManager& avatar() { return AvatarManager::getInstance(); }
    static IText texts() { return GetText::getText(); }
    std::string page() const { return _driver->page(); }

    /// Asks the root for a page and lets its opening animation run for `settle`.
    void open(const std::string& page, const Info& info = {}, Duration settle = 500ms);
    static void wait(Duration time) { Driver::wait(time); }
    void waitUntil(const std::function<bool()>& condition, Duration limit = 60s,
                   const std::string& what = "a condition");
    void waitForPage(const std::string& name, Duration limit = 60s);
    /// Until it can be tapped.
    void waitFor(const std::string& path, Duration limit = 60s);

    /// Taps it now and lets no time pass.
    void tap(std::string_view path) { _driver->tap(path); }
    /// Waits until it can be tapped, taps it, and gives the game `settle` to answer.
    void press(const std::string& path, Duration settle = 400ms);
    /// Presses, moves there over a few frames, and releases.
    void drag(Point from, Point to);

    static bool isShown(std::string_view path);
    static bool canTap(std::string_view path);
    /// The topmost shown object of that path.
    static DisplayObject& object(std::string_view path);
    template <class T>
    static T& objectAs(std::string_view path) {
        return dynamic_cast<T&>(object(path));
    }
    static std::string textOf(std::string_view path) { return objectAs<TextField>(path).text(); }
    /// Whether any visible text contains these words.
    static bool shows(std::string_view words);

    TempFolder _folder;
    /// Change these before starting.
    Settings _settings;
    /// How far the built-in server's calendar has moved on from a Monday noon.
    std::chrono::seconds _calendar{};

private:
    std::unique_ptr<Driver> _driver;
};

/// A walk through screens, taken once in each language; see GLIMMORA_TOUR.
class Tour : public GameTest, public testing::WithParamInterface<Language> {
protected:
    void start() { GameTest::start(language()); }
    static Language language() { return GetParam(); }

    /// Fails when a visible text does not fit. When the environment's GLIMMORA_SCREENS names a folder,
    /// it also writes the screen there as <name>.<language>.png.
    static void stop(const std::string& name);
};

std::string languageCode(Language language);

}  // namespace glimmora

/// Defines a tour. GLIMMORA_TOUR_OF takes a fixture derived from Tour.
#define GLIMMORA_TOUR(Name) GLIMMORA_TOUR_OF(::glimmora::Tour, Name)
#define GLIMMORA_TOUR_OF(Fixture, Name)                                                                                \
    class Name##Tour : public Fixture {};                                                                              \
    INSTANTIATE_TEST_SUITE_P(In, Name##Tour, testing::Values(Language::ENGLISH, Language::KOREAN, Language::JAPANESE), \
                             [](const auto& each) { return ::glimmora::languageCode(each.param); });                   \
    TEST_P(Name##Tour, EveryTextFits)
