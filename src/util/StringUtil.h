#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Writes numbers for display and cleans texts read from files and servers.
/// A "blank" is a space or a carriage return, and nothing else.
namespace glimmora::StringUtil {

/// The value rounded (halves upward) with thousands marks: 1234.5 gives "1,235".
std::string setNotation(double value);

/// The same for a text, which may already hold marks; one that is no number gives "0".
std::string setNotation(std::string_view value);

/// The number padded with zeros to `width` digits: 5 gives "05", 123 stays "123".
std::string digiting(int n, int width = 2);

/// The number with its English ordinal suffix: "1st", "12th", "22nd".
std::string getOrdinalNumber(int n);

/// The text without the blanks at its two ends.
std::string clearFrontAndBack(std::string_view text);

/// The text without any of its blanks.
std::string clearBlank(std::string_view text);

/// Resolves the escapes `\n` and `\r` and one level of the five XML character entities.
std::string replaceText(std::string_view text);

/// The part of the text left when any of `characters` are taken from its two ends.
std::string_view trim(std::string_view text, std::string_view characters);

/// The text with its ASCII letters in lower case.
std::string toLower(std::string_view text);

/// Replaces every occurrence of `from`, left to right and without overlap.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between the separators. Empty pieces stay, so the empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
/// The first `most` of those pieces; the rest of the text is not read.
std::vector<std::string> split(std::string_view text, char separator, std::size_t most);
/// Gives `take` the pieces between the separators in turn, until it returns false. Nothing is copied.
void eachPiece(std::string_view text, char separator, const std::function<bool(std::string_view piece)>& take);

/// The pieces with the separator between them.
std::string join(const std::vector<std::string>& pieces, char separator);

}  // namespace glimmora::StringUtil
