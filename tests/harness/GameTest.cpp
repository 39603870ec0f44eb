#include "harness/GameTest.h"

#include "platform/HeadlessHost.h"

namespace glimmora {

void Tour::stop(const std::string& name) {
    for (const auto& seen : headless::visibleTexts()) {
        EXPECT_FALSE(seen.clipped) << name << ": " << seen.path << " cannot hold \"" << seen.text << '"';
    }
    if (const char* folder = std::getenv("GLIMMORA_SCREENS")) {
        Driver::shot(std::string(folder) + '/' + name + '.' + languageCode(language()) + ".png");
    }
}

std::string languageCode(Language language) {
    return language == Language::KOREAN ? "ko" : language == Language::JAPANESE ? "ja" : "en";
}

}  // namespace glimmora
