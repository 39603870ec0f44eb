#pragma once

#include <array>

#include "features/superstar/SuperItemTable.h"
#include "ui/View.h"

namespace glimmora::superstar {

/// One of the four pose symbols.
class Sign final : public Clip {
public:
    static constexpr int TOTAL = 4;

    explicit Sign(const Art& art = "superstar/symbols#sign") : Clip(art) {}

    void show(int symbol) { gotoAndStop(symbol + 1); }
};

/// The strip of catwalk and audience that rolls by behind the model.
class Runway final : public Clip {
public:
    explicit Runway(const Art& art) : Clip(art) {}

    void walking();
    void freeze() { _rolling.cancel(); }

private:
    Timer _rolling;
};

/// The model on the runway.
class AvatarWalking final : public Clip {
public:
    static constexpr int TOTAL_POSES = 6;

    explicit AvatarWalking(const Art& art);

    void ready();
    /// Gets up first when she has fallen.
    void walking();
    /// She finishes her step, halts, and emits `stopped`.
    void freeze() { _stopRequested = true; }
    void pose(int id);
    void win() { enter(Mode::STANDING, "win"); }
    void lose() { enter(Mode::FALLEN, "lose"); }

    Signal<> stopped;

private:
    enum class Mode { STANDING, WALKING, FALLEN };

    void enter(Mode mode, const Frame& frame);

    Mode _mode = Mode::STANDING;
    bool _stopRequested = false;
};

/// The three judges at their desk. They send the clip event "buzzer" as their cards come up.
class Referee final : public Clip {
public:
    using Scores = std::array<int, SuperConstant::TOTAL_JUDGES>;

    explicit Referee(const Art& art) : Clip(art) {}

    void judge(const Scores& scores, bool pleased);
};

/// The four symbol buttons and the time bar, which rise from the bottom of the screen.
class InputPanel final : public View {
public:
    /// The panel's way up, during which the bar stands still.
    static constexpr auto MOVE_TIME = 300ms;

    explicit InputPanel(const Art& art);

    void open(Duration limit);
    void close();

    /// With the symbol that was pressed.
    Signal<int> selected;
    Signal<> timeOver;

private:
    Clip& symbolButton(int symbol) { return child("button" + std::to_string(symbol)); }

    Clip& _bar = child("timerMC.barMC");
    std::array<double, Sign::TOTAL> _places{};
    bool _live = false;
};

}  // namespace glimmora::superstar
