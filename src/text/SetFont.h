#pragma once

#include <string>

#include "engine/Language.h"

/// The interface language of the running game. Text laid out while it is Japanese is set in M PLUS 1 Bold;
/// Korean and English are set in NanumGothic Bold, with kana among them in M PLUS 1 (see `TextGraphic`).
namespace glimmora::SetFont {

Language language();

/// Takes a language's number as the player record stores it. Anything but 1 and 2 means Korean.
void setLanguage(int number);

/// The code by which the advert server knows the current language: "KOR", "JPN" or "ENG".
std::string language2String();

}  // namespace glimmora::SetFont
