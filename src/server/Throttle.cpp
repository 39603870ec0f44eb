#include "server/Throttle.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"

namespace glimmora::server {
namespace {

constexpr const char* KIND_NAMES[] = {"", "registrations", "advert claims", "writes"};

}  // namespace

const Rate& Throttle::rateOf(Write kind) const {
    return kind == Write::JOIN ? _limits.joins : kind == Write::CLAIM ? _limits.claims : _limits.writes;
}

double Throttle::levelAt(const Bucket& bucket, const Rate& rate, std::chrono::steady_clock::time_point now) const {
    const std::chrono::duration<double> elapsed = now - bucket.filled;
    return std::min<double>(rate.count, bucket.left + elapsed / rate.period * rate.count);
}

bool Throttle::allows(Write kind, std::string_view client) {
    const Rate& rate = rateOf(kind);
    if (kind == Write::NONE || client.empty() || rate.count == 0) return true;

    const auto now = _clock();
    const auto key = fmt::format("{}{}", static_cast<int>(kind), client);
    auto found = _buckets.find(key);
    if (found == _buckets.end()) {
        if (_buckets.size() >= MOST_ADDRESSES) forgetFull(now);
        // So many addresses writing at once are an attack from many places, which only a firewall can meet.
        if (_buckets.size() >= MOST_ADDRESSES) return false;
        found = _buckets.emplace(key, Bucket{.left = static_cast<double>(rate.count), .filled = now}).first;
    }

    Bucket& bucket = found->second;
    bucket.left = levelAt(bucket, rate, now);
    bucket.filled = now;
    const bool allowed = bucket.left >= 1;
    if (allowed) bucket.left -= 1;
    if (!allowed && !bucket.refusing) {
        logging::warn(fmt::format("{} from {} are over the limit of {} in {} s", KIND_NAMES[static_cast<int>(kind)],
                                  client, rate.count, rate.period.count()));
    }
    bucket.refusing = !allowed;
    return allowed;
}

void Throttle::forgetFull(std::chrono::steady_clock::time_point now) {
    std::erase_if(_buckets, [&](const auto& entry) {
        const Rate& rate = rateOf(static_cast<Write>(entry.first.front() - '0'));
        return levelAt(entry.second, rate, now) >= rate.count;
    });
}

}  // namespace glimmora::server
