#pragma once

#include "ui/View.h"

namespace glimmora::guide {

/// Asks, over a shield, whether to spend cash on a pack. It removes itself with the answer.
class PopupIAP final : public View {
public:
    enum Mode { GOLD, GOLD_MAX, ENERGY };

    /// A pack as its button and this popup show it. The art of `GOLD_MAX` has its own title and icon.
    struct Label {
        Mode mode = GOLD;
        std::string title;
        std::string value;
        int iconID = 0;

        void showOn(Clip& clip) const;
    };

    PopupIAP(const Label& label, Action accepted);
};

}  // namespace glimmora::guide
