/*
 * Reads the small notations inside SVG attributes: lists, numbers, transforms, colours and
 * references. Number lists, pairs and transform arguments all rest on takeNumber(), which consumes
 * its view from the front. Unknown transforms and colours throw an ArtError, while a missing
 * number merely ends a list or takes a default.
 */
#include "engine/SvgText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/DisplayObject.h"

namespace glimmora::svg {
namespace {

Matrix oneTransform(std::string_view name, std::vector<double> values) {
    const auto given = values.size();
    // Missing arguments become 0, so every index below is valid; the count is taken first because
    // scale needs it: "scale(2)" scales both axes by 2.
    values.resize(6);
    const double slant = std::tan(values[0] * std::numbers::pi / 180);
    if (name == "translate") return Matrix::translation(values[0], values[1]);
    if (name == "scale") return Matrix::scaling(values[0], values[given > 1 ? 1 : 0]);
    if (name == "skewX") return {1, 0, slant, 1};
    if (name == "skewY") return {1, slant, 0, 1};
    if (name == "matrix") return {values[0], values[1], values[2], values[3], values[4], values[5]};
    if (name != "rotate") throw ArtError("unknown transform " + std::string(name));
    // Moves the centre to the origin, turns, and moves it back; without a centre both moves are 0.
    return Matrix::translation(values[1], values[2]) * Matrix::rotation(values[0]) *
           Matrix::translation(-values[1], -values[2]);
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last piece `end` is npos: substr stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> takeNumber(std::string_view& text) {
    while (!text.empty() && (text[0] <= ' ' || text[0] == ',' || text[0] == '+')) text.remove_prefix(1);
    double value = 0;
    // from_chars accepts neither leading blanks nor a plus sign, hence the skipping above. It
    // stops at the first character that does not fit, so "10-5" yields 10 and then -5.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    while (const auto value = takeNumber(text)) values.push_back(*value);
    return values;
}

Point pair(std::string_view text) {
    const double first = takeNumber(text).value_or(0);
    return {first, takeNumber(text).value_or(first)};
}

Matrix transform(std::string_view text) {
    Matrix all;
    for (const auto step : split(text, ")")) {
        const auto bracket = step.find('(');
        const auto name = split(step.substr(0, bracket));
        if (name.empty() || bracket == std::string_view::npos) continue;
        // The rightmost step acts first: "translate(10) scale(2)" takes x 3 to 16.
        all = all * oneTransform(name[0], numbers(step.substr(bracket + 1)));
    }
    return all;
}

std::optional<Color> color(std::string_view text) {
    if (text.empty() || text == "none") return std::nullopt;
    if (text == "white") return Color::rgb(0xffffff);
    if (text == "black") return Color::rgb(0);

    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (text[0] == '#' && std::from_chars(text.data() + 1, end, hex, 16).ptr == end) {
        // Each digit is doubled: "#f80" becomes 0xff0000 + 0x8800 + 0, which is 0xff8800.
        if (text.size() == 4) return Color::rgb((hex & 0xf00) * 0x1100 + (hex & 0xf0) * 0x110 + (hex & 0xf) * 0x11);
        if (text.size() == 7) return Color::rgb(hex);
        // The last two digits are the alpha: 80 gives 128 / 255, about 0.5.
        if (text.size() == 9) return Color::rgb(hex >> 8, (hex & 0xff) / 255.0);
    }
    throw ArtError("unknown colour " + std::string(text));
}

std::string_view referencedId(std::string_view text) {
    // "url(#glow)" has its bracket at 9, so 4 characters are taken from 5 on.
    if (text.starts_with("url(#")) return text.substr(5, text.find(')') - 5);
    return text.starts_with('#') ? text.substr(1) : std::string_view();
}

}  // namespace glimmora::svg
