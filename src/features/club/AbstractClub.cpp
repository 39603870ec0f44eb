#include "features/club/AbstractClub.h"

#include <array>

#include "ui/AvatarStage.h"

namespace glimmora::club {

std::string nameOf(Man man) {
    return std::array{"chris", "ryan", "josh"}[man];
}

Clip& AbstractClub::buttonOnce(std::string_view path, Action action) {
    Clip& clip = child(path);
    const auto act = [&clip, action = std::move(action)] {
        clip.mouseEnabled = false;
        action();
    };
    return makeButton(clip, SILENT, act);
}

void AbstractClub::showMan(Man man, std::string_view mood, std::string_view holder) {
    if (has("placeMC")) child("placeMC").add<Clip>("club/" + nameOf(man) + "/place");
    child(holder).add<Clip>("cast/" + nameOf(man)).gotoAndStop(mood);
}

void AbstractClub::showPlayer(bool animate) {
    child("avatarMC").add<AvatarStage>().initialize(avatar().avatarInfo(), animate);
}

}  // namespace glimmora::club
