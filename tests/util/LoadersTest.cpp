/*
 * Checks three helpers that work over several frames: an XML request, a loader of pictures in
 * sequence and a stepper for clips. Listeners append to one shared log, so a single string shows
 * both what was signalled and in which order. The log is empty right after a call, because answers
 * come with later frames.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Http.h"
#include "util/Loaders.h"
#include "util/VepClip.h"

namespace glimmora {
namespace {

struct LoadersTest : testing::Test {
    void frames(int count) { engine.scheduler.advance(FRAME_TIME * count); }

    Engine engine;
    std::string log;
};

TEST_F(LoadersTest, XmlAnswersOnceAndLaterWhateverItFinds) {
    Http http;
    http.mount("http://tables.invalid", [](const std::string& path, const std::string& body) {
        return path == "/broken" ? "<a><b></a>" : "<echo>" + body + "</echo>";
    });
    const std::pair<const char*, const char*> cases[] = {{"data/adverts.xml?v=2", "adverts:"},
                                                         {"http://tables.invalid/echo", "echo:a=1"},
                                                         {"http://tables.invalid/broken", "error"},
                                                         {"splash.png", "error"},
                                                         {"", "error"}};
    for (const auto& [url, expected] : cases) {
        log.clear();
        const auto note = [this](const Result<Xml>& xml) { log += xml ? xml->name + ':' + xml->text : "error"; };
        // The variables come back in the echo as "a=1", which shows that they were sent as the
        // body.
        GetXML(engine.stage, url, note, {{"a", "1"}}, true);
        EXPECT_EQ(log, "");
        frames(5);
        EXPECT_EQ(log, expected) << url;
    }
}

TEST_F(LoadersTest, FilesComeInTheOrderAskedForAndFailuresDoNotStopTheRun) {
    VepLoader loader({"splash.png", "", "src/item/none.svg", "src/item/hf201.svg"});
    loader.completed.connect(loader, [this](int position, auto& content) {
        log += std::to_string(position) + (content->width() > 0 ? " " : " blank ");
    });
    loader.failed.connect(loader, [this](int position) { log += '!' + std::to_string(position) + ' '; });
    loader.finished.connect(loader, [this] { log += "end"; });
    // Positions 3 and 1 go first, 7 is skipped as there are four files, and the rest follow in
    // their own order: 3, 1, 0, 2.
    loader.setIndex({3, 7, 1});
    loader.load();
    EXPECT_EQ(log, "");
    frames(9);
    EXPECT_EQ(log, "3 !1 0 !2 end");

    log.clear();
    loader.load();
    frames(1);
    loader.unload();
    frames(9);
    // One frame delivers position 3, and after unload neither files nor the end are reported.
    EXPECT_EQ(log, "3 ");
}

TEST_F(LoadersTest, AClipIsSteppedToItsTargetInEitherDirection) {
    engine.art.define("reel", R"(<svg g:frames="9"/>)");
    Clip& clip = engine.stage.add<Clip>("reel");
    VepClip stepper(clip);
    stepper.forward.connect(stepper, [this] { log += '>'; });
    stepper.backward.connect(stepper, [this] { log += '<'; });
    const auto watch = [&](int ticks) {
        // A signal sent during the tick stands before the frame number reached in it.
        for (int i = 0; i < ticks; ++i) frames(1), log += std::to_string(clip.currentFrame());
        return std::exchange(log, "");
    };
    stepper.overPlay(2, 6);
    // From frame 1 in steps of 2 the clip shows 3 and 5, and is then held at 6 instead of passing
    // to 7.
    EXPECT_EQ(watch(4), "35>66");
    stepper.reversePlay(5);
    // 6 - 5 lands exactly on frame 1, and the signal follows one tick later.
    EXPECT_EQ(watch(2), "1<1");
    stepper.overPlay(1, 500);
    clip.remove();
    // Leaving the stage puts the clip on its last frame at once, as 500 lies beyond its nine
    // frames.
    EXPECT_EQ(clip.currentFrame(), 9);
    frames(3);
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace glimmora
