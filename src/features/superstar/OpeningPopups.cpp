#include "features/superstar/OpeningPopups.h"

#include "features/superstar/CostumeRound.h"

namespace glimmora::superstar {
namespace {

constexpr const char* INTRO_ART = "superstar/opening#intro";
constexpr const char* TUTORIAL_ART = "superstar/opening#tutorial";

}  // namespace

PopupWelcome::PopupWelcome(Action onStart) : View("superstar/opening#welcome") {
    child("imageMC").visible = player().superstarClear() > 0;
    text("textField").setText(texts().SUPERSTAR_WELCOME());
    button("buttonStart", std::move(onStart));
    button("buttonBack", [this] { changePage(Constant::CHECK_EVENT); });
    startFanfares(*this);
}

PopupIntro::PopupIntro(std::string_view city, Action onNext) : View(INTRO_ART) {
    text("panel.titleField").setText(texts().getSuperStarTitle(city));
    text("panel.textField").setText(texts().SUPERSTAR_INTRO());
    button("panel.buttonNext", std::move(onNext));
    popIn(child("panel"));
}

std::unique_ptr<Clip> PopupIntro::sketch() {
    return std::make_unique<Clip>(INTRO_ART);
}

PopupTutorial::PopupTutorial(Action onNext) : View(TUTORIAL_ART) {
    text("panel.textField1").setText(texts().SUPERSTAR_TUTORIAL1());
    text("panel.textField2").setText(texts().SUPERSTAR_TUTORIAL2());
    button("panel.buttonNext", std::move(onNext));
    popIn(child("panel"));
}

std::unique_ptr<Clip> PopupTutorial::sketch() {
    return std::make_unique<Clip>(TUTORIAL_ART);
}

}  // namespace glimmora::superstar
