#pragma once

#include "features/club/ConstantClub.h"
#include "ui/AbstractPage.h"

namespace glimmora::club {

/// The dating club: one sub-screen at a time, under a banner. A visit never resumes a date.
class Club final : public AbstractPage {
public:
    Club();
    void initialize(const Info& info) override;

private:
    void show(const ClubPageEvent& request);

    Clip& _container = child("containerMC");
};

}  // namespace glimmora::club
