/*
 * Builds the small display pieces of a lesson step: its title bar and card, the picture, the clock
 * and the verdict panel. Each fills in children that its art already has, and the verdict panel
 * also moves itself in and out with tweens.
 */
#include "features/lesson/Widgets.h"

#include <filesystem>

#include "engine/Stage.h"
#include "ui/ClockFace.h"
#include "util/Numbers.h"

namespace glimmora::lesson {
namespace {

constexpr double TITLE_GAP = 10;

constexpr double PANEL_WIDTH = 312;
constexpr auto SLIDE_IN = 200ms;
constexpr auto SLIDE_OUT = 400ms;
constexpr auto VERDICT_DELAY = 200ms;

}  // namespace

StepTitle::StepTitle(const Art& art, const StepHeading& heading) : Clip(art) {
    double end = 0;
    const auto append = [&](const char* name, const std::string& words) {
        TextField& field = text(name);
        field.setText(words);
        field.x = end;
        // Widths of 20, 100 and 200 put the fields at 0, 30 and 140 and leave end at 350. The last
        // gap has no field after it, so the centring takes it off again: 340.
        end += roundToInt(field.textWidth()) + TITLE_GAP;
    };
    append("stepTxt", std::to_string(heading.number) + '.');
    append("titleTxt", heading.title);
    append("guideTxt", heading.guide);
    x = roundToInt((Stage::WIDTH - (end - TITLE_GAP)) / 2);
}

StepStarter::StepStarter(const StepHeading& heading, const char* emblem) : Clip("lesson/starter") {
    name = "starter";
    mouseChildren = false;
    child("stepNumberMc").gotoAndStop(heading.number + 1);
    child("emblem").gotoAndStop(emblem);
    text("titleTxt").setText(heading.title);
    text("textField").setText(heading.guide);
}

void ImageLoader::show(const std::string& file) {
    _picture.name = std::filesystem::path(file).stem();
    _picture.load(file, [this](bool loaded) {
        if (loaded) _picture.fitInto(_box.bounds());
    });
}

void StoryTimer::show(const TimerMSEC::Time& time) {
    showClockFace(*this, time.seconds, time.hundredths);
}

ViewOX::ViewOX(const Art& art) : View(art) {
    // _shownX has already taken the x of the layout, since member initializers run before this
    // body. Moving the panel earlier would lose the place it slides back to.
    x = -PANEL_WIDTH;
    visible = false;
}

void ViewOX::show(bool correct) {
    const char* label = resultLabel(correct);
    visible = true;
    // Holds the label's first frame during the slide; the delayed call plays on from there once
    // the panel has arrived, as both take 200 ms.
    gotoAndStop(label);
    tween(SLIDE_IN, Ease::SINE_OUT).x(_shownX);
    after(VERDICT_DELAY, [this, correct, label] {
        gotoAndPlay(label);
        sounds().playFX(correct ? FXConstant::LESSON_CORRECT : FXConstant::LESSON_WRONG, *this);
    });
}

void ViewOX::slideOut() {
    tween(SLIDE_OUT, Ease::SINE_OUT).x(-PANEL_WIDTH).then([this] { visible = false; });
}

}  // namespace glimmora::lesson
