#pragma once

#include <string>
#include <string_view>

#include "model/AvatarInfo.h"

namespace glimmora::cloud {

/// An outfit as the game server keeps it: "101/201/301/401/501/601/701".
std::string writeLook(const AvatarInfo& outfit);

/// A look that is blank or starts with something other than a number gives the default outfit.
/// Any other field that is missing or unreadable leaves its slot empty.
AvatarInfo readLook(std::string_view look);

}  // namespace glimmora::cloud
