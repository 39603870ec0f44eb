/*
 * Formats numbers for display and takes texts apart or cleans them. The splitting functions all
 * run through eachPiece, which walks views of the text, and split copies the pieces it wants. Text
 * with thousands marks goes through replaceAll and parseNumber before it is formatted again.
 */
#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "util/Numbers.h"

namespace glimmora::StringUtil {

namespace {
constexpr std::string_view BLANKS = " \r";
}

std::string setNotation(double value) {
    constexpr std::size_t GROUP = 3;
    const int whole = roundToInt(value);
    const std::size_t firstDigit = whole < 0 ? 1 : 0;
    std::string text = std::to_string(whole);
    // Marks go in from the right, so earlier positions stay valid. Counting from the first digit
    // keeps a mark from following the minus: -123 stays as it is, and -1234567 gives "-1,234,567".
    for (std::size_t position = text.size(); position > firstDigit + GROUP;) {
        position -= GROUP;
        text.insert(position, 1, ',');
    }
    return text;
}

std::string setNotation(std::string_view value) {
    return setNotation(parseNumber(replaceAll(value, ",", "")).value_or(0));
}

std::string digiting(int n, int width) {
    std::string text = std::to_string(std::max(n, 0));
    // A negative n counts as 0. std::cmp_less compares by value, so a negative width pads nothing
    // instead of turning into a huge unsigned number.
    if (std::cmp_less(text.size(), width)) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

std::string getOrdinalNumber(int n) {
    // The last two digits decide first: 111 leaves 11 and takes "th", while 121 leaves 21 and goes
    // by its last digit to "st".
    const bool isTeen = n % 100 >= 4 && n % 100 <= 20;
    const std::string digits = std::to_string(n);
    switch (isTeen ? 0 : n % 10) {
        case 1: return digits + "st";
        case 2: return digits + "nd";
        case 3: return digits + "rd";
        default: return digits + "th";
    }
}

std::string clearFrontAndBack(std::string_view text) {
    return std::string(trim(text, BLANKS));
}

std::string clearBlank(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char c) { return BLANKS.find(c) != std::string_view::npos; });
    return result;
}

std::string replaceText(std::string_view text) {
    // "&amp;" comes last, so that "&amp;lt;" ends as "&lt;".
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> REPLACEMENTS{{
        {"\\n", "\n"},
        {"\\r", "\r"},
        {"&quot;", "\""},
        {"&apos;", "'"},
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"&amp;", "&"},
    }};
    std::string result(text);
    for (const auto& [from, to] : REPLACEMENTS) result = replaceAll(result, from, to);
    return result;
}

std::string_view trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    // Without this, a text made up only of `characters` would reach substr with a start past its
    // end, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string toLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never reads what was put in, so replacing "a" with
    // "aa" ends. An empty `from` would match at the start forever, hence the check.
    for (auto found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, separator, std::numeric_limits<std::size_t>::max());
}

std::vector<std::string> split(std::string_view text, char separator, std::size_t most) {
    std::vector<std::string> pieces;
    // The callback stores a piece before it compares the count, so a limit of 0 has to return
    // here.
    if (most == 0) return pieces;
    eachPiece(text, separator, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return pieces.size() < most;
    });
    return pieces;
}

void eachPiece(std::string_view text, char separator, const std::function<bool(std::string_view)>& take) {
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        if (!take(text.substr(0, found))) return;
        text.remove_prefix(found + 1);
    }
    // What follows the last separator is a piece too, even when empty: "a/" gives "a" and "".
    take(text);
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (const auto& piece : pieces) {
        text += piece;
        text += separator;
    }
    // Each piece brought a separator, so one is left over. Empty pieces keep theirs: "" and "a"
    // joined by '/' give "/a".
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace glimmora::StringUtil
