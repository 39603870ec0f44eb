#pragma once

#include <functional>
#include <string_view>

/// Lines for standard error. Never pass a key or a member code.
namespace glimmora::logging {

void info(std::string_view message);
void warn(std::string_view message);
void error(std::string_view message);

enum class Level { INFO, WARNING, ERROR };

/// While it lives, the lines of every thread go to `listener` instead of standard error: for a program that
/// sums up a flood of them in a line of its own. One at a time.
class Diversion {
public:
    using Listener = std::function<void(Level level, std::string_view message)>;

    explicit Diversion(Listener listener);
    ~Diversion();
    Diversion(const Diversion&) = delete;
    Diversion& operator=(const Diversion&) = delete;
};

}  // namespace glimmora::logging
