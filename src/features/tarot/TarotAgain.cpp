#include "features/tarot/TarotAgain.h"

#include "engine/Language.h"

namespace glimmora::tarot {

TarotAgain::TarotAgain(Action ok, Action cancel) : View("tarot/again") {
    text("panel.titleField").setText(texts().TAROT_AGAIN_TITLE());
    TextField& offer = text("panel.textField");
    offer.setText(texts().TAROT_AGAIN());
    if (Locale::getInstance().language == Language::JAPANESE) {
        TextStyle tighter = offer.style();
        tighter.letterSpacing = -1;
        offer.setStyle(tighter);
    }
    text("panel.buttonOK.label").setText(std::to_string(-FEE));

    Clip& panel = child("panel");
    const auto once = [&panel](Action answer) {
        return [&panel, answer = std::move(answer)] {
            panel.mouseEnabled = false;
            answer();
        };
    };
    button("panel.buttonOK", SILENT, once(std::move(ok)));
    button("panel.buttonCancel", SILENT, once(std::move(cancel)));
    popIn(panel);
}

}  // namespace glimmora::tarot
