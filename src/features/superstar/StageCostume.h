#pragma once

#include "features/superstar/CostumeRound.h"
#include "features/superstar/SuperItemTable.h"

namespace glimmora::superstar {

/// The contest's costume round, against the city's host. It books a win and ends the day's contest.
class StageCostume final : public CostumeRound {
public:
    StageCostume(int city, const SuperItemData& contest, int walkingScore);

private:
    void decided(bool win) override;

    int _city;
    const SuperItemData& _contest;
};

}  // namespace glimmora::superstar
