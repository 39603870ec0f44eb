#include "server/AdvertServer.h"

#include <algorithm>

#include "net/CloudDataConstant.h"
#include "server/Database.h"
#include "server/Request.h"
#include "util/Base64.h"

namespace glimmora::server {

using namespace ADConstant;

namespace {

/// The game's user ids have fewer than 200 characters.
constexpr std::size_t LONGEST_USER = 512;

std::string textIn(const Advert& advert, const std::string& language) {
    auto found = advert.texts.find(language);
    if (found == advert.texts.end()) found = advert.texts.find(ENGLISH);
    if (found == advert.texts.end()) found = advert.texts.begin();
    return found == advert.texts.end() ? "" : found->second;
}

Response reply(std::string_view text) {
    return {Response::OK, Base64::encode(text)};
}

}  // namespace

Response AdvertServer::list(std::string_view data) const {
    auto request = ADFormat::readPairs(Base64::decode(data));
    const auto position = strictNumber(request[VAR_POSITION]);
    if (!position) return {Response::BAD_REQUEST};

    std::vector<ADItem> items;
    for (const auto& advert : _adverts) {
        if (advert.position == position)
            items.emplace_back(advert.item).explain = textIn(advert, request[VAR_LANGUAGE]);
    }
    // Only the first start advert is shown, so one that this player has claimed today makes way for the next.
    if (position == POS_START) {
        const auto& user = request[VAR_USER];
        std::stable_partition(items.begin(), items.end(),
                              [&](const ADItem& item) { return !claimedToday(user, item.code); });
    }
    return reply(ADFormat::writeList(items));
}

bool AdvertServer::claimedToday(const std::string& user, const std::string& code) const {
    return _database.number("SELECT COUNT(*) FROM claims WHERE day = ? AND user = ? AND advert = ?", today(), user,
                            code) > 0;
}

std::int64_t AdvertServer::today() const {
    return std::chrono::floor<std::chrono::days>(_clock()).time_since_epoch().count();
}

Response AdvertServer::claim(std::string_view data, std::string_view client) {
    // Fresh user ids cost nothing, so it is the address that is counted.
    if (!_throttle.allows(Write::CLAIM, client)) return reply(CloudDataConstant::RESULT_ERROR);
    auto request = ADFormat::readPairs(Base64::decode(data));
    const auto& user = request[VAR_USER];
    const auto& code = request[ITEM_CODE];
    const bool known =
        std::ranges::any_of(_adverts, [&code](const Advert& advert) { return advert.item.code == code; });
    if (!known || user.empty() || user.size() > LONGEST_USER) return reply(CloudDataConstant::RESULT_ERROR);

    const auto today = this->today();
    // Old claims go a few at a time, so that no request has a whole day's worth to delete.
    _database.change(R"(DELETE FROM claims WHERE (day, user, advert) IN
                        (SELECT day, user, advert FROM claims WHERE day < ? LIMIT 4))",
                     today);
    const bool first =
        _database.change("INSERT OR IGNORE INTO claims (day, user, advert) VALUES (?, ?, ?)", today, user, code);
    return reply(first ? SUCCESS : EXIST);
}

}  // namespace glimmora::server
