/*
 * Exercises clips built from small SVG fragments: their timelines, keyframes, instancing, art
 * sharing, bounds, error messages and idle cost. Tests make art with place() or define(), step it
 * with frames(), and then read the frame, the bounds, a pixel or the log. Timelines count from
 * frame 1, so a clip that has played n frames without a stop or a wrap stands on n + 1.
 */
#include <gmock/gmock.h>

#include "EngineTest.h"

namespace glimmora {
namespace {

using ClipTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The tolerance leaves room for curves and transforms that do not come out exact.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.3);
    EXPECT_NEAR(actual.y, expected.y, 0.3);
    EXPECT_NEAR(actual.width, expected.width, 0.3);
    EXPECT_NEAR(actual.height, expected.height, 0.3);
}

TEST_F(ClipTest, TimelinesWrapStopAndSendTheirEventsOnEveryShowing) {
    auto& clip = place("", R"(g:frames="5" g:labels="end:4" g:stops="end" g:events="2:two" g:sounds="end:ding")");
    clip.onEvent("two", note("two"));
    _stage.on<SoundEvent>([&](const SoundEvent& sound) { _log.emplace_back(sound.id); });
    // Passes frame 2, then halts on the labelled frame 4 with its sound, although ten frames go
    // by.
    frames(10);
    EXPECT_EQ(clip.currentFrame(), 4);
    clip.play();
    // Goes through 5 and 1 to 2, which sends "two" a second time.
    frames(3);
    EXPECT_EQ(clip.currentFrame(), 2);
    // The clip is on frame 2 already, yet going there counts as a new showing and sends the event
    // again.
    clip.gotoAndStop(2);
    EXPECT_EQ(_log, (Log{"two", "ding", "two", "two"}));

    // Single steps stop at the first and last frame instead of wrapping, and they leave the clip
    // stopped.
    for (int i = 0; i < 9; ++i) clip.nextFrame();
    EXPECT_EQ(clip.currentFrame(), 5);
    for (int i = 0; i < 9; ++i) clip.prevFrame();
    frames(3);
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST_F(ClipTest, NestedClipsPlayWhileHiddenAndRestartWhenTheyAppear) {
    auto& clip =
        place(R"(<g id="always" g:frames="50"/><g id="second" g:show="2"><g g:frames="50" g:events="3:third"/></g>)",
              R"(g:frames="2" g:stops="all")");
    clip.onEvent("third", note("third"));
    clip.visible = false;
    frames(10);
    EXPECT_EQ(clip.child("always").currentFrame(), 11);
    // Five frames carry the inner clip past its event on frame 3. Had it resumed where it left off
    // in the second round, the event would be logged just once.
    for (int round = 0; round < 2; ++round) {
        clip.gotoAndStop(2);
        frames(5);
        clip.gotoAndStop(1);
    }
    EXPECT_EQ(_log, (Log{"third", "third"}));
}

TEST_F(ClipTest, KeyframesAddToWhatCodeSets) {
    auto& clip = place(R"svg(<rect id="card" width="10" height="10" transform="translate(100)" g:pivot="5 5"
                              g:keys="1: x=0 scale=1; 11 linear: x=40 scale=3"/>)svg",
                       R"(g:frames="20")");
    // The keys do not mention y, so this value must survive them.
    clip.child("card").y = 7;
    clip.gotoAndStop(6);
    // Frame 6 is halfway between the keys: x is 20 and the scale 2. Scaling about the pivot at 5
    // spans -5 to 15, so the left edge is 100 + 20 - 5 = 115 and the top 7 - 5 = 2.
    expectNear(clip.child("card").bounds(), {115, 2, 20, 20});
    // Past the last key its values hold: x 40 and scale 3 give a left edge of 100 + 40 - 10 = 130.
    clip.gotoAndStop(20);
    expectNear(clip.child("card").bounds(), {130, -3, 30, 30});
}

TEST_F(ClipTest, InstancesTakeTheirSizeColourAndWordsInTheCurrentLanguage) {
    // The button's own offset of 500 must not carry over to an instance, which is placed by its
    // own transform.
    const auto sheet = define(R"svg(<g id="button" transform="translate(500 500)" g:size="100 40">
        <rect x="-50" y="-20" width="100" height="40" fill="currentColor" g:grow="xy"/><text id="label" x="900"/></g>)svg");
    _engine.locale.language = Language::KOREAN;
    auto& page = place(R"(<g id="ok" g:clip=")" + sheet + R"svg(#button" g:size="200 60" color="#00f"
                             transform="translate(100 30)" g:en="OK" g:ko="확인"/>)svg");
    EXPECT_EQ(page.text("ok.label").text(), "확인");
    // The 200 by 60 instance is centred on (100, 30) and so covers 0 to 199 across and 0 to 59
    // down. Pixels read as alpha, red, green, blue, so this is opaque blue.
    EXPECT_EQ(pixel(0, 0), 0xff0000ff);
    EXPECT_EQ(pixel(199, 59), 0xff0000ff);
    EXPECT_EQ(pixel(200, 59), 0);
}

TEST_F(ClipTest, ClipsWithinClipsAreMadeOnceAndSharedHoweverDeepTheyLie) {
    const auto gem = define(R"(<rect width="10" height="10" fill="currentColor"/>)");
    const auto ring = define(R"(<g id="stone" g:clip=")" + gem + R"(" color="#f00"/>)");
    const auto crown = define(R"(<g id="stone" g:clip=")" + gem + R"(" color="#f00"/><g id="band" g:clip=")" + ring +
                              R"svg(" transform="translate(20 0)"/>)svg");
    const auto brooch = define(R"(<g id="stone" g:clip=")" + gem + R"(" color="#f00"/>)");
    auto& page = place(R"(<g id="crown" g:clip=")" + crown + R"("/><g id="ring" g:clip=")" + ring +
                       R"svg(" transform="translate(40 0)"/><g id="brooch" g:clip=")svg" + brooch +
                       R"svg(" transform="translate(80 0)"/><g id="blue" g:clip=")svg" + gem +
                       R"svg(" color="#00f" transform="translate(60 0)"/>)svg");
    const auto graphicOf = [&](const std::string& path) { return page.child(path).children().front()->graphic(); };
    // The red gem is reached directly, through a ring, and through a ring inside a crown; each
    // path must end at the same graphic. A different colour needs a graphic of its own.
    const auto red = graphicOf("crown.stone");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(graphicOf("crown.band.stone"), red);
    EXPECT_EQ(graphicOf("ring.stone"), red);
    EXPECT_EQ(graphicOf("brooch.stone"), red);
    EXPECT_NE(graphicOf("blue"), red);
    EXPECT_EQ(pixel(45, 5), 0xffff0000);
    EXPECT_EQ(pixel(65, 5), 0xff0000ff);
}

TEST_F(ClipTest, AChildTakenAsAClassKeepsItsArtPlaceAndMotion) {
    struct Card : Clip {
        Card(const Art& art, const char* word) : Clip(art) { text("face").setText(word); }
    };
    auto& page =
        place(R"(<g><g id="card" g:keys="1: y=0; 3: y=9"><text id="face"/></g></g>)", R"(g:frames="3" g:stops="3")");
    // Taken before the child becomes a Card, to show that the reference stays good and the text
    // field is carried over rather than made anew.
    TextField& face = page.text("card.face");
    Card& card = page.child<Card>("card", "ace");
    frames(5);
    EXPECT_EQ(&page.child("card"), &card);
    EXPECT_EQ(face.text(), "ace");
    // The page halts on frame 3, where the key puts the card at 9, so the new object still follows
    // the old one's keys.
    EXPECT_EQ(face.localToGlobal({}).y, 9);
}

TEST_F(ClipTest, ArtThatNothingShowsIsLetGoAndWhatShowsKeepsItsMotion) {
    // With no budget, art that nothing uses may not be kept for later.
    _engine.art.restingBudget = 0;
    const auto moving = define(R"(<g id="frame"><text id="bob" g:loop="1: y=0; 48 linear: y=-47">Aa</text></g>)");
    const auto still = define(R"(<rect width="9" height="9"/>)");
    auto& page = _stage.add<Clip>(moving);
    _stage.add<Clip>(still).remove();
    // Weak pointers, so that watching the art does not itself keep it alive.
    const std::weak_ptr movingArt = _engine.art.get(moving);
    const std::weak_ptr stillArt = _engine.art.get(still);
    // Its looping text outlives the clip that it came with.
    DisplayObject& bob = page.text("frame.bob");
    bob.moveTo(_stage);
    page.remove();
    frames(1);

    const auto shown = define(R"(<circle r="5"/>)");
    _stage.add<Clip>(shown);
    const std::weak_ptr shownArt = _engine.art.get(shown);
    _stage.add<Clip>(define(R"(<circle r="6"/>)"));
    EXPECT_TRUE(movingArt.expired());
    EXPECT_TRUE(stillArt.expired());
    EXPECT_EQ(_engine.art.get(shown), shownArt.lock());

    const double top = bob.bounds().y;
    frames(12);
    // The loop falls 47 units over 47 frames, one for each, and it goes on although the art it
    // came from has been let go.
    EXPECT_NEAR(bob.bounds().y, top - 12, 1e-6);
    // Art that was let go can be had again by the same name.
    EXPECT_EQ(_stage.add<Clip>(still).bounds(), (Rect{0, 0, 9, 9}));
}

TEST_F(ClipTest, WhatIsMissingIsNamed) {
    auto& clip = place("");
    // Each mistake is paired with a fragment that its message must contain. The last one holds two
    // mistakes, and the message has to name the first.
    const std::pair<Action, const char*> mistakes[] = {
        {[] { Clip missing("no/such"); }, "no/such"},
        {[&] { clip.child("ghost.arm"); }, "ghost.arm"},
        {[&] { clip.gotoAndPlay("dance"); }, "dance"},
        {[&] { place(R"(<g g:clip="kit/icons#unicorn"/>)"); }, "unicorn"},
        {[&] { place(R"(<g g:show="wink"/>)", R"(g:frames="2")"); }, "wink"},
        {[&] { place(R"(<g id="a"><g g:clip="#a"/></g>)"); }, "contains itself"},
        {[&] { place(R"(<use href="#nothing"/><g g:clip="kit/icons#unicorn"/>)"); }, "#nothing"},
    };
    for (const auto& [mistake, name] : mistakes) EXPECT_THAT(mistake, ThrowsMessage<ArtError>(HasSubstr(name)));
}

TEST_F(ClipTest, BoundsFollowTheDrawnOutline) {
    // Boxes follow the curve, not its control points: the cubic with controls at 40 reaches 0.75 *
    // 40 = 30, and the quadratic half its control height, 20. The first arc runs its flags into
    // the next number, "01100" being 0, 1 and 100. A stroke of 4 adds 2 on each side, and the
    // use's x lies inside its scale, so the centre is at 20.
    const std::pair<const char*, Rect> shapes[] = {
        {R"(<path d="M0 0C0 40 100 40 100 0S200-40 200 0"/>)", {0, -30, 200, 60}},
        {R"(<path d="m10 10q50 40 100 0t100 0z"/>)", {10, -10, 200, 40}},
        {R"(<path d="M0 0a50 20 0 01100 0"/>)", {0, -20, 100, 20}},
        {R"(<path d="M0 50A50 50 0 1 0 50 0"/>)", {0, 0, 100, 100}},
        {R"(<g stroke="#000" stroke-width="4"><line x2="10"/></g>)", {-2, -2, 14, 4}},
        {R"svg(<defs><circle id="c" r="5"/></defs><use href="#c" x="10" transform="scale(2)"/>)svg", {10, -10, 20, 20}},
    };
    for (const auto& [body, bounds] : shapes) {
        SCOPED_TRACE(body);
        expectNear(place(body).bounds(), bounds);
    }
    auto& bar = box(_stage, {0, 0, 100, 10});
    bar.rotation = 90;
    expectNear(bar.bounds(), {-10, 0, 10, 100});
    EXPECT_TRUE(bar.overlaps(box(_stage, {-5, 90, 1, 1})));
    // This box lies within the bar as it was before turning, so overlap has to respect the
    // rotation.
    EXPECT_FALSE(bar.overlaps(box(_stage, {50, 5, 1, 1})));
}

// A hidden clip should cost nothing unless something can notice it: a listener, a frame watcher, a
// timer or an element moved elsewhere. Each case compares the scheduler's stir count before and
// after 30 frames.
TEST_F(ClipTest, OnlyWhatShowsOrIsHeardStirsTheClock) {
    const std::string bobbing = R"(<rect id="bob" width="9" height="9" g:loop="1: y=0; 12: y=-6; 24: y=0"/>)";
    const std::string film = R"(<g id="film" g:frames="30"><rect id="card" width="9" height="9" g:show="1-20"/></g>)";
    const std::string marked = R"(<g id="film" g:frames="30" g:events="4:four"/>)";
    struct Case {
        const char* what;
        std::string body;
        bool hidden;
        std::function<void(Clip&)> setUp;
        bool stirs;
    };
    const auto nothing = [](Clip&) {};
    const Case cases[] = {
        {"a hidden loop", bobbing, true, nothing, false},
        {"a hidden timeline", film, true, nothing, false},
        {"a loop that shows", bobbing, false, nothing, true},
        {"a timeline that shows", film, false, nothing, true},
        {"a hidden timeline's event", marked, true, [](Clip& clip) { clip.onEvent("four", [] {}); }, true},
        {"a hidden timeline watched frame by frame", film, true,
         [](Clip& clip) { clip.child("film").onFrame(3, [] {}); }, true},
        {"a hidden timeline's element moved out of it", film, true,
         [this](Clip& clip) { clip.child("film.card").moveTo(_stage); }, true},
        {"a timer", film, true, [](Clip& clip) { clip.after(50ms, [] {}); }, true},
    };
    std::optional<double> bobbedTo;
    for (const Case& each : cases) {
        _stage.removeChildren();
        Clip& clip = place(each.body);
        clip.visible = !each.hidden;
        each.setUp(clip);
        // One frame goes by before the count is taken, so that the work of setting up is left out.
        frames(1);
        const auto before = _engine.scheduler.stirs();
        frames(30);
        EXPECT_EQ(_engine.scheduler.stirs() != before, each.stirs) << each.what;
        // Whether it stirs or not, it plays on as before.
        if (clip.has("bob")) {
            const double y = clip.child("bob").bounds().y;
            EXPECT_LT(y, 0) << each.what;
            // The first case with a loop has nothing to compare with and passes; later ones must
            // land exactly where it did, hidden or not.
            EXPECT_EQ(y, bobbedTo.value_or(y)) << each.what;
            bobbedTo = y;
        }
        if (clip.has("film")) {
            // One frame and then 30 more are a full round of the 30-frame timeline plus one, from
            // 1 to 2.
            EXPECT_EQ(clip.child("film").currentFrame(), 2) << each.what;
        }
    }
}

}  // namespace
}  // namespace glimmora
