#pragma once

#include <string>
#include <vector>

namespace glimmora::server {

/// The members of a server of a real size.
inline constexpr int MEMBERS = 100'000;
inline constexpr int FRIENDS_EACH = 20;

inline std::string nameOf(int member) {
    return "player" + std::to_string(member);
}

/// Makes `file` a database in its second week: MEMBERS members, all long heard from, each with FRIENDS_EACH
/// friends, a battle record and a place on every board. Gives their member codes in the order of their names.
/// The first call fills one, which takes some seconds; later calls copy it.
const std::vector<std::string>& populate(const std::string& file);

}  // namespace glimmora::server
