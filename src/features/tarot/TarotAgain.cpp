#include "features/tarot/TarotAgain.h"

namespace glimmora::tarot {

TarotAgain::TarotAgain(Action ok, Action cancel) : View("tarot/again") {
    text("panel.titleField").setText(texts().TAROT_AGAIN_TITLE());
    text("panel.textField").setText(texts().TAROT_AGAIN());
    text("panel.buttonOK.label").setText(std::to_string(-FEE));

    Clip& panel = child("panel");
    const auto once = [&panel](Action answer) {
        return [&panel, answer = std::move(answer)] {
            panel.mouseEnabled = false;
            answer();
        };
    };
    button("panel.buttonOK", once(std::move(ok)), SILENT);
    button("panel.buttonCancel", once(std::move(cancel)), SILENT);
    popIn(panel);
}

}  // namespace glimmora::tarot
