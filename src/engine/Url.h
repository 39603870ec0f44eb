#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

/// Whether the text is an http or https address, the only kind that the game fetches.
bool isWebAddress(std::string_view url);

/// Whether a link may be handed to the system to open: a web address or a market (app store) one.
bool isSafeLink(std::string_view url);

/// The names and values of an HTML form.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The form as the body of a POST: "data=a%2Bb".
std::string encodeForm(const Form& form);

/// The first value of that name in such a body.
std::optional<std::string> formValue(std::string_view body, std::string_view name);

}  // namespace glimmora
