/*
 * Gives a test an engine with its stage, and the means to fill that stage, pass time and use the
 * pointer by hand. A clip is written as the inside of an SVG element, registered with the engine's
 * art under a fresh name, and then placed on the stage by that name. Time moves when a test
 * advances the scheduler, so waits of many seconds cost little real time. What happens is usually
 * noted as lines in a shared log, whose order the test then compares.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Bitmap.h"
#include "engine/Clip.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace glimmora {

/// An empty stage, with clips given as text.
class EngineTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    /// Defines a clip whose root element has these extra attributes, and gives its name.
    std::string define(const std::string& body, const std::string& attributes = "") {
        // Counting up gives "clip1", "clip2" and so on, so a later definition in the same test
        // does not replace an earlier one.
        std::string name = "clip" + std::to_string(++_defined);
        _engine.art.define(name, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:g="urn:glimmora:clip" )" +
                                     attributes + ">" + body + "</svg>");
        return name;
    }
    Clip& place(const std::string& body, const std::string& attributes = "") {
        return _stage.add<Clip>(define(body, attributes));
    }
    static Shape& box(DisplayObject& parent, const Rect& rect, std::uint32_t color = 0xff0000) {
        return parent.add<Shape>(rect, Color::rgb(color));
    }

    void wait(Duration time) { _engine.scheduler.advance(time); }
    void frames(int count) { wait(FRAME_TIME * count); }
    void tap(Point point) {
        _stage.pointerDown(point);
        _stage.pointerUp(point);
    }
    Action note(const std::string& line) {
        // The action keeps its own copy of the line but points to the test, so it must not run
        // after the test has ended.
        return [this, line] { _log.push_back(line); };
    }
    /// Premultiplied ARGB.
    std::uint32_t pixel(int x, int y) const { return Renderer::snapshot(_stage, Stage::AREA).pixel(x, y); }

    Engine _engine;
    // Refers into the engine, so it must be declared after it.
    Stage& _stage = _engine.stage;
    Log _log;

private:
    int _defined = 0;
};

}  // namespace glimmora
