#pragma once

#include "features/superstar/CostumeRound.h"
#include "features/superstar/SuperItemTable.h"
#include "net/CloudFriendData.h"

namespace glimmora::cloud {

/// The friend battle's costume round. It pays the reward or takes the penalty and saves it, then uploads the
/// verdict and shows it, whether or not the upload succeeded.
class StageCloudBattle final : public superstar::CostumeRound {
public:
    StageCloudBattle(const superstar::SuperItemData& contest, int walkingScore, const CloudFriendData& opponent);

    /// The round's screen as it first shows, to be drawn ahead.
    static std::unique_ptr<Clip> look();

private:
    void decided(bool win) override;
    void showReward();
    void showPenalty(int penalty);
    /// A closing popup, whose button leads back to the hub.
    Clip& addPopup(const Art& art);

    CloudFriendData _opponent;
};

}  // namespace glimmora::cloud
