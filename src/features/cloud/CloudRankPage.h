#pragma once

#include "features/cloud/AbstractCloudPage.h"
#include "features/cloud/MemberList.h"

namespace glimmora::cloud {

/// The rows of the ranking: the friends in the server's order, with the computer rival and then the player
/// each put before the first row that has a lower score. So a tie goes against the player.
std::vector<CloudFriendData> mergeRanking(std::vector<CloudFriendData> friends, const CloudFriendData& rival,
                                          const CloudFriendData& player);

/// This week's ranking of the player, her friends and the computer rival, from which battles are started.
class CloudRankPage final : public AbstractCloudPage {
public:
    /// `hub` owns the request, so that a ranking which comes after the player has turned elsewhere is still kept.
    explicit CloudRankPage(const Owner& hub);
    void start() override;

private:
    void receive(const Result<ResultGameRank>& ranking);
    void build();

    const Owner& _hub;
    MemberList& _list = child<MemberList>("list");
};

}  // namespace glimmora::cloud
