#pragma once

#include "features/cloud/AbstractCloudPage.h"
#include "features/cloud/InfoPanel.h"
#include "net/UnsentResult.h"
#include "ui/AbstractPage.h"

namespace glimmora::cloud {

/// The hub of the weekly friend battle: the player's week on the left, one sub-screen on the right.
/// Every visit reads her record afresh and tells the server how she looks.
class CloudIndex final : public AbstractPage {
public:
    CloudIndex();
    void initialize(const Info& info) override;

private:
    void showRecord(const Result<SettledRecord>& week);
    void show(Screen screen);
    void showPlace(const RankEvent& rank);
    void challenge(const CloudFriendData& opponent);
    void startBattle(const CloudFriendData& opponent);
    void goHome();

    InfoPanel& _panel = child<InfoPanel>("infoMC");
    Clip& _screens = child("screens");
    std::string _look;
};

}  // namespace glimmora::cloud
