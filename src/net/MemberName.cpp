/*
 * Finds the first fault in a proposed name, which it neither trims nor changes.
 */
#include "net/MemberName.h"

#include <algorithm>

namespace glimmora::MemberName {

Fault check(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    if (name.empty()) return Fault::EMPTY;
    if (!std::ranges::all_of(name, allowed)) return Fault::BAD_CHARACTER;
    // Only ASCII gets this far, so bytes and characters count the same.
    if (std::ssize(name) < SHORTEST) return Fault::TOO_SHORT;
    if (std::ssize(name) > LONGEST) return Fault::TOO_LONG;
    return Fault::NONE;
}

}  // namespace glimmora::MemberName
