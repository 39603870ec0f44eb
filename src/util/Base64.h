#pragma once

#include <string>
#include <string_view>

/// Base64 in the standard alphabet with "=" fill, on one line.
namespace glimmora::Base64 {

std::string encode(std::string_view bytes);

/// Never fails: characters outside the alphabet are skipped, the first "=" ends the text, and
/// missing fill is tolerated.
std::string decode(std::string_view text);

}  // namespace glimmora::Base64
