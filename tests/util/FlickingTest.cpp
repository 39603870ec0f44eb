/*
 * Drags a real display object through an engine's stage and scheduler and checks where the list is
 * released and where it comes to rest. A swipe passes one frame after each move and eleven more
 * after the release for the glide to end. The list may lie between y = 100, its top at the
 * window's top, and 500 - 1000 = -500, so a fraction of 0.5 puts it at -200.
 */
#include <gtest/gtest.h>

#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "util/Flicking.h"

namespace glimmora {
namespace {

/// A list 1000 high in a window from 100 to 500.
class FlickingTest : public testing::Test {
protected:
    FlickingTest() { _rows.y = 100; }

    void swipe(const std::vector<double>& moves) {
        Point pointer{50, 300};
        _engine.stage.pointerDown(pointer);
        for (const double move : moves) {
            pointer.y += move;
            _engine.stage.pointerMove(pointer);
            _engine.scheduler.advance(FRAME_TIME);
        }
        // Read before the release, as the frames after it let the list glide on.
        _released = _rows.y;
        _engine.stage.pointerUp(pointer);
        _engine.scheduler.advance(FRAME_TIME * 11);
    }

    Engine _engine;
    DisplayObject& _rows = _engine.stage.add<Shape>(Rect{0, 0, 100, 1000}, Color{});
    Flicking _list{_rows, 100, 500};
    double _released = 0;
};

TEST_F(FlickingTest, GlidesByTheLastThreeMovesAndRestsWithinItsEnds) {
    struct Case {
        double fraction;
        std::vector<double> moves;
        double released;
        double rest;
    };
    const Case cases[] = {{0.5, {1, 12, 15, 20}, -152, -2}, {0.5, {-12, -15, -20}, -247, -407},
                          {0.5, {30}, -170, -70},           {0, {30}, 128, 100},
                          {0.9, {-40}, -480, -500},         {1, {-30}, -528, -500}};
    // The glides equal a third of the last three moves, rounded down, times ten: 12 + 15 + 20 = 47
    // gives 150, but -47 gives -160.
    for (const auto& [fraction, moves, released, rest] : cases) {
        _list.move(fraction, true);
        swipe(moves);
        EXPECT_DOUBLE_EQ(_released, released);
        EXPECT_DOUBLE_EQ(_rows.y, rest);
    }
}

TEST_F(FlickingTest, ADragIsNoClickAndAShorterListComesBackIntoView) {
    int clicks = 0;
    _rows.onClick([&] { ++clicks; });
    swipe({-2});
    swipe({-60, -60});
    EXPECT_EQ(clicks, 1);

    _list.setStaticHeight(300);
    EXPECT_EQ(_rows.y, 100);
    swipe({-60});
    EXPECT_EQ(_rows.y, 100);
}

}  // namespace
}  // namespace glimmora
