#include "net/ADClient.h"

#include <algorithm>
#include <limits>

#include "model/LinkConstant.h"
#include "model/UserInfoManager.h"
#include "util/Base64.h"

namespace glimmora {

using namespace ADConstant;

namespace {

void pay(const ADItem& item) {
    auto& player = UserInfoManager::getInstance();
    // The amount is the server's word, and a total that wrapped would leave the player with nothing.
    const auto fitting = [&item](int held) { return std::min(item.reward(), std::numeric_limits<int>::max() - held); };
    if (item.paysBill()) {
        player.addBill(fitting(player.bill()));
    } else {
        player.addGold(fitting(player.gold()));
    }
}

}  // namespace

void ADClient::getADList(const Owner& owner, Position position, const std::string& language,
                         Callback<std::vector<ADItem>> done) {
    const auto request = ADFormat::writePairs({{VAR_GAME_CODE, ConfigConstant::GAMECODE},
                                               {VAR_MARKET, std::to_string(_market)},
                                               {VAR_LANGUAGE, language},
                                               {VAR_USER, UserInfoManager::getInstance().phoneID()},
                                               {VAR_NAME, ConfigConstant::DUMMY_NAME},
                                               {VAR_POSITION, std::to_string(position)}});
    const auto read = [](std::string_view reply) { return ADFormat::readList(Base64::decode(reply), MOST_ADS); };
    _transport.send(owner, LinkConstant::SERVER_AD, Base64::encode(request), read, std::move(done));
}

void ADClient::sendADData(const Owner& owner, const ADItem& item, Callback<Claim> done) {
    const auto request = ADFormat::writePairs({{VAR_USER, UserInfoManager::getInstance().phoneID()},
                                               {ITEM_CODE, item.code},
                                               {VAR_NAME, ConfigConstant::DUMMY_NAME}});
    const auto settle = [item](std::string_view reply) -> Result<Claim> {
        const auto word = Base64::decode(reply);
        if (word == EXIST) return Claim::OVERUSED;
        if (word != SUCCESS) return Failure{Failure::REFUSED, "the claim was not accepted"};
        pay(item);
        // The server will not pay this advert again.
        UserInfoManager::getInstance().save();
        return Claim::PAID;
    };
    _transport.send(owner, LinkConstant::SERVER_AD_CLICK, Base64::encode(request), settle, std::move(done));
}

}  // namespace glimmora
