#pragma once

#include "text/IText.h"
#include "text/SetFont.h"

namespace glimmora::GetText {

/// The messages in a language; by default in the current interface language.
inline IText getText(Language language = SetFont::language()) {
    return IText(language);
}

}  // namespace glimmora::GetText
