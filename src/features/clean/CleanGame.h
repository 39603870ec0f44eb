#pragma once

#include "features/clean/ItemTable.h"
#include "ui/TickClock.h"
#include "ui/View.h"

namespace glimmora::clean {

/// The seconds that a round lasts on that game day.
int timeLimit(int day);

/// A thing lying in the room.
struct Thing final : Clip {
    Thing(const ItemData& kind, Point spot);

    const ItemData& data;
    /// Where it glides back to after a miss.
    const Point home;
};

/// The round: every thing must be dragged into its own box before the clock runs out.
class CleanGame final : public View {
public:
    explicit CleanGame(const std::vector<Stray>& strays);

private:
    Clip& numbered(std::string_view prefix, int number) { return child(std::string(prefix) + std::to_string(number)); }
    void countDown();
    void tick();
    void showProgress();
    void grab(Thing& thing);
    void release();
    void putAway(Thing& thing, Point box);
    void lose();
    void finish(const char* sound, Duration delay, const char* page);

    Clip& _things = child("mc");
    Clip& _finger = child("arrowMC");
    Clip& _board = child("boardMC");
    TickClock& _clock = add<TickClock>(timeLimit(player().day()));

    int _total;
    int _done = 0;
    bool _live = false;
    Ref<Thing> _held;
};

}  // namespace glimmora::clean
