#pragma once

#include "features/guide/AbstractGuide.h"

namespace glimmora::guide {

/// Two buttons that offer the languages other than the interface's. A choice goes straight into the record.
class SelectLanguage final : public View {
public:
    explicit SelectLanguage(const Art& art);

private:
    Clip& choice(std::size_t index) { return child("button" + std::to_string(index)); }
    void markChosen();
};

/// Before a lesson: a word from the butler, then the choice of the language to study.
class GuideStudyStart final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;

private:
    static constexpr auto PICKER_FADE = 500ms;
    /// Lessons are taken in turn: three kinds of vocabulary, then a story.
    static constexpr int VOCABULARY_KINDS = 3;

    void showPicker();
    void startLesson();

    SelectLanguage& _picker = panel().child<SelectLanguage>("languageMC");
};

}  // namespace glimmora::guide
