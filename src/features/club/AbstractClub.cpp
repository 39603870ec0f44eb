/*
 * Gives the club's screens their shared parts: buttons that act once, and figures placed in named
 * holders. The free functions work on whatever clip they are given, and the members of the same
 * name pass their own screen to them.
 */
#include "features/club/AbstractClub.h"

#include <array>

#include "ui/AvatarStage.h"

namespace glimmora::club {

std::string nameOf(Man man) {
    // The order must follow the Man enum, which is the index.
    return std::array{"chris", "ryan", "josh"}[man];
}

Clip& AbstractClub::buttonOnce(std::string_view path, Action action) {
    Clip& clip = child(path);
    const auto act = [&clip, action = std::move(action)] {
        // Comes before the action, which may replace the screen that holds this clip.
        clip.mouseEnabled = false;
        action();
    };
    return makeButton(clip, SILENT, act);
}

void showPlace(Clip& screen, Man man) {
    if (screen.has("placeMC")) screen.child("placeMC").add<Clip>("club/" + nameOf(man) + "/place");
}

void showMan(Clip& screen, Man man, std::string_view mood, std::string_view holder) {
    showPlace(screen, man);
    screen.child(holder).add<Clip>("cast/" + nameOf(man)).gotoAndStop(mood);
}

void showPlayer(Clip& screen, bool animate) {
    screen.child("avatarMC").add<AvatarStage>().initialize(AvatarManager::getInstance().avatarInfo(), animate);
}

void AbstractClub::showMan(Man man, std::string_view mood, std::string_view holder) {
    club::showMan(*this, man, mood, holder);
}

void AbstractClub::showPlayer(bool animate) {
    club::showPlayer(*this, animate);
}

}  // namespace glimmora::club
