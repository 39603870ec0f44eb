/*
 * Leads to a lesson in two stages on one button: the first press swaps the message for the
 * language picker, the second starts the lesson. The picker writes the choice to the player, and
 * startLesson reads it back from there.
 */
#include "features/guide/GuideStudyStart.h"

#include "features/guide/GuideRules.h"
#include "ui/Entrances.h"

namespace glimmora::guide {

SelectLanguage::SelectLanguage(const Art& art) : View(art) {
    const auto offered = lessonLanguages(SetFont::language());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        choice(i).mouseChildren = false;
        // Frames count from 1 and the enum's values from 0, hence the added 1.
        choice(i).child("mc").gotoAndStop(static_cast<int>(offered[i]) + 1);
        choice(i).onClick([this, language = offered[i]] {
            player().setLessonLanguage(language);
            markChosen();
        });
    }
    markChosen();
}

void SelectLanguage::markChosen() {
    const auto offered = lessonLanguages(SetFont::language());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        choice(i).gotoAndStop(offered[i] == player().lessonLanguage() ? "on" : "off");
    }
}

void GuideStudyStart::initialize(const Info& /*info*/) {
    _picker.visible = false;
    leadTo("buttonBack", Constant::MISSION);
    onButton("buttonNext", [this] { _picker.visible ? startLesson() : showPicker(); });
}

void GuideStudyStart::showPicker() {
    panel().child("message").visible = false;
    fadeIn(_picker, PICKER_FADE);
    field("textField").typewrite(texts().GUIDE_LESSON_LANGUAGE(), PICKER_FADE);
}

void GuideStudyStart::startLesson() {
    const auto studied = player().lessonLanguage();
    // No choice and a choice of the player's own language are both turned down, and the picker
    // stays open.
    if (!studied || studied == player().language()) {
        popups().open(texts().TITLE_ATTENTION(), texts().LESSON_LANGUAGE());
        return;
    }
    // Lesson counts 0 to 2 open vocabulary kinds 0 to 2, count 3 the story list, and count 4
    // starts again at kind 0.
    const int kind = player().lessonCount() % (VOCABULARY_KINDS + 1);
    if (kind == VOCABULARY_KINDS) return changePage(Constant::STORY_LIST);
    changePage(Constant::VOCA_LIST, {{"id", kind}});
}

}  // namespace glimmora::guide
