#include "server/AdvertServer.h"

#include <algorithm>
#include <set>
#include <vector>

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

Response AdvertServer::list(std::string_view data) {
    auto request = ADFormat::readPairs(Base64::decode(data));
    const auto position = strictNumber(request[VAR_POSITION]);
    if (!position) return {Response::BAD_REQUEST};
    // Most lists come from users with no claim open, and need not write.
    const auto& asker = request[VAR_USER];
    if (_database.number("SELECT COUNT(*) FROM open_claims WHERE user = ?", asker) > 0) {
        _database.change("DELETE FROM open_claims WHERE user = ?", asker);
    }

    // What she has claimed today she may not claim again, so it is not offered: a start advert makes way for
    // the next, and the offers show only what would pay.
    const auto claimed = claimedToday(asker);
    std::vector<ADItem> items;
    for (const auto& advert : _adverts) {
        if (advert.position == position && !claimed.contains(advert.item.code))
            items.emplace_back(advert.item).explain = textIn(advert, request[VAR_LANGUAGE]);
    }
    return reply(ADFormat::writeList(items));
}

std::set<std::string> AdvertServer::claimedToday(const std::string& user) const {
    std::set<std::string> codes;
    Rows rows = _database.query("SELECT advert FROM claims WHERE day = ? AND user = ?", today(), user);
    while (rows.next()) codes.insert(rows.text(0));
    return codes;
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
    bool granted = false;
    _database.transaction([&] {
        forgetOldClaims(today);
        if (_database.change("INSERT OR IGNORE INTO claims (day, user, advert) VALUES (?, ?, ?)", today, user, code)) {
            granted = true;
            _database.change("INSERT OR REPLACE INTO open_claims (user, day, advert) VALUES (?, ?, ?)", user, today,
                             code);
        } else if (isOpen(user, today, code)) {
            granted = true;
        } else {
            // She asks for another advert, so she has kept the answer to the last.
            _database.change("DELETE FROM open_claims WHERE user = ?", user);
        }
    });
    return reply(granted ? SUCCESS : EXIST);
}

void AdvertServer::forgetOldClaims(std::int64_t today) {
    // A few go at a time, so that no request has a whole day's worth to delete. Each is deleted by its whole
    // key: a list of keys would be looked up by their day alone, which would read all of that day's claims.
    struct Old {
        std::int64_t day;
        std::string user;
        std::string advert;
    };
    std::vector<Old> old;
    {
        Rows rows = _database.query("SELECT day, user, advert FROM claims WHERE day < ? LIMIT 4", today);
        while (rows.next()) old.push_back({rows.wide(0), rows.text(1), rows.text(2)});
    }
    for (const auto& [day, user, advert] : old) {
        _database.change("DELETE FROM claims WHERE day = ? AND user = ? AND advert = ?", day, user, advert);
        // An open claim is always one of the user's claims, so it goes with it; open claims are kept by user
        // alone, and looking for old ones among them would read them all.
        _database.change("DELETE FROM open_claims WHERE user = ? AND day = ?", user, day);
    }
}

bool AdvertServer::isOpen(const std::string& user, std::int64_t day, const std::string& code) const {
    return _database.number("SELECT COUNT(*) FROM open_claims WHERE user = ? AND day = ? AND advert = ?", user, day,
                            code) > 0;
}

}  // namespace glimmora::server
