#pragma once

#include <deque>

#include "engine/Service.h"
#include "engine/Signal.h"
#include "net/ADItem.h"
#include "net/SendCloudData.h"

namespace glimmora {

/// The advert server as the screens see it, asking as the player in UserInfoManager.
/// Requests end and are answered as those of CloudClient.
///
/// A claim is saved before it leaves and forgotten only with the reward it pays, so that a death while the
/// server answers loses nothing: a claim that the last run left unanswered is sent again before anything else,
/// and the server answers it as it answered the first time. Claims go one at a time, and never while a list
/// is on its way, so that what the server hears comes in the order that the game asked for it.
class ADClient final : public Service<ADClient> {
public:
    enum class Claim {
        PAID,
        OVERUSED,  ///< The server has granted it before.
    };

    /// The save of the claim whose answer has not been kept.
    static constexpr const char* CLAIM_FILE = "ad_claim";

    /// A claim that a view no longer waits for, left by an earlier run or by a failure, has been paid.
    Signal<const ADItem&> leftoverPaid;

    ADClient(std::string_view server, int market) : _transport(server), _market(market) {}

    /// The most adverts read from a list: far more than anyone scrolls through. Each may fetch a picture,
    /// so the server must not decide.
    static constexpr std::size_t MOST_ADS = 50;

    /// The first MOST_ADS adverts for a place in the game; there may be none. `language` is "KOR", "JPN" or "ENG".
    /// While a claim is left unanswered it is sent first, and the list fails as it does until it is answered.
    void getADList(const Owner& owner, ADConstant::Position position, const std::string& language,
                   const Callback<std::vector<ADItem>>& done);

    /// Claims an advert and, if the server agrees, pays its reward before `done` is called.
    /// It pays even if `owner` has ended meanwhile.
    void sendADData(const Owner& owner, const ADItem& item, Callback<Claim> done);

private:
    /// What a claim pays, and as whom it was made.
    struct Pending {
        std::string user;
        ADItem item;
        bool operator==(const Pending&) const = default;
    };
    struct Waiting {
        bool isClaim;
        Action start;
        /// For a list: ends it as the claim before it ended.
        std::function<void(const Failure&)> fail;
    };

    void enqueue(Waiting waiting);
    void startWaiting();
    void startList(const Owner::Watch& watch, ADConstant::Position position, const std::string& language,
                   const Callback<std::vector<ADItem>>& done);
    void startClaim(const ADItem& item, const Callback<Claim>& done);
    /// Sends the pending claim and settles it by the answer.
    void sendPending(Callback<Claim> done);
    Result<Claim> settle(const Result<std::string>& reply);
    const std::optional<Pending>& pending();
    void keep(const Pending& claim);

    SendCloudData _transport;
    int _market;
    /// Read from its save at the first request.
    std::optional<std::optional<Pending>> _pending;
    /// Paid since the server last gave a list, which tells it that the game has kept the answer.
    std::optional<Pending> _paidUnheard;
    bool _claiming = false;
    int _listing = 0;
    bool _starting = false;
    std::deque<Waiting> _waiting;
    Owner _self;
};

}  // namespace glimmora
