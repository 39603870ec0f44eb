#pragma once

#include "features/cloud/AbstractCloudPage.h"
#include "features/cloud/MemberList.h"

namespace glimmora::cloud {

/// The friend requests that others have sent to the player, each to be accepted or refused.
class CloudInvitedPage final : public AbstractCloudPage {
public:
    CloudInvitedPage();
    void start() override;

private:
    void build(const std::vector<CloudFriendData>& senders);
    void answer(MemberBar& row, bool accept);
    void finishAnswer(MemberBar& row, bool accepted);

    MemberList& _list = child<MemberList>("list");
    /// Counted on here, because every answer drops the ranking's list.
    int _friends = countFriends();
};

}  // namespace glimmora::cloud
