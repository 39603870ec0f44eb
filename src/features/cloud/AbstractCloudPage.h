#pragma once

#include "net/CloudClient.h"
#include "net/CloudProxy.h"
#include "text/ICloudText.h"
#include "ui/View.h"

namespace glimmora::cloud {

// What the parts of the hub tell it. All of these bubble.

/// Asks for another sub-screen.
enum class Screen { RANK, ADD, INVITED };

/// The player wants to battle this opponent.
struct ChallengeEvent {
    const CloudFriendData& opponent;
};

/// The ranking has found the player's place.
struct RankEvent {
    int place;
    /// Whom she has overtaken, when the place is better than the one she saw last.
    const CloudFriendData* passed;
};

/// How many requests are waiting now, and whether one has just been accepted.
struct InvitedEvent {
    int waiting;
    bool accepted = false;
};

/// Tells that the server could not be reached.
PopupManager::Answer& showNetworkError(const std::string& title = ICloudText::TITLE_ATTENTION());

/// Tells that the server has not answered in time, and then goes on with the day.
void leaveAfterTimeOut(DisplayObject& sender);

/// One of the sub-screens on the right of the hub.
class AbstractCloudPage : public View {
public:
    using View::View;

    /// Called once it is on the stage.
    virtual void start() {}

protected:
    static CloudClient& server() { return CloudClient::getInstance(); }
    static CloudProxy& cache() { return CloudProxy::getInstance(); }
    const ICloudText& cloudTexts() const { return _cloudTexts; }

    /// The subtitle follows the title on its line.
    void setHeading(const std::string& title, const std::string& subtitle = "");
    /// Makes "buttonClose" lead back to the ranking.
    void closeToRanking();

private:
    ICloudText _cloudTexts = GetCloudText::getText();
};

/// The friends in the ranking; 0 while it has to be asked for again.
int countFriends();

}  // namespace glimmora::cloud
