#pragma once

#include <deque>
#include <optional>

#include "GarbageServer.h"
#include "Junk.h"
#include "engine/Renderer.h"
#include "harness/Playtest.h"
#include "support/Socket.h"

namespace glimmora::monkey {

enum class Network { BUILT_IN, REFUSING, SILENT, GARBAGE };
enum class Save {
    NONE,
    /// As play could have left it, on any day.
    PLAUSIBLE,
    /// The same, with numbers that no play could reach.
    EXTREME,
};

/// A player who has no idea what she is doing. The same seed gives the same game and the same input.
class Monkey final : public Playtest {
public:
    Monkey(std::uint64_t seed, Network network, Save save);
    /// The game goes before the server that it talks to.
    ~Monkey() override { kill(); }

    /// Gets past the start-up and asks the root for a page.
    void jumpTo(std::string_view name, const Info& info);
    /// Gives that many random inputs.
    void play(int inputs);
    /// Tries every control in turn, as a lost player would, until another page comes. Throws when none does.
    /// The top bar, the pause panel's exit and the shops of gold and energy do not count as ways on,
    /// but for the pause panel on a lesson list.
    void leavePage();
    /// The same until another day begins or the run ends.
    void leaveDay();

    /// The latest inputs, one a line, for the report of a failure.
    std::string trail() const;

private:
    void prepareSave(Save save);
    void grow();
    void makeFriends();
    void connect();

    void act();
    std::optional<Point> findTarget();
    Point anywhere();
    void touch(Point point);
    void swipe();
    void typeSomething();
    void pass(Duration time);
    void draw();
    void relaunch();
    void explore(const std::function<bool()>& arrived, int mostSteps);
    void note(const std::string& input);

    Dice _dice;
    Network _network;
    std::optional<Socket> _silentServer;
    std::optional<GarbageServer> _garbageServer;
    /// Kept between frames, so that partial redraws happen too.
    std::optional<Renderer> _renderer;
    std::deque<std::string> _trail;
};

}  // namespace glimmora::monkey
