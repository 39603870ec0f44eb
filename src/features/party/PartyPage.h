#pragma once

#include "ui/AbstractPage.h"

namespace glimmora::party {

/// One visit to the party that the info's "city" and "id" name. It ends with the goodbye popup.
class PartyPage final : public AbstractPage {
public:
    PartyPage();
    void initialize(const Info& info) override;

private:
    void openGoodbye(int newFollowers);

    int _cityID = 0;
    DisplayObject& _container = child("containerMC");
};

}  // namespace glimmora::party
