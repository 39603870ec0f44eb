#pragma once

#include "engine/Xml.h"

namespace glimmora {

/// `parseInt` of a child element's text, or `otherwise` when there is no such child.
int childInt(const Xml& parent, std::string_view tag, int otherwise = 0);

}  // namespace glimmora
