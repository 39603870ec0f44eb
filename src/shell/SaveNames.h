#pragma once

#include <functional>
#include <set>
#include <string>

namespace glimmora {

/// The name of every save that the game writes. A step that changes several of them may name only these.
std::set<std::string, std::less<>> gameSaves();

}  // namespace glimmora
