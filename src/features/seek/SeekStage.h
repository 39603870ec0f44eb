#pragma once

#include "features/party/PartyStage.h"

namespace glimmora::seek {

/// A large party room full of black silhouettes, one of whom is the boyfriend. Each can be picked once.
class SeekStage final : public party::PartyStage {
public:
    /// One of the eight rooms that the game is played in.
    static party::PartyLayout drawRoom();

    explicit SeekStage(const party::PartyLayout& layout);

    /// With true when it is he.
    Signal<bool> picked;

private:
    static constexpr auto WRONG_TIME = 1s;
    static constexpr auto LEAVE_DELAY = 1200ms;

    void clickNPC(party::NPC& guest, DisplayObject& slot) override;
    void showWrong(Point position);

    const party::NPC* _target = nullptr;
};

}  // namespace glimmora::seek
