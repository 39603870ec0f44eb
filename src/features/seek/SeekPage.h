#pragma once

#include "features/seek/SeekClock.h"
#include "features/seek/SeekPopups.h"
#include "ui/AbstractPage.h"
#include "ui/Gauge.h"

namespace glimmora::seek {

/// Sunday's game of tag: find the boyfriend among the silhouettes before the clock runs out.
/// The info's "boy" says which of the three he is; without it, chance does.
class SeekPage final : public AbstractPage {
public:
    SeekPage();
    void initialize(const Info& info) override;

private:
    static constexpr auto TIME_UP_PAUSE = 500ms;

    /// Darkens the room and shows a popup; when that closes, uncovers the room and calls `next`.
    template <class Popup, class... Args>
    void open(Action next, Args... args);
    void cover();

    void tellRules();
    void startSearch();
    /// The hug that ends a search, drawn ahead while she searches.
    void drawHugAhead();
    void tick();
    void showClock();
    void pick(bool isGood);
    void openResult();

    Clip& _timer = child("timerMC");
    Gauge& _gauge = child<Gauge>("gaugeMC");
    DisplayObject& _popupLayer = child("popups");
    int _boyfriend = 1;
    SeekClock _clock;
    Timer _ticker;
    std::unique_ptr<ShowHug> _hug;
    Timer _hugAhead;
};

}  // namespace glimmora::seek
