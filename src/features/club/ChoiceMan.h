#pragma once

#include "features/club/AbstractClub.h"

namespace glimmora::club {

/// The lobby, where the player picks one of the three men.
class ChoiceMan final : public AbstractClub {
public:
    ChoiceMan();

    static std::unique_ptr<Clip> sketch() { return std::make_unique<Clip>(ART); }
    /// The frame on which the lobby has opened.
    static constexpr int SETTLED = 9;

private:
    static constexpr const char* ART = "club/lobby";

    void offer(Man man, const char* voice);

    Sound _murmur = sounds().playFX(FXConstant::CLUB_LOBBY, *this);
};

}  // namespace glimmora::club
