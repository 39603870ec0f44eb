#pragma once

#include "server/Calendar.h"
#include "server/Members.h"
#include "server/Rankings.h"
#include "server/Response.h"
#include "server/Throttle.h"

namespace glimmora::server {

class Request;

/// The game server's endpoints: reads a request, has Members and Rankings carry it out, words the reply.
class GameServer {
public:
    GameServer(Database& database, Throttle& throttle, std::string secureKey, WallClock clock,
               std::chrono::sys_seconds founded);

    /// `endpoint` is the path under the protocol's root, `data` the value of the form's one field, `client`
    /// what the throttle counts it under.
    Response answer(std::string_view endpoint, std::string_view data, std::string_view client);

private:
    /// How a reply is wrapped on its way out.
    enum class Wrapping { PLAIN, BASE64, CIPHER };
    struct Endpoint;
    static const Endpoint* find(std::string_view path);

    std::optional<std::string> decipher(std::string_view data) const;
    std::string wrap(const std::string& reply, Wrapping wrapping) const;

    Week week() const { return weekAt(_clock(), _founded); }
    /// The member whose credential is the first field. She is claimed once the request has been carried out,
    /// which costs a write only the first time.
    MemberId asker(const Request& request);
    /// The member whose public code is the second field.
    MemberId other(const Request& request);
    std::string rankingXml(Board board, MemberId member, std::string_view heading);
    std::string orderRankingXml(Week week, MemberId member);

    std::string searchName(const Request& request);
    std::string join(const Request& request);
    std::string saveFollow(const Request& request);
    std::string rankFollow(const Request& request);
    std::string saveOrder(const Request& request);
    std::string rankOrder(const Request& request);
    std::string rankOrderLast(const Request& request);
    std::string saveGameData(const Request& request);
    std::string saveGameResult(const Request& request);
    std::string loadGameInfo(const Request& request);
    std::string rankGame(const Request& request);
    std::string getInning(const Request& request);
    std::string searchFriend(const Request& request);
    std::string inviteFriend(const Request& request);
    std::string inviteList(const Request& request);
    std::string inviteAccept(const Request& request);
    std::string inviteDeny(const Request& request);

    Throttle& _throttle;
    Members _members;
    Rankings _rankings;
    std::string _secureKey;
    WallClock _clock;
    std::chrono::sys_seconds _founded;
    /// Of the request being answered.
    std::string_view _client;
    std::optional<Holder> _asker;
};

}  // namespace glimmora::server
