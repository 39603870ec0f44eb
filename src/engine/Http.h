#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Owner.h"
#include "engine/Service.h"

namespace glimmora {

/// Asynchronous HTTP, answered on the main thread and never from inside the call that asks.
/// Every request ends within TIME_LIMIT of the scheduler's clock, or silently with its owner.
class Http final : public Service<Http> {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    /// Gets the body, or nothing after a time-out, a status other than 2xx or an oversized reply.
    using Reply = std::function<void(std::optional<std::string> body)>;
    /// Answers in-process: takes the path and the encoded form, gives the body or nothing.
    using Handler = std::function<std::optional<std::string>(const std::string& path, const std::string& body)>;

    static constexpr auto TIME_LIMIT = 15s;

    Http();
    ~Http();

    void post(const Owner& owner, const std::string& url, const Form& form, Reply reply);
    void get(const Owner& owner, const std::string& url, Reply reply);

    /// Addresses that begin with `origin` go to `handler` instead of the network.
    void mount(std::string origin, Handler handler);

    /// Gives transfers under way up to `patience` of real time to finish. For hosts whose clock is virtual.
    void settle(Duration patience);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace glimmora
