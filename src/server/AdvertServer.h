#pragma once

#include <set>

#include "server/AdvertFile.h"
#include "server/Calendar.h"
#include "server/Response.h"
#include "server/Throttle.h"

namespace glimmora::server {

class Database;

/// The advert server's two endpoints. Each takes the value of the form's one field.
class AdvertServer {
public:
    AdvertServer(Database& database, Throttle& throttle, std::vector<Advert> adverts, WallClock clock)
        : _database(database), _throttle(throttle), _adverts(std::move(adverts)), _clock(std::move(clock)) {}

    /// The adverts of a position in the file's order, in the language asked for or else in English, but for
    /// those that the user has claimed today. Asking for a list shows that the user has kept the answer to her
    /// last claim, so she may claim none of those again today.
    Response list(std::string_view data);

    /// Grants each user each advert once a day (UTC). The throttle counts the claim under `client`.
    /// The claim that a user was granted last is granted again when she repeats it before anything else:
    /// a device may die before it keeps the answer. The game pays only for a claim that it has not kept yet.
    Response claim(std::string_view data, std::string_view client);

private:
    /// The codes of the adverts that the user has claimed today.
    std::set<std::string> claimedToday(const std::string& user) const;
    /// Whether the claim is the user's last one granted, and she has not been heard from since.
    bool isOpen(const std::string& user, std::int64_t day, const std::string& code) const;
    /// Deletes a few of the claims of earlier days, with the open claims among them.
    void forgetOldClaims(std::int64_t today);
    std::int64_t today() const;

    Database& _database;
    Throttle& _throttle;
    std::vector<Advert> _adverts;
    WallClock _clock;
};

}  // namespace glimmora::server
