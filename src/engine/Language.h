#pragma once

#include "engine/Service.h"

namespace glimmora {

/// The numbers are stored in save files.
enum class Language { KOREAN = 0, JAPANESE = 1, ENGLISH = 2 };

/// The interface language. Clips read it for the words of their art when they are made.
class Locale final : public Service<Locale> {
public:
    Language language = Language::ENGLISH;
};

}  // namespace glimmora
