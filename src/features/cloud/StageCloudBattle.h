#pragma once

#include "features/superstar/CostumeRound.h"
#include "features/superstar/SuperItemTable.h"
#include "net/CloudFriendData.h"

namespace glimmora::cloud {

/// The friend battle's costume round. As it begins, before any score shows, it pays the reward or takes the
/// penalty and saves that with the result marked unsent; once the scores have told it, it uploads the result
/// and shows the verdict, whether or not the upload succeeded.
class StageCloudBattle final : public superstar::CostumeRound {
public:
    StageCloudBattle(const superstar::SuperItemData& contest, int walkingScore, const CloudFriendData& opponent);

    /// The round's screen as it first shows, to be drawn ahead.
    static std::unique_ptr<Clip> look();

private:
    /// Pays or takes what the outcome brings, and saves it with the result still to be sent.
    void book(bool win);
    void decided(bool win) override;
    void showReward();
    void showPenalty(int penalty);
    /// A closing popup, whose button leads back to the hub.
    Clip& addPopup(const Art& art);

    CloudFriendData _opponent;
    int _penalty = 0;
};

}  // namespace glimmora::cloud
