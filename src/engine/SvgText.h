#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

/// The small languages inside SVG attributes.
namespace glimmora::svg {

/// The pieces between any of `separators`, without empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " ,\t\r\n");

/// Takes the next number off the front of `text`, after any blanks and commas.
std::optional<double> takeNumber(std::string_view& text);
std::vector<double> numbers(std::string_view text);
/// Two numbers; a single one counts for both, none for 0.
Point pair(std::string_view text);

Matrix transform(std::string_view text);
/// Nothing for "none"; throws for what is no colour.
std::optional<Color> color(std::string_view text);
/// The id in "url(#id)" or "#id", or "".
std::string_view referencedId(std::string_view text);

}  // namespace glimmora::svg
