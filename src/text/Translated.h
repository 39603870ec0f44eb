#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Language.h"

namespace glimmora {

/// A message in the three languages. One with a missing or empty translation does not compile.
struct Translated {
    consteval Translated(std::string_view en, std::string_view ko, std::string_view ja)
        : english(en), korean(ko), japanese(ja) {
        if (en.empty() || ko.empty() || ja.empty()) throw std::logic_error("missing translation");
    }

    std::string in(Language language) const {
        if (language == Language::ENGLISH) return std::string(english);
        return std::string(language == Language::JAPANESE ? japanese : korean);
    }

    std::string_view english;
    std::string_view korean;
    std::string_view japanese;
};

}  // namespace glimmora
