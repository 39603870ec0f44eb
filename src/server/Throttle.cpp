/*
 * Limits how often each address may write, by one bucket for each pair of kind and address. A
 * request first lets go of old buckets that are full again, then finds or makes its own, refills
 * it for the time gone by and takes one from it. The list keeps the buckets in order of use and
 * the map finds them by key; both must change together, since the map's keys are views into the
 * list's strings.
 */
#include "server/Throttle.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"

namespace glimmora::server {
namespace {

// Indexed by the value of Write, so the order must follow that enum.
constexpr const char* KIND_NAMES[] = {"", "registrations", "advert claims", "writes"};
/// Of the least recently seen, so many at most are forgotten at each request: more than come in.
constexpr int FORGET_AT_ONCE = 4;

}  // namespace

const Rate& Throttle::rateOf(const Bucket& bucket) const {
    // allows() puts the kind's single digit before the address, so '1' gives JOIN. A tenth kind
    // would need two digits and break this.
    const auto kind = static_cast<Write>(bucket.key.front() - '0');
    return kind == Write::JOIN ? _limits.joins : kind == Write::CLAIM ? _limits.claims : _limits.writes;
}

double Throttle::levelAt(const Bucket& bucket, std::chrono::steady_clock::time_point now) const {
    const Rate& rate = rateOf(bucket);
    const std::chrono::duration<double> elapsed = now - bucket.filled;
    // With 3 writes in 60 s and an empty bucket, 30 s later the level is 0 + 30 / 60 * 3 = 1.5.
    // That allows one write and leaves 0.5. The cap keeps a long silence from saving up more than
    // one period's worth.
    return std::min<double>(rate.count, bucket.left + elapsed / rate.period * rate.count);
}

bool Throttle::allows(Write kind, std::string_view client) {
    const Rate& rate = kind == Write::JOIN ? _limits.joins : kind == Write::CLAIM ? _limits.claims : _limits.writes;
    // These leave before a bucket is made, so unlimited requests take no room in the table.
    if (kind == Write::NONE || client.empty() || rate.count == 0) return true;

    const auto now = _clock();
    forgetRefilled(now);
    Bucket& bucket = bucketOf(fmt::format("{}{}", static_cast<int>(kind), client), rate, now);
    bucket.left = levelAt(bucket, now);
    bucket.filled = now;
    const bool allowed = bucket.left >= 1;
    if (allowed) bucket.left -= 1;
    // Warns only at the first refusal in a row; the next allowed write arms the warning again.
    if (!allowed && !bucket.refusing) {
        logging::warn(fmt::format("{} from {} are over the limit of {} in {} s", KIND_NAMES[static_cast<int>(kind)],
                                  client, rate.count, rate.period.count()));
    }
    bucket.refusing = !allowed;
    return allowed;
}

Throttle::Bucket& Throttle::bucketOf(std::string key, const Rate& rate, std::chrono::steady_clock::time_point now) {
    if (const auto found = _buckets.find(key); found != _buckets.end()) {
        // Splicing moves the node without copying it, so the map's iterator and key view stay
        // valid.
        _order.splice(_order.begin(), _order, found->second);
        return _order.front();
    }
    if (!_order.empty() && _order.size() >= std::max<std::size_t>(_limits.addresses, 1)) {
        // The least recently seen is still counting, or forgetRefilled() would have let it go.
        if (!_full) {
            logging::warn(fmt::format(
                "the table of addresses that write is full ({} of them): a newcomer now takes the place of the one "
                "seen least recently, which starts afresh when it comes back",
                _limits.addresses));
            _full = true;
        }
        // Must come before the key is overwritten below, since the map's own key is a view of that
        // string.
        _buckets.erase(_order.back().key);
        // Reused, so that a newcomer to a full table costs no more than one that the table knows.
        _order.splice(_order.begin(), _order, std::prev(_order.end()));
        _order.front() = {.key = std::move(key)};
    } else {
        _order.push_front({.key = std::move(key)});
    }
    Bucket& bucket = _order.front();
    bucket.left = rate.count;
    bucket.filled = now;
    // The view has to be of the key in the list, which lives as long as the bucket, not of the
    // parameter.
    _buckets.emplace(bucket.key, _order.begin());
    return bucket;
}

void Throttle::forgetRefilled(std::chrono::steady_clock::time_point now) {
    for (int i = 0; i < FORGET_AT_ONCE && !_order.empty(); ++i) {
        const Bucket& oldest = _order.back();
        // A full bucket behaves like a new one, so forgetting it changes no answer.
        if (levelAt(oldest, now) < rateOf(oldest).count) break;
        _buckets.erase(oldest.key);
        _order.pop_back();
        if (_full) {
            logging::info("the table of addresses that write has room again");
            _full = false;
        }
    }
}

}  // namespace glimmora::server
