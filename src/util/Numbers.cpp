/*
 * Converts between text and numbers so that bad input gives a defined result. Text passes through
 * parseNumber, and the integer readers take 0 where it finds none; every double then narrows
 * through toUint, so parsing and rounding share one wrap to 32 bits.
 */
#include "util/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "util/StringUtil.h"

namespace glimmora {

std::optional<double> parseNumber(std::string_view text) {
    text = StringUtil::trim(text, " \t\r\n");
    // std::from_chars takes no leading plus. In "+-5" the plus stays, so that the text is refused,
    // not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12px" fails on `stop`; "inf" and
    // "nan" do parse and need the last test.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

int parseInt(std::string_view text) {
    return toInt(parseNumber(text).value_or(0));
}

std::uint32_t parseUint(std::string_view text) {
    return toUint(parseNumber(text).value_or(0));
}

std::vector<int> parseIntList(std::string_view text, char separator) {
    std::vector<int> values;
    for (const auto& piece : StringUtil::split(text, separator)) values.push_back(parseInt(piece));
    return values;
}

int toInt(double value) {
    return static_cast<int>(toUint(value));
}

std::uint32_t toUint(double value) {
    constexpr double TWO_TO_THE_32 = 4294967296.0;
    if (!std::isfinite(value)) return 0;
    // The remainder lies within 2^32 of zero, so the 64-bit cast is defined: -1 becomes
    // 4294967295, which toInt turns back into -1.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, TWO_TO_THE_32)));
}

int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

int floorToInt(double value) {
    return toInt(std::floor(value));
}

int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

std::string formatNumber(double value) {
    // The longest double written without an exponent has 327 characters.
    std::array<char, 328> buffer{};
    // Negative zero would print as "-0".
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value, std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

std::string joinInts(const std::vector<int>& values, char separator) {
    std::string text;
    for (const int value : values) {
        if (!text.empty()) text += separator;
        text += std::to_string(value);
    }
    return text;
}

}  // namespace glimmora
