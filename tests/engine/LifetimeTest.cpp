/*
 * Checks that objects may be removed, and owners ended, in the middle of the very callbacks they
 * started. A page leaves the stage from inside a click, timer, tween, frame or reply, and must
 * then be destroyed without its other pending work firing. The remaining tests do the same to
 * signal listeners, to the events told on entering and leaving the stage, and to a click that is
 * still on its way up to the parents.
 */
#include "EngineTest.h"
#include "engine/Http.h"

namespace glimmora {
namespace {

using LifetimeTest = EngineTest;

/// Leaves by whichever of five ways comes first, while the other four are still pending.
class RestlessPage final : public Clip {
public:
    // The chosen way comes after 100 ms and the others after 900 ms, so they are still pending
    // when the page leaves. The log is kept by reference and must outlive the page.
    RestlessPage(const Art& art, std::string_view way, std::vector<std::string>& log) : Clip(art), _log(log) {
        const auto soonIf = [way](std::string_view name) { return way == name ? 100ms : 900ms; };
        child("button").onClick([this] { leave("click"); });
        after(soonIf("timer"), [this] { leave("timer"); });
        child("button").tween(soonIf("tween")).x(5).then([this] { leave("tween"); });
        // At 24 frames a second, frame 3 comes after about 83 ms and frame 22 after 875 ms, close
        // to the times of the other ways. The clip therefore needs at least 22 frames.
        onFrame(way == "frame" ? 3 : 22, [this] { leave("frame"); });
        after(soonIf("reply"), [this] {
            Http::getInstance().get(*this, "http://game.invalid/", [this](const auto&) { leave("reply"); });
        });
    }

private:
    void leave(const std::string& way) {
        // The parent must be fetched first, as the page has none once it is removed.
        DisplayObject& holder = *parent();
        remove();
        holder.add().name = "next";
        // Still safe to touch, and whatever it starts now never happens.
        child("button").x = 1;
        // A timer started by a page that has left must not fire. If it did, "ghost" would stand in
        // the log after the way.
        after(0ms, [this] { _log.emplace_back("ghost"); });
        _log.push_back(way);
    }

    std::vector<std::string>& _log;
};

TEST_F(LifetimeTest, APageReplacesItselfFromInsideAnyOfItsOwnCallbacks) {
    Http http;
    http.mount("http://game.invalid", [](const auto&, const auto&) { return std::string("hello"); });
    const auto art = define(R"(<rect id="button" width="50" height="50"/>)", R"(g:frames="24")");
    for (const std::string way : {"click", "timer", "tween", "frame", "reply"}) {
        _log.clear();
        _stage.removeChildren();
        // A weak reference that reads as false once the page is destroyed, which is how the test
        // sees that nothing keeps the page alive.
        const Ref<> page = _stage.add<RestlessPage>(art, way, _log);
        if (way == "click") tap({10, 10});
        // Long enough for the four other ways to come due as well, so a line from one of them
        // would be caught.
        wait(3s);
        EXPECT_EQ(_log, Log{way});
        EXPECT_FALSE(page);
        EXPECT_TRUE(_stage.find("next"));
    }
}

TEST_F(LifetimeTest, ADispatchSkipsListenersAddedOrEndedMeanwhile) {
    Signal<int> signal;
    auto second = std::make_unique<Owner>();
    // The outer dispatch of 0 ends the second listener, adds a new one and starts an inner
    // dispatch of 1. The new listener was there when the inner one began, so it hears 1. It joined
    // during the outer one, so it does not hear 0, and the ended listener hears neither.
    signal.connect(_stage, [&](int depth) {
        _log.push_back("first " + std::to_string(depth));
        if (depth > 0) return;
        second.reset();
        signal.connect(_stage, [&](int inner) { _log.push_back("new " + std::to_string(inner)); });
        signal.emit(1);
    });
    signal.connect(*second, [&](int) { _log.emplace_back("ended"); });
    signal.emit(0);
    EXPECT_EQ(_log, (Log{"first 0", "first 1", "new 1"}));
}

TEST_F(LifetimeTest, StageEventsReachDescendantsWhileTheyAreAttached) {
    auto outer = std::make_unique<DisplayObject>();
    auto& inner = outer->add();
    for (auto [object, name] : {std::pair{outer.get(), std::string("outer")}, {&inner, "inner"}}) {
        // Copies the pointer and the name, since the listeners outlive this turn of the loop.
        const auto record = [this, object = object, name = name](const char* what) {
            _log.push_back(name + what + (object->onStage() ? "" : " off stage"));
        };
        object->on<AddedEvent>([record](const auto&) { record(" added"); });
        object->on<RemovedEvent>([record](const auto&) { record(" removed"); });
    }
    _stage.adopt(std::move(outer)).remove();
    // No line says "off stage", so the removal is told while the objects are still attached. The
    // parent comes before its child both times.
    EXPECT_EQ(_log, (Log{"outer added", "inner added", "outer removed", "inner removed"}));
}

TEST_F(LifetimeTest, AnEventStillBubblesWhenAListenerRemovesItsOwnObject) {
    auto& parent = _stage.add();
    auto& button = box(parent, {0, 0, 10, 10});
    // Once the button is gone its own second listener is skipped, but the parent is still told of
    // the click.
    button.onClick([&] { button.remove(); });
    button.onClick(note("after its removal"));
    parent.onClick(note("parent"));
    tap({5, 5});
    EXPECT_EQ(_log, Log{"parent"});
}

}  // namespace
}  // namespace glimmora
