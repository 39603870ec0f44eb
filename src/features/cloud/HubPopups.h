#pragma once

#include "net/CloudFriendData.h"
#include "ui/View.h"

namespace glimmora::cloud {

/// Shows the player face to face with an opponent and asks whether to battle her. It closes itself.
class BattleStartPopup final : public View {
public:
    BattleStartPopup(const std::string& myLook, const CloudFriendData& opponent, Action start);
};

/// Celebrates a better place: the player's bar climbs over the one she has passed. It closes itself.
class RankPassPopup final : public View {
public:
    RankPassPopup(const std::string& myLook, int myScore, int place, const CloudFriendData& passed);
};

}  // namespace glimmora::cloud
