#pragma once

#include <array>

#include "ui/AbstractPage.h"
#include "ui/AvatarStage.h"
#include "ui/Celebration.h"

namespace glimmora::makeup {

/// The morning makeup: the player tries on a few looks in an endless carousel and applies one, which
/// brings a bonus by chance.
class MakeupPage final : public AbstractPage {
public:
    MakeupPage();
    void initialize(const Info& info) override;

private:
    void wireTurn(std::string_view area, std::string_view arrow, int direction);
    /// The place that lies `offset` from the selected one, round the ring.
    int placeAt(int offset) const;
    DisplayObject& addCard(const ItemData& look, double x);
    void turn(int direction);
    void tryOn();
    void apply();

    Clip& _carousel = child("carousel");
    AvatarStage& _figure = child("avatar").add<AvatarStage>();
    std::array<StarBlast*, 2> _bursts{&child<StarBlast>("starLeft"), &child<StarBlast>("starRight")};

    ItemArray _looks;
    int _selected = 0;
    /// The left neighbour, the selected look and the right neighbour. Cards are made as they come into
    /// sight, so the ring may hold any number of looks.
    std::array<DisplayObject*, 3> _cards{};
};

}  // namespace glimmora::makeup
