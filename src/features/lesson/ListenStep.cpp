/*
 * Leads the player through the lesson's entries in a chain of delayed calls: `show` puts up the
 * words, `narrate` plays them, `sweep` lights them, and `goOn` returns to `show` or emits
 * `finished`. The index and the narration engine are shared along the chain, so the order matters.
 */
#include "features/lesson/ListenStep.h"

#include <algorithm>

namespace glimmora::lesson {
namespace {

constexpr auto END_DELAY = 1000ms;

}  // namespace

ListenStep::ListenStep(const Lesson& lesson, const StepHeading& heading) : Step("lesson/listen", lesson, heading) {
    text("totalLearnTxt").setText(std::to_string(lesson.content().size()));
    show(0);
}

void ListenStep::pause() {
    Step::pause();
    // The sweep is a tween of this class, held here beside whatever the base step pauses.
    _sweep.setPaused(true);
}

void ListenStep::resume() {
    _sweep.setPaused(false);
    Step::resume();
}

void ListenStep::show(int index) {
    _index = index;
    const ContentData& data = _lesson.content()[index];
    text("textTxt").setText(data.text);
    text("meanTxt").setText(data.mean);
    text("currentLearnTxt").setText(std::to_string(index + 1));
    _litText.setText(data.text);
    // Hides the lit copy, so that the new words start unlit.
    light(0);
    _picture.show(data.image);
    scheduleUnpaused(BEAT, [this] { narrate(); });
}

void ListenStep::narrate() {
    _turn.gotoAndStop("listen");
    // An endless narration would never let the step go on.
    const int repeat = std::max(_lesson.level().read, 1);
    _readEngine.emplace(_lesson.content()[_index].voice, repeat,
                        [this] { scheduleUnpaused(BEAT, [this] { sweep(); }); });
}

void ListenStep::sweep() {
    _turn.gotoAndStop("repeat");
    // The sweep lasts as long as the narration, so the engine has to live until `goOn`.
    _sweep = tween(_readEngine->length(), Ease::LINEAR);
    _sweep.onUpdate([this](double share) { light(share); }).then([this] { goOn(); });
}

void ListenStep::light(double share) {
    const double width = _litText.textWidth();
    const double height = _litText.textHeight();
    // The clip starts at the left edge of text centred on 0: a width of 200 and a share of 0.25
    // light from -100 to -50.
    _highlight.clipRect = Rect{-width / 2, -height, width * share, 2 * height};
}

void ListenStep::goOn() {
    _readEngine.reset();
    _turn.gotoAndStop("rest");
    if (_index + 1 < std::ssize(_lesson.content())) {
        schedule(BEAT, [this] { show(_index + 1); });
    } else {
        schedule(END_DELAY, [this] { finished.emit(); });
    }
}

}  // namespace glimmora::lesson
