#include "net/ADClient.h"

#include <algorithm>
#include <limits>

#include "model/LinkConstant.h"
#include "model/UserInfoManager.h"
#include "util/Base64.h"
#include "util/LocalDataManager.h"
#include "util/Numbers.h"
#include "util/Record.h"

namespace glimmora {

using namespace ADConstant;

namespace {

// The user and the code come from outside, so they are kept in Base64, clear of the record's separators.
constexpr std::string_view KEYS[] = {"user", "code", "reward", "count"};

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

const std::optional<ADClient::Pending>& ADClient::pending() {
    if (_pending) return *_pending;
    _pending.emplace();
    if (!LocalDataManager::exists()) return *_pending;
    const SaveShape shape{[](std::string_view key) { return std::ranges::find(KEYS, key) != std::end(KEYS); },
                          [](std::string_view text) { return text.ends_with('&'); }};
    const auto text = LocalDataManager::getInstance().read(CLAIM_FILE, shape);
    if (!text) return *_pending;
    Pending claim;
    for (const auto& [key, value] : readRecord(*text)) {
        if (key == "user") claim.user = Base64::decode(value);
        if (key == "code") claim.item.code = Base64::decode(value);
        if (key == "reward") claim.item.itemName = value;
        if (key == "count") claim.item.itemCount = std::max(parseInt(value), 0);
    }
    if (!claim.item.code.empty()) *_pending = std::move(claim);
    return *_pending;
}

void ADClient::keep(const Pending& claim) {
    *_pending = claim;
    if (!LocalDataManager::exists()) return;
    RecordWriter record;
    record.add("user", Base64::encode(claim.user))
        .add("code", Base64::encode(claim.item.code))
        .add("reward", claim.item.paysBill() ? BizConstant::BILL : BizConstant::GOLD)
        .add("count", claim.item.reward());
    // A claim whose save failed still goes: the player has been told of the failure, and waits for her reward.
    LocalDataManager::getInstance().write(CLAIM_FILE, record.text());
}

void ADClient::enqueue(Waiting waiting) {
    _waiting.push_back(std::move(waiting));
    startWaiting();
}

void ADClient::startWaiting() {
    if (_starting) return;
    _starting = true;
    while (!_waiting.empty() && !_claiming && (!_waiting.front().isClaim || _listing == 0)) {
        const Action start = std::move(_waiting.front().start);
        _waiting.pop_front();
        start();
    }
    _starting = false;
}

void ADClient::getADList(const Owner& owner, Position position, const std::string& language,
                         const Callback<std::vector<ADItem>>& done) {
    const auto watch = owner.watch();
    enqueue({false,
             [this, watch, position, language, done] {
                 if (watch.alive()) startList(watch, position, language, done);
             },
             [watch, done](const Failure& failure) {
                 if (watch.alive() && done) done(failure);
             }});
}

void ADClient::startList(const Owner::Watch& watch, Position position, const std::string& language,
                         const Callback<std::vector<ADItem>>& done) {
    if (pending()) {
        // A list would tell the server that the claim's answer has been kept.
        sendPending([this, watch, position, language, done](const Result<Claim>& outcome) {
            if (outcome) {
                if (*outcome == Claim::PAID) leftoverPaid.emit(_paidUnheard->item);
                if (watch.alive()) startList(watch, position, language, done);
                return;
            }
            if (watch.alive() && done) done(outcome.failure());
            // The lists that waited meanwhile end alike, rather than each wait for the claim again.
            while (!_waiting.empty() && !_waiting.front().isClaim) {
                const auto fail = std::move(_waiting.front().fail);
                _waiting.pop_front();
                fail(outcome.failure());
            }
        });
        return;
    }
    const auto request = ADFormat::writePairs({{VAR_GAME_CODE, ConfigConstant::GAMECODE},
                                               {VAR_MARKET, std::to_string(_market)},
                                               {VAR_LANGUAGE, language},
                                               {VAR_USER, UserInfoManager::getInstance().phoneID()},
                                               {VAR_NAME, ConfigConstant::DUMMY_NAME},
                                               {VAR_POSITION, std::to_string(position)}});
    const auto read = [](std::string_view reply) { return ADFormat::readList(Base64::decode(reply), MOST_ADS); };
    ++_listing;
    _transport.send<std::vector<ADItem>>(_self, LinkConstant::SERVER_AD, Base64::encode(request), read,
                                         [this, watch, done](const Result<std::vector<ADItem>>& list) {
                                             --_listing;
                                             if (list) _paidUnheard.reset();
                                             if (watch.alive() && done) done(list);
                                             startWaiting();
                                         });
}

void ADClient::sendADData(const Owner& owner, const ADItem& item, Callback<Claim> done) {
    // The claim goes even if the view has gone: the player has asked for it.
    enqueue({true,
             [this, watch = owner.watch(), item, done = std::move(done)] {
                 startClaim(item, [watch, done](const Result<Claim>& outcome) {
                     if (watch.alive() && done) done(outcome);
                 });
             },
             {}});
}

void ADClient::startClaim(const ADItem& item, const Callback<Claim>& done) {
    const Pending claim{UserInfoManager::getInstance().phoneID(),
                        {.code = item.code,
                         .itemName = item.paysBill() ? BizConstant::BILL : BizConstant::GOLD,
                         .itemCount = item.reward()}};
    if (pending() && *pending() != claim) {
        // An earlier claim is settled first, so that the server hears of one claim at a time.
        sendPending([this, item, done](const Result<Claim>& outcome) {
            if (!outcome) return done(outcome);
            if (*outcome == Claim::PAID) leftoverPaid.emit(_paidUnheard->item);
            startClaim(item, done);
        });
        return;
    }
    // The server would take a second claim of what it has just granted for the first one sent again.
    if (_paidUnheard && _paidUnheard->user == claim.user && _paidUnheard->item.code == claim.item.code) {
        return done(Claim::OVERUSED);
    }
    if (!pending()) keep(claim);
    sendPending(done);
}

void ADClient::sendPending(Callback<Claim> done) {
    const Pending& claim = **_pending;
    const auto request = ADFormat::writePairs(
        {{VAR_USER, claim.user}, {ITEM_CODE, claim.item.code}, {VAR_NAME, ConfigConstant::DUMMY_NAME}});
    _claiming = true;
    const auto read = [](std::string_view reply) { return Base64::decode(reply); };
    _transport.send<std::string>(_self, LinkConstant::SERVER_AD_CLICK, Base64::encode(request), read,
                                 [this, done = std::move(done)](const Result<std::string>& reply) {
                                     _claiming = false;
                                     done(settle(reply));
                                     startWaiting();
                                 });
}

Result<ADClient::Claim> ADClient::settle(const Result<std::string>& reply) {
    // Without an answer the server may have granted it, so the claim stays, to be sent again before the next
    // request.
    if (!reply) return reply.failure();
    const Pending claim = **_pending;
    _pending->reset();
    if (*reply != SUCCESS) {
        // It has granted nothing: an answer other than these two changes nothing there.
        if (LocalDataManager::exists()) LocalDataManager::getInstance().deleteFile(CLAIM_FILE);
        if (*reply == EXIST) return Claim::OVERUSED;
        return Failure{Failure::REFUSED, "the claim was not accepted"};
    }
    pay(claim.item);
    _paidUnheard = claim;
    // The reward and the end of the claim are one step: a death pays it once or not yet.
    UserInfoManager::getInstance().save({{CLAIM_FILE, std::nullopt}});
    return Claim::PAID;
}

}  // namespace glimmora
