#pragma once

#include <vector>

#include "app/core/Game.h"
#include "engine/Geometry.h"
#include "engine/Owner.h"
#include "ui/Info.h"

namespace glimmora {

/// The real game on a virtual clock, without window or sound. What cannot be done throws.
/// Destroying it is like pulling the plug; `quit` is like closing the window.
class Driver {
public:
    explicit Driver(const Settings& settings);
    /// With a calendar of one's own for the built-in server, and perhaps something that listens to the sound.
    Driver(const Settings& settings, server::WallClock wallClock, std::unique_ptr<AudioOutput> audio = nullptr);

    Game& game() { return _game; }
    /// "" before the first page.
    std::string page() const;
    const std::vector<std::string>& openedLinks() const { return _links; }

    static void wait(Duration time);
    void down(Point point);
    static void move(Point point);
    static void up(Point point);
    void tap(Point point);
    /// Taps the object whose dotted path ends so, through the real hit test.
    void tap(std::string_view pathEnd);
    void type(std::string_view text);
    /// "back", "enter" or "backspace".
    void key(std::string_view name);
    void open(const std::string& page, const Info& info = {});
    static void shot(const std::string& file);
    void quit();

    /// Carries out one command line and gives its one line of JSON.
    std::string execute(std::string_view line);
    /// What `execute` takes, a line each, for the program's help.
    static const std::string_view COMMANDS;
    bool hasQuit() const { return _quit; }

private:
    std::vector<std::string> _links;
    Game _game;
    bool _quit = false;
};

}  // namespace glimmora
