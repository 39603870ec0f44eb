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
    /// Has the walking round's stage drawn while the rules show, and the costume round's whenever the judges have
    /// scored a walk, for it follows the last of them within seconds.
    void drawAhead();
    void showCostume(int walkingScore) override;

    CloudFriendData _opponent;
    /// Held as they will first show, so that their pictures are there for the screens that follow.
    std::unique_ptr<Clip> _walking;
    std::unique_ptr<Clip> _costume;
};

}  // namespace glimmora::cloud
