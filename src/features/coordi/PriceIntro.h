#pragma once

#include "features/coordi/AbstractPricePage.h"

namespace glimmora::coordi {

/// Explains the price game and announces today's range. The fee is paid by now, so there is no way back.
class PriceIntro final : public AbstractPricePage {
public:
    PriceIntro();
    void initialize(const Info& info) override;

private:
    Clip& _start = child("buttonStart");
    int _row = CoordiList::getInstance().rowFor(player().coordiLevel());
};

}  // namespace glimmora::coordi
