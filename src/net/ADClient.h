#pragma once

#include "engine/Service.h"
#include "net/ADItem.h"
#include "net/SendCloudData.h"

namespace glimmora {

/// The advert server as the screens see it, asking as the player in UserInfoManager.
/// Requests end and are answered as those of CloudClient.
class ADClient final : public Service<ADClient> {
public:
    enum class Claim {
        PAID,
        OVERUSED,  ///< The server has granted it before.
    };

    ADClient(std::string_view server, int market) : _transport(server), _market(market) {}

    /// The most adverts read from a list: far more than anyone scrolls through. Each may fetch a picture,
    /// so the server must not decide.
    static constexpr std::size_t MOST_ADS = 50;

    /// The first MOST_ADS adverts for a place in the game; there may be none. `language` is "KOR", "JPN" or "ENG".
    void getADList(const Owner& owner, ADConstant::Position position, const std::string& language,
                   Callback<std::vector<ADItem>> done);

    /// Claims an advert and, if the server agrees, pays its reward before `done` is called.
    /// It pays even if `owner` has ended meanwhile.
    void sendADData(const Owner& owner, const ADItem& item, Callback<Claim> done);

private:
    SendCloudData _transport;
    int _market;
};

}  // namespace glimmora
