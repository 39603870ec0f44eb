#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace glimmora::server {

/// So many requests in a period; a count of 0 is no limit.
struct Rate {
    unsigned count = 0;
    std::chrono::seconds period{1};
};

/// How much each address may change. The defaults limit nothing, as the built-in server needs.
struct WriteLimits {
    /// Member/Create.
    Rate joins;
    /// Advert claims.
    Rate claims;
    /// Every other request that stores something.
    Rate writes;
};

/// What a request changes, as the limits count it.
enum class Write { NONE, JOIN, CLAIM, OTHER };

/// Counts the writes of each address in a bucket that holds a rate's count and refills at that rate, so an
/// address may spend a whole period's worth at once and then as fast as it refills. For one thread at a time.
class Throttle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// A table this long holds every address that wrote recently on any server that can bear the load at all.
    static constexpr std::size_t MOST_ADDRESSES = 100000;

    explicit Throttle(WriteLimits limits, Clock clock = std::chrono::steady_clock::now)
        : _limits(limits), _clock(std::move(clock)) {}

    /// Counts a request of that kind from `client` and tells whether it is within the limit. The empty client
    /// is the game's own player, who is never limited.
    bool allows(Write kind, std::string_view client);

private:
    struct Bucket {
        double left = 0;
        std::chrono::steady_clock::time_point filled;
        bool refusing = false;
    };

    const Rate& rateOf(Write kind) const;
    double levelAt(const Bucket& bucket, const Rate& rate, std::chrono::steady_clock::time_point now) const;
    /// Forgets the addresses whose buckets have filled up again, which are as good as new.
    void forgetFull(std::chrono::steady_clock::time_point now);

    WriteLimits _limits;
    Clock _clock;
    /// By the kind's number and the address.
    std::unordered_map<std::string, Bucket> _buckets;
};

}  // namespace glimmora::server
