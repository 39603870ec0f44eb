#pragma once

#include "ui/AbstractPage.h"

namespace glimmora::title {

/// Eight slides that tell a new player what the game is about, then lead on to her name.
class TutorialPage final : public AbstractPage {
public:
    TutorialPage();
    void initialize(const Info& /*info*/) override { showSlide(1); }

private:
    Action turnBy(int step);
    /// Slides count from 1, like the frames that hold them. Past the last one the page is left.
    void showSlide(int slide);

    Clip& _slides = child("aniMC");
    TextField& _caption = text("textField");
    Clip& _previous = child("buttonPrev");
};

}  // namespace glimmora::title
