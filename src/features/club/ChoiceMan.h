#pragma once

#include "features/club/AbstractClub.h"

namespace glimmora::club {

/// The lobby, where the player picks one of the three men.
class ChoiceMan final : public AbstractClub {
public:
    ChoiceMan();

private:
    void offer(Man man, const char* voice);

    Sound _murmur = sounds().playFX(FXConstant::CLUB_LOBBY, *this);
};

}  // namespace glimmora::club
