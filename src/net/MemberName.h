#pragma once

#include <string_view>

/// The rule for players' names, which the screens and the server both apply.
namespace glimmora::MemberName {

inline constexpr int SHORTEST = 4;
inline constexpr int LONGEST = 12;

enum class Fault { NONE, EMPTY, BAD_CHARACTER, TOO_SHORT, TOO_LONG };

/// The first fault of a name, in the order above. Only ASCII letters and digits are allowed.
Fault check(std::string_view name);

}  // namespace glimmora::MemberName
