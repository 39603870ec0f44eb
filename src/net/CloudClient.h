#pragma once

#include "engine/Service.h"
#include "net/GetCloudData.h"
#include "net/SendCloudData.h"

namespace glimmora {

/// The game server as the screens see it: one function for each endpoint, asking as the member in CloudInfo.
///
/// `done` is called once, on a later frame and within 15 seconds, unless `owner` has ended by then; the
/// request itself goes on regardless. `result.timedOut()` tells the cut-off from other failures.
class CloudClient final : public Service<CloudClient> {
public:
    enum class Week { THIS, LAST };

    CloudClient(std::string_view server, std::string secureKey) : _transport(server), _protocol(std::move(secureKey)) {}

    // Registration. The caller stores the new member code in CloudInfo.
    void searchName(const Owner& owner, const std::string& name, Callback<NameStatus> done);
    void join(const Owner& owner, const std::string& name, Callback<ResultJoin> done);
    /// The id by which the advert server knows a player: her device's id and her name, enciphered.
    std::string playerID(const std::string& deviceID, const std::string& name) const {
        return _protocol.getData({deviceID + name});
    }

    // Followers and the ordering game.
    void saveFollow(const Owner& owner, int followers, Callback<Done> done);
    void rankFollow(const Owner& owner, Callback<Ranking> done);
    void saveOrder(const Owner& owner, int score, Callback<Done> done);
    void rankOrder(const Owner& owner, Week week, Callback<Ranking> done);

    // The friend battle. A refused ranking is no failure: it reads as no list.
    void getInning(const Owner& owner, Callback<int> done);
    void loadGameInfo(const Owner& owner, Callback<ResultGameData> done);
    void saveGameData(const Owner& owner, int charm, const std::string& look, Callback<Done> done = {});
    /// The friends' rows come with their `gameTime`, as of game day `today`.
    void rankGame(const Owner& owner, int today, Callback<ResultGameRank> done);
    /// `opponent` is the rival's `id`: "" or "0" for the computer rival.
    void saveGameResult(const Owner& owner, const std::string& opponent, int newScore, bool won, Callback<Done> done);

    // Friends. `code` is the other member's `id`.
    void searchFriend(const Owner& owner, const std::string& name, Callback<ResultSearchFriend> done);
    void inviteFriend(const Owner& owner, const std::string& code, Callback<Done> done);
    void inviteList(const Owner& owner, Callback<std::vector<CloudFriendData>> done);
    void inviteAccept(const Owner& owner, const std::string& code, Callback<Done> done);
    void inviteDeny(const Owner& owner, const std::string& code, Callback<Done> done);

    /// The owner of requests that must outlive the screen that makes them. They end with the client.
    const Owner& lasting() const { return _lasting; }

private:
    template <class T, class Reader>
    void ask(const Owner& owner, const char* endpoint, const std::vector<std::string>& fields, Reader read,
             Callback<T> done);
    template <class Parsed>
    auto reader(Parsed (GetCloudData::*read)(std::string_view) const) const;

    SendCloudData _transport;
    GetCloudData _protocol;
    Owner _lasting;
};

}  // namespace glimmora
