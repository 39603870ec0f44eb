#pragma once

#include "features/superstar/CostumeRound.h"
#include "features/superstar/SuperItemTable.h"
#include "net/CloudFriendData.h"

namespace glimmora::cloud {

/// The friend battle's costume round. It uploads the verdict, then pays the reward or takes the penalty,
/// whether or not the upload succeeded.
class StageCloudBattle final : public superstar::CostumeRound {
public:
    StageCloudBattle(const superstar::SuperItemData& contest, int walkingScore, const CloudFriendData& opponent);

    /// The round's screen as it first shows, to be drawn ahead.
    static std::unique_ptr<Clip> look();

private:
    void decided(bool win) override;
    void settle(bool win);
    void reward();
    void penalise();
    /// A closing popup, whose button leads back to the hub.
    Clip& addPopup(const Art& art);

    CloudFriendData _opponent;
};

}  // namespace glimmora::cloud
