/*
 * Sets up the screens that lead into a match: a welcome, an intro with the city's title, and the
 * rules. Each hands its onward button the action it was given, so the caller decides what follows;
 * the welcome can also go back by itself. `PopupIntro::sketch` gives a still of the intro for
 * drawing ahead.
 */
#include "features/superstar/OpeningPopups.h"

#include "features/superstar/CostumeRound.h"

namespace glimmora::superstar {

PopupWelcome::PopupWelcome(Action onStart) : View("superstar/opening#welcome") {
    // The image shows only for a player whose `superstarClear` is above zero.
    child("imageMC").visible = player().superstarClear() > 0;
    text("textField").setText(texts().SUPERSTAR_WELCOME());
    button("buttonStart", std::move(onStart));
    button("buttonBack", [this] { changePage(Constant::CHECK_EVENT); });
    startFanfares(*this);
}

PopupIntro::PopupIntro(std::string_view city, Action onNext) : View(ART) {
    text("panel.titleField").setText(texts().getSuperStarTitle(city));
    text("panel.textField").setText(texts().SUPERSTAR_INTRO());
    button("panel.buttonNext", std::move(onNext));
    popIn(child("panel"));
}

std::unique_ptr<Clip> PopupIntro::sketch() {
    auto intro = std::make_unique<Clip>(ART);
    // The crowd rises from below the stage on a timeline of its own, one level down.
    for (const auto& part : intro->child("cheer").children()) {
        // Stopping each clip on its last frame gives the crowd as it stands once risen. Children
        // that are not clips have no timeline and are passed over.
        if (auto* rising = dynamic_cast<Clip*>(part.get())) rising->gotoAndStop(rising->totalFrames());
    }
    return intro;
}

PopupTutorial::PopupTutorial(Action onNext) : View(ART) {
    text("panel.textField1").setText(texts().SUPERSTAR_TUTORIAL1());
    text("panel.textField2").setText(texts().SUPERSTAR_TUTORIAL2());
    button("panel.buttonNext", std::move(onNext));
    popIn(child("panel"));
}

}  // namespace glimmora::superstar
