/*
 * Drives the stage with pointer and keyboard input, and checks which object receives it. A press
 * finds the topmost object that takes input, a release may complete a click, and events climb from
 * there to the parents. Dragging and typing build on the same path: a drag begins inside a press,
 * and a tap on an editable field gives it the focus that typed text needs.
 */
#include "EngineTest.h"

namespace glimmora {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TheTopmostDrawnShapeTakesThePointer) {
    auto& page = place(R"svg(
        <clipPath id="half"><path d="M0 0h25v50h-25z"/></clipPath>
        <rect id="ground" width="960" height="640"/>
        <circle id="round" cx="50" cy="50" r="50"/>
        <rect id="clear" x="100" width="50" height="50" opacity="0"/>
        <rect id="hidden" x="200" width="50" height="50" g:hidden="true"/>
        <rect id="glow" x="300" width="50" height="50" g:input="off"/>
        <rect id="area" x="400" width="50" height="50" fill="none" g:input="area"/>
        <g id="masked" transform="translate(500)" clip-path="url(#half)"><rect width="50" height="50"/></g>)svg");
    // The listener sits on the page and is reached by clicks on its parts, so one listener can
    // note what lay under each tap.
    page.on<ClickEvent>([&](const ClickEvent& click) { _log.push_back(_stage.hitTest(click.position)->path()); });
    // At (50, 5) the circle is hit, 45 from its centre, but (2, 5) is about 66 away and falls
    // through to the ground, though it lies in the circle's square. Zero opacity still takes the
    // pointer, while hidden and input-off parts let it through. The clip path is 25 wide, so 510
    // hits the group and 540 does not.
    for (const double x : {50, 2, 110, 210, 310, 410, 510, 540}) tap({x, 5});
    EXPECT_EQ(_log, (Log{"round", "ground", "clear", "ground", "ground", "area", "masked", "ground"}));
}

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheSameObjectAndFollowsTheRelease) {
    auto& button = _stage.add();
    box(button, {0, 0, 10, 10});
    box(button, {10, 0, 10, 10});
    button.onPress(note("press"));
    button.onClick(note("click"));
    button.onReleaseAnywhere(note("release"));
    // Releasing at 15 is over the button's other box, which still counts as the same button and
    // clicks. At 500 there is nothing, so the release is told but no click follows.
    for (const double releaseAt : {15, 500}) {
        _stage.pointerDown({5, 5});
        _stage.pointerUp({releaseAt, 5});
    }
    EXPECT_EQ(_log, (Log{"press", "release", "click", "press", "release"}));
}

TEST_F(InputTest, InputCanBeTurnedOffForTheChildrenOnly) {
    auto& panel = _stage.add();
    box(panel, {0, 0, 10, 10}).onClick(note("child"));
    panel.onClick(note("panel"));
    // The tap on the box now counts as one on the panel itself, and the child hears nothing. With
    // the panel's own input off as well, the second tap reaches neither.
    panel.mouseChildren = false;
    tap({5, 5});
    panel.mouseEnabled = false;
    tap({5, 5});
    EXPECT_EQ(_log, Log{"panel"});
}

TEST_F(InputTest, ADraggedObjectKeepsItsGripAndItsLimits) {
    auto& holder = _stage.add();
    holder.setScale(2);
    auto& knob = box(holder, {0, 0, 10, 10});
    knob.onPress([&] { knob.startDrag(Rect{0, 0, 100, 0}); });
    _stage.pointerDown({10, 10});
    // The pointer moves 60 on the stage, which is 30 inside a holder of scale 2, and the limits
    // have no height, so y stays 0. The release moves the knob once more, by far too much, so it
    // stops at 100. The move after it no longer drags.
    _stage.pointerMove({70, 300});
    EXPECT_EQ(knob.position(), (Point{30, 0}));
    _stage.pointerUp({2000, 10});
    _stage.pointerMove({10, 10});
    EXPECT_EQ(knob.position(), (Point{100, 0}));
}

TEST_F(InputTest, AnEditableFieldTakesAnyTextWhileItHasTheFocus) {
    auto& field = place(R"(<text id="name" y="20" g:box="200 40" g:editable="true"/>)").text("name");
    field.focusIn.connect(field, note("in"));
    field.focusOut.connect(field, note("out"));
    _stage.typeText("unheard");
    tap({150, 20});
    // Markup stays plain text, and the byte that is not valid UTF-8 becomes the replacement
    // character. The backspace then takes away one whole Korean character, not one of its three
    // bytes.
    _stage.typeText("<b>\xff 한글");
    _stage.backspace();
    tap({500, 500});
    _stage.typeText("unheard");
    EXPECT_EQ(field.text(), "<b>\uFFFD 한");
    EXPECT_EQ(_log, (Log{"in", "out"}));
}

TEST_F(InputTest, AnEditableFieldStopsAtItsLimitCountingCharactersNotBytes) {
    auto& field = place(R"(<text id="name" y="20" g:box="200 40" g:editable="true"/>)").text("name");
    // The two Korean characters take three bytes each, so the field holds 4 characters in 8 bytes.
    // After the backspace there is room for one more, and the second z is dropped.
    field.setMaxChars(4);
    tap({150, 20});
    _stage.typeText("ab한글xyz");
    EXPECT_EQ(field.text(), "ab한글");
    _stage.backspace();
    _stage.typeText("zz");
    EXPECT_EQ(field.text(), "ab한z");
}

TEST_F(InputTest, AFloodOfTextIsCutBetweenTwoCharacters) {
    auto& field = place(R"(<text id="name" g:box="200 40"/>)").text("name");
    std::string flood;
    while (flood.size() < 100'000) flood += "한";
    field.setText(flood);
    // The text kept is 1023 bytes, which is 341 whole characters of three bytes.
    EXPECT_EQ(field.text(), flood.substr(0, 1023));
}

}  // namespace
}  // namespace glimmora
