#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora::server {

/// Thrown for a request that gets the protocol's "error". It is thrown before anything is changed.
struct Refusal {};

inline void require(bool condition) {
    if (!condition) throw Refusal{};
}

template <class T>
T require(std::optional<T> value) {
    require(value.has_value());
    return *value;
}

/// The whole text as a number from `least` to the greatest `int`, in plain decimal and nothing else.
std::optional<int> strictNumber(std::string_view text, int least = 0);

/// The fields of a game-server request. Each reader refuses a field that is not of its kind, so
/// nothing is stored that could break the form of another member's reply.
class Request {
public:
    explicit Request(std::string_view text);

    std::size_t size() const { return _fields.size(); }

    const std::string& text(std::size_t index) const { return _fields.at(index); }
    const std::string& name(std::size_t index) const;
    /// A number that is not negative.
    int count(std::size_t index) const;
    /// Seven item ids, each of which may be -1.
    const std::string& look(std::size_t index) const;

private:
    std::vector<std::string> _fields;
};

}  // namespace glimmora::server
