#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace glimmora::server {

/// So many requests in a period; a count of 0 is no limit.
struct Rate {
    unsigned count = 0;
    std::chrono::seconds period{1};
};

/// A table this long holds every address that wrote recently on any server that can bear the load at all.
inline constexpr std::size_t MOST_ADDRESSES = 100000;

/// How much each address may change. The defaults limit nothing, as the built-in server needs.
struct WriteLimits {
    /// Member/Create.
    Rate joins;
    /// Advert claims.
    Rate claims;
    /// Every other request that stores something.
    Rate writes;
    /// The counts kept at most, of all kinds together. Past that the least recently seen is forgotten.
    std::size_t addresses = MOST_ADDRESSES;
};

/// What a request changes, as the limits count it.
enum class Write { NONE, JOIN, CLAIM, OTHER };

/// Counts the writes of each address in a bucket that holds a rate's count and refills at that rate, so an
/// address may spend a whole period's worth at once and then as fast as it refills. For one thread at a time.
///
/// The table of counts is bounded. A newcomer to a full table takes the place of the address seen least
/// recently, so that a crowd of addresses can never shut others out; it can at worst make the table forget an
/// address that had spent some of its limit. Every step takes the same time however full the table is.
class Throttle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit Throttle(WriteLimits limits, Clock clock = std::chrono::steady_clock::now)
        : _limits(limits), _clock(std::move(clock)) {}

    /// Counts a request of that kind from `client` and tells whether it is within the limit. The empty client
    /// is the game's own player, who is never limited.
    bool allows(Write kind, std::string_view client);

    /// The counts that it keeps.
    std::size_t size() const { return _order.size(); }

private:
    struct Bucket {
        /// The kind's number and the address.
        std::string key;
        double left = 0;
        std::chrono::steady_clock::time_point filled;
        bool refusing = false;
    };
    using Order = std::list<Bucket>;

    const Rate& rateOf(const Bucket& bucket) const;
    double levelAt(const Bucket& bucket, std::chrono::steady_clock::time_point now) const;
    /// Forgets a few of the least recently seen addresses whose buckets have filled up again, which are as good
    /// as new. Each address is forgotten once for each time it is taken in, so this keeps up with newcomers.
    void forgetRefilled(std::chrono::steady_clock::time_point now);
    /// Finds the bucket for `key` or makes it, first in the order.
    Bucket& bucketOf(std::string key, const Rate& rate, std::chrono::steady_clock::time_point now);

    WriteLimits _limits;
    Clock _clock;
    /// The most recently seen first.
    Order _order;
    /// Into the keys of `_order`.
    std::unordered_map<std::string_view, Order::iterator> _buckets;
    /// Whether the table has had to forget an address that was still counting, and not yet found room again.
    bool _full = false;
};

}  // namespace glimmora::server
