#pragma once

#include <string>

#include "engine/Owner.h"
#include "engine/Result.h"
#include "engine/Service.h"
#include "engine/Url.h"

namespace glimmora {

/// Asynchronous HTTP, answered on the main thread and never from inside the call that asks.
/// Every request ends within TIME_LIMIT of the scheduler's clock, or silently with its owner.
/// Only http and https addresses are fetched; any other fails.
class Http final : public Service<Http> {
public:
    /// Gets the body, or a failure after a time-out, a status other than 2xx or an oversized reply.
    using Reply = Callback<std::string>;
    /// Answers in-process: takes the path and the encoded form, gives the body or a failure.
    using Handler = std::function<Result<std::string>(const std::string& path, const std::string& body)>;

    static constexpr auto TIME_LIMIT = 15s;
    static constexpr std::size_t LARGEST_REPLY = std::size_t{8} << 20U;

    /// The failure of a request that was answered with that status.
    static Failure statusFailure(long status);

    Http();
    ~Http();

    void post(const Owner& owner, const std::string& url, const Form& form, Reply reply);
    void get(const Owner& owner, const std::string& url, Reply reply);

    /// Addresses under `origin`, such as "http://example.invalid", go to `handler` instead of the network.
    /// Mounting an origin again replaces its handler.
    void mount(const std::string& origin, Handler handler);
    void unmount(const std::string& origin);

    /// Gives transfers under way up to `patience` of real time to finish. For hosts whose clock is virtual.
    /// Their replies come with the next frame, as always.
    void settle(Duration patience);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace glimmora
