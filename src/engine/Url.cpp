/*
 * Tells addresses apart by their scheme, and packs and unpacks form bodies with curl's
 * percent-coding. Both address checks rest on one prefix test. No state is kept between calls.
 */
#include "engine/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace glimmora {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// Blanks and control characters have no place in an address, and could split it further on.
bool hasScheme(std::string_view url, std::string_view scheme) {
    // The size is compared first, so that curl reads no further than the view reaches. The match
    // ignores case, and the bare scheme with nothing after it is refused.
    return url.size() > scheme.size() && curl_strnequal(url.data(), scheme.data(), scheme.size()) != 0 &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
}

std::string escape(const std::string& text) {
    const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string unescape(std::string text) {
    // This has to come before the percent-decoding, or a coded plus would turn into a blank as
    // well: "a%2Bb+c" gives "a+b c".
    std::ranges::replace(text, '+', ' ');
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &size), curl_free);
    // The length comes from curl, so a decoded zero byte does not cut the value short.
    return plain ? std::string(plain.get(), size) : "";
}

}  // namespace

bool isWebAddress(std::string_view url) {
    return hasScheme(url, "http://") || hasScheme(url, "https://");
}

bool isSafeLink(std::string_view url) {
    return isWebAddress(url) || hasScheme(url, "market://");
}

std::string encodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escape(name) + '=' + escape(value);
    return body;
}

std::optional<std::string> formValue(std::string_view body, std::string_view name) {
    while (!body.empty()) {
        const auto field = body.substr(0, body.find('&'));
        // The equals sign must follow the name at once, so a search for "data" passes over
        // "database=1". The name is compared in its encoded form.
        if (field.starts_with(name) && field.substr(name.size()).starts_with('=')) {
            return unescape(std::string(field.substr(name.size() + 1)));
        }
        // The last field has no "&" after it, hence the limit: removing more than is left would be
        // undefined.
        body.remove_prefix(std::min(field.size() + 1, body.size()));
    }
    return std::nullopt;
}

}  // namespace glimmora
