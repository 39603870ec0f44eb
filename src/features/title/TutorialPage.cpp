/*
 * Steps through slides held as frames of one clip, brightening each while its caption is typed
 * out. The clip's current frame is the only record of the position: turnBy reads it at each tap
 * and showSlide moves it.
 */
#include "features/title/TutorialPage.h"

#include <algorithm>
#include <array>

#include "engine/Renderer.h"

namespace glimmora::title {
namespace {

constexpr std::array CAPTIONS{&IText::TUTORIAL1, &IText::TUTORIAL2, &IText::TUTORIAL3, &IText::TUTORIAL4,
                              &IText::TUTORIAL5, &IText::TUTORIAL6, &IText::TUTORIAL7, &IText::TUTORIAL8};
constexpr auto FADE_TIME = 0.5s;
constexpr auto WRITING_TIME = 0.8s;

}  // namespace

TutorialPage::TutorialPage() : AbstractPage("title/tutorial") {
    makeButton(_previous, SILENT, turnBy(-1));
    button("buttonNext", SILENT, turnBy(1));
}

Action TutorialPage::turnBy(int step) {
    // The lower bound keeps a step back from slide 1 on slide 1; showSlide deals with the upper
    // end.
    return [this, step] { showSlide(std::max(_slides.currentFrame() + step, 1)); };
}

void TutorialPage::showSlide(int slide) {
    if (slide > _slides.totalFrames()) return changePage(Constant::GUIDE_INTRO, {{"next", Constant::GUIDE_NEWNAME}});
    if (slide == _slides.totalFrames()) playFX(FXConstant::TUTORIAL_OPEN);
    _previous.visible = slide > 1;

    _slides.gotoAndStop(slide);
    // The next slide is as large as the stage, several layers deep: it is drawn while this one is read.
    if (slide < _slides.totalFrames()) Renderer::drawAhead(_slides, slide + 1);
    _slides.brightness = -1;
    _slides.tween(FADE_TIME, Ease::SINE_OUT).brightness(0);
    // Slide 1 takes caption 0. A clip with more frames than captions would make at() throw.
    _caption.typewrite(std::invoke(CAPTIONS.at(slide - 1), texts()), WRITING_TIME);
}

}  // namespace glimmora::title
