/*
 * Shows the fee on the OK button and wires both buttons so that the first answer shuts the panel.
 */
#include "features/tarot/TarotAgain.h"

namespace glimmora::tarot {

TarotAgain::TarotAgain(Action ok, Action cancel) : View("tarot/again") {
    text("panel.titleField").setText(texts().TAROT_AGAIN_TITLE());
    TextField& offer = text("panel.textField");
    offer.setText(texts().TAROT_AGAIN());
    trackInJapanese(offer, -1);
    text("panel.buttonOK.label").setText(std::to_string(-FEE));

    Clip& panel = child("panel");
    // The panel stops taking the mouse before the answer runs, so a second tap on either button
    // cannot answer again.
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
