#pragma once

#include "features/clean/ItemTable.h"
#include "ui/AbstractPage.h"

namespace glimmora::clean {

/// The cleaning mission: draws today's stray things, shows them as a list, then plays the round.
class CleanPage final : public AbstractPage {
public:
    void initialize(const Info& info) override;

private:
    void showList();
    void startRound();

    std::vector<Stray> _strays;
};

}  // namespace glimmora::clean
