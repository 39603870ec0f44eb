#pragma once

#include "app/core/Driver.h"
#include "engine/Clip.h"
#include "engine/Random.h"
#include "engine/Signal.h"
#include "model/AvatarManager.h"
#include "model/UserInfoManager.h"
#include "net/CloudResults.h"
#include "support/TempFolder.h"
#include "text/GetText.h"
#include "ui/Constant.h"

namespace glimmora {

/// The real game, headless, in a data folder of its own, with the eyes and hands to play it.
/// Whatever cannot be done throws.
/// A path is the end of an object's dotted path, such as "popup.buttonOK".
class Playtest {
public:
    Playtest();
    virtual ~Playtest() = default;

    /// Starts the program on whatever the data folder holds.
    void launch();
    /// Starts it with a new player who is registered on the game server, and leaves her on day 1.
    /// Set her up through `player()` and `avatar()`, then `open` a page.
    void start(Language language = Language::ENGLISH, const std::string& playerName = "Tester");
    /// Closes the window and starts the program again.
    void restart();
    /// Ends the program without its last save.
    void kill() { _driver.reset(); }
    /// Says "not now" to the advert that greets a returning player from level 3, if it came.
    void declineStartAdvert();

    Driver& driver() { return *_driver; }
    static UserInfoManager& player() { return UserInfoManager::getInstance(); }
    static AvatarManager& avatar() { return AvatarManager::getInstance(); }
    static IText texts() { return GetText::getText(); }
    std::string page() const { return _driver->page(); }

    /// Asks the root for a page and lets its opening animation run for `settle`.
    void open(const std::string& page, const Info& info = {}, Duration settle = 500ms);
    static void wait(Duration time) { Driver::wait(time); }
    /// Looks after every frame.
    void waitUntil(const std::function<bool()>& condition, Duration limit = 60s,
                   const std::string& what = "a condition");
    void waitForPage(const std::string& name, Duration limit = 60s);
    /// This week's ordering ranking, as the running game's server tells it; a rank of -1 when it gave none.
    Ranking askOrderRanking();
    /// Her friend-battle week, as the running game's server holds it; every figure -1 when it gave none.
    ResultGameData askWeekRecord();
    /// With the game closed: its built-in server counts its weeks from now, in the real time that the driver keeps,
    /// so that her week 1 is its week 1.
    void foundServerNow();
    /// Until it can be tapped.
    void waitFor(const std::string& path, Duration limit = 60s);

    /// Until one of them can be tapped, and gives the first that can; "" when the page changes before that.
    /// It looks only as often as a person would, so a long wait costs little.
    std::string waitForAny(const std::vector<std::string>& paths, Duration limit = 180s);

    /// Taps it now and lets no time pass.
    void tap(std::string_view path) { _driver->tap(path); }
    /// Waits until it can be tapped, taps it, and gives the game `settle` to answer.
    void press(const std::string& path, Duration settle = 400ms);
    /// Presses whichever of them comes up, the earlier for preference, until the page changes.
    void pressOn(const std::vector<std::string>& paths);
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
    /// The size at which a text's letters stand on the stage, once shrunk to its box.
    static double shownSize(std::string_view path);
    /// Whether any visible text contains these words.
    static bool shows(std::string_view words);

    /// Emitted after every frame, across restarts.
    Signal<> frameEnded;

protected:
    /// Override it to hear what the game plays.
    virtual std::unique_ptr<AudioOutput> makeAudioOutput() { return nullptr; }

    TempFolder _folder;
    /// Change these before starting.
    Settings _settings;
    /// Where the built-in server's calendar starts: a Monday noon.
    static constexpr auto CALENDAR_START =
        std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);
    /// How far the built-in server's calendar has moved on from CALENDAR_START.
    std::chrono::seconds _calendar{};

private:
    Owner _connections;
    std::unique_ptr<Driver> _driver;
};

}  // namespace glimmora
