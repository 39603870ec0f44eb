#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/ADItem.h"

namespace glimmora::server {

/// An entry of the operator's advert file.
struct Advert {
    /// All but the text, which depends on the language.
    ADItem item;
    int position = ADConstant::POS_LIST;
    /// By language code.
    std::map<std::string, std::string> texts;
};

/// The file that ships with the game, in its package.
inline constexpr const char* DEFAULT_ADVERTS = "data/adverts.xml";

/// Reads the format of docs/server.md. Throws `std::runtime_error` with "file:line: what is wrong".
std::vector<Advert> loadAdverts(const std::string& file);

}  // namespace glimmora::server
