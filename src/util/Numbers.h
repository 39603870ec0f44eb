#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Number conversions that are defined for every input, as those of saves and server replies must be.

namespace glimmora {

/// Reads a finite decimal number: an optional sign, digits, an optional fraction and exponent, with
/// white space around it. Anything else, the empty text included, is no number.
std::optional<double> parseNumber(std::string_view text);

/// `toInt` of the text's number; 0 when it is no number.
int parseInt(std::string_view text);

/// `toUint` of the text's number; 0 when it is no number.
std::uint32_t parseUint(std::string_view text);

/// `parseInt` of every piece of a list such as "3/14//5". The empty text is one empty piece.
std::vector<int> parseIntList(std::string_view text, char separator = '/');

/// Cuts toward zero and wraps to 32 bits; infinity and NaN give 0.
int toInt(double value);
std::uint32_t toUint(double value);

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2. Wraps as `toInt`.
int roundToInt(double value);

/// The greatest whole number not above the value. Wraps as `toInt`.
int floorToInt(double value);

/// The least whole number not below the value. Wraps as `toInt`.
int ceilToInt(double value);

/// The sum, wrapped to 32 bits.
constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// The shortest plain decimal text that reads back as the value: "7", "7.5".
std::string formatNumber(double value);

/// The numbers in decimal with the separator between them.
std::string joinInts(const std::vector<int>& values, char separator = '/');

}  // namespace glimmora
