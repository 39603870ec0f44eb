#pragma once

#include "ui/View.h"

namespace glimmora::tarot {

/// Offers a second reading for a fee. Only its first answer counts.
class TarotAgain final : public View {
public:
    /// In cash.
    static constexpr int FEE = 3;

    TarotAgain(Action ok, Action cancel);
};

}  // namespace glimmora::tarot
