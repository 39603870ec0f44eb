#pragma once

#include <vector>

#include "engine/TextField.h"

namespace glimmora {

struct ShownText {
    const TextField* field;
    /// It cannot be read whole: it does not fit its box, or its letters run under or over another part of its art.
    bool cutOff;
};

/// The texts under `root` that show, in the order in which they are drawn.
///
/// A text's neighbours are the parts of the clip that holds it and of the clip that holds that one. Another text
/// that meets its letters cuts both off, and so does a part drawn over some of them, where it is really drawn:
/// an icon, a button, the next row. Meant are what the letters are written on, which lies beneath them; a part
/// that hides them all, such as a popup's shade, and whatever comes after it; the line through an old price; and
/// what moves apart from the text or lets presses through, such as confetti, sparkles and light.
std::vector<ShownText> shownTexts(const DisplayObject& root);

}  // namespace glimmora
