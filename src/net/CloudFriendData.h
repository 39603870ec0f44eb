#pragma once

#include <string>

#include "net/CloudBattleConstant.h"

namespace glimmora {

/// Someone in the friend battle: another member, the computer rival or the player.
struct CloudFriendData {
    /// The code by which requests name the member; "" for the computer rival.
    std::string id;
    std::string name;
    CloudBattleConstant::Kind type = CloudBattleConstant::NONE;
    int score = 0;
    int win = 0;
    int lose = 0;
    /// The look, as the server sent it: it may be empty or unreadable.
    std::string data;
    int charm = 0;
    /// The game day of the last battle against this rival; 0 is never.
    int gameTime = 0;

    /// Whether the pause after the last battle is over.
    bool canBattle(int today) const { return gameTime <= 0 || today - gameTime >= CloudBattleConstant::COOLDAY; }

    bool operator==(const CloudFriendData&) const = default;
};

}  // namespace glimmora
