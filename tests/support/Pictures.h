#pragma once

#include <cstdint>
#include <string>

namespace glimmora {

/// A PNG file of a picture in four quarters: red, green, blue and white from the top left. Without `opaque` it has
/// an alpha channel, though every pixel is opaque.
std::string quartersPng(int width, int height, bool opaque = true);

/// The PNG file with another size in its header, and nothing else changed.
std::string claimingSize(std::string png, std::uint32_t width, std::uint32_t height);

}  // namespace glimmora
