/*
 * Puts a contestant's avatar into a holder, after clearing out what it held.
 */
#include "features/battle/Contestant.h"

#include "ui/AvatarStage.h"

namespace glimmora::battle {

void Contestant::portrayIn(DisplayObject& holder) const {
    holder.removeChildren();
    holder.add<AvatarStage>().initialize(look, false);
}

}  // namespace glimmora::battle
