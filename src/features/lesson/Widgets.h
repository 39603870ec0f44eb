#pragma once

#include "engine/Bitmap.h"
#include "ui/TimerMSEC.h"
#include "ui/View.h"

namespace glimmora::lesson {

/// What a step is called on its card and in its title bar.
struct StepHeading {
    int number = 1;
    std::string title;
    /// What to do, in the player's language.
    std::string guide;
};

/// The title bar of a running step.
class StepTitle final : public Clip {
public:
    StepTitle(const Art& art, const StepHeading& heading);
};

/// The card that announces a step. `emblem` is a label of its illustration.
class StepStarter final : public Clip {
public:
    StepStarter(const StepHeading& heading, const char* emblem);
};

/// A picture of the course, fitted into a white box. It goes by the name of its file.
class ImageLoader final : public Clip {
public:
    using Clip::Clip;
    void show(const std::string& file);

private:
    Clip& _box = child("box");
    Bitmap& _picture = child("holder").add<Bitmap>();
};

/// The countdown in four digits.
class StoryTimer final : public Clip {
public:
    using Clip::Clip;
    void show(const TimerMSEC::Time& time);
};

/// The panel that slides in from the left to say whether an answer was right.
class ViewOX final : public View {
public:
    explicit ViewOX(const Art& art);

    void show(bool correct);
    void slideOut();

private:
    double _shownX = x;
};

/// The label of a result on the panel and on the result marks.
constexpr const char* resultLabel(bool correct) {
    return correct ? "correct" : "incorrect";
}

}  // namespace glimmora::lesson
