#pragma once

#include "features/superstar/MatchPage.h"
#include "net/CloudFriendData.h"

namespace glimmora::cloud {

/// One battle against a friend or the computer rival, played as a match of the contest is.
/// Its info holds the opponent's kind as "mode" and her record as "data".
class CloudBattle final : public superstar::MatchPage {
public:
    void initialize(const Info& info) override;

private:
    void readRecord();
    void begin();
    void showCostume(int walkingScore) override;

    CloudFriendData _opponent;
};

}  // namespace glimmora::cloud
