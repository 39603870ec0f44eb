/*
 * Keeps no state of its own: reading and writing both go to the one `Locale` instance.
 */
#include "text/SetFont.h"

namespace glimmora::SetFont {

Language language() {
    return Locale::getInstance().language;
}

void setLanguage(int number) {
    const auto chosen = static_cast<Language>(number);
    // The cast accepts any int, so 7 would pass as an unnamed language; here it becomes Korean.
    const bool known = chosen == Language::JAPANESE || chosen == Language::ENGLISH;
    Locale::getInstance().language = known ? chosen : Language::KOREAN;
}

std::string language2String() {
    if (language() == Language::ENGLISH) return "ENG";
    return language() == Language::JAPANESE ? "JPN" : "KOR";
}

}  // namespace glimmora::SetFont
