#pragma once

#include <string_view>

#include "engine/Result.h"
#include "net/CloudBattleConstant.h"
#include "net/CloudResults.h"

namespace glimmora {

/// Builds the game server's requests and reads its replies. Any text is safe to read: what cannot
/// be understood is a failure or reads as zeros.
class GetCloudData {
public:
    /// The most rows read from a ranking: its hundred leaders and a row of the player's own.
    static constexpr std::size_t MOST_RANKED = 101;
    /// The most rows read from a list of friends or invitations: no player may have more friends.
    static constexpr std::size_t MOST_FRIENDS = CloudBattleConstant::LIMIT_FRIENDS;

    /// Without `isSecured`, messages travel as plain text, with neither cipher nor Base64.
    explicit GetCloudData(std::string secureKey, bool isSecured = true)
        : _secureKey(std::move(secureKey)), _isSecured(isSecured) {}

    /// The fields as the text of a request.
    std::string getData(const std::vector<std::string>& fields) const;

    Result<NameStatus> resultSearchName(std::string_view reply) const;
    Result<ResultJoin> resultJoin(std::string_view reply) const;
    Result<int> resultInning(std::string_view reply) const;
    Result<ResultGameData> resultGameInfo(std::string_view reply) const;
    /// A refusal reads as no list and no time left. The rows' `gameTime` is left 0. The first MOST_FRIENDS
    /// rows are read, and nothing after them; the same holds for the invitations.
    ResultGameRank resultGameRank(std::string_view reply) const;
    ResultSearchFriend resultSearchFriend(std::string_view reply) const;
    /// Never a refusal: what holds no whole row, "error" included, is an empty list.
    Result<std::vector<CloudFriendData>> resultInvitedList(std::string_view reply) const;

    /// Anything but a refusal is a success.
    static Result<Done> resultUpload(std::string_view reply);
    /// Anything but well-formed XML, an empty reply included, counts as no answer. The rows end before the first
    /// one without a name, or after MOST_RANKED.
    static Result<Ranking> resultRanking(std::string_view reply);

private:
    std::string decoding(std::string_view reply) const;
    std::string decodingBase64(std::string_view reply) const;

    std::string _secureKey;
    bool _isSecured;
};

}  // namespace glimmora
