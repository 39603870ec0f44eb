#pragma once

#include "features/superstar/MatchPage.h"

namespace glimmora::superstar {

/// Wednesday's contest, in the first city that the player has not won yet.
class SuperPage final : public MatchPage {
public:
    void initialize(const Info& info) override;

private:
    void showIntro();
    void showCostume(int walkingScore) override;
};

}  // namespace glimmora::superstar
