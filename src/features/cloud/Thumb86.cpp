/*
 * Draws a look as a small figure: shoes and bag are blanked first, and the preloader goes last.
 */
#include "features/cloud/Thumb86.h"

#include "features/cloud/Look.h"
#include "ui/AvatarStage.h"

namespace glimmora::cloud {

void Thumb86::loadAvatar(std::string_view look) {
    AvatarInfo outfit = readLook(look);
    outfit.shoes = outfit.bag = AvatarInfo::DUMMY;
    child("figure").add<AvatarStage>().initialize(outfit, false);
    child("preloader").remove();
}

}  // namespace glimmora::cloud
