#pragma once

#include "features/lesson/Step.h"

namespace glimmora::lesson {

/// "Listen & Repeat": each word or sentence is narrated, then lit from left to right at the same pace for the
/// player to say aloud.
class ListenStep final : public Step {
public:
    ListenStep(const Lesson& lesson, const StepHeading& heading);

    void pause() override;
    void resume() override;

    /// After the last one.
    Signal<> finished;

private:
    void show(int index);
    void narrate();
    void sweep();
    void light(double share);
    void goOn();

    ImageLoader& _picture = child<ImageLoader>("imageMc");
    Clip& _turn = child("turn");
    Clip& _highlight = child("highlight");
    TextField& _litText = _highlight.text("mask_textTxt");
    int _index = 0;
    Tween _sweep;
};

}  // namespace glimmora::lesson
