/*
 * Shows the player's week beside the hub's screens. Name, level and outfit are filled in at once
 * from what the device knows, while the figures follow as the record and the ranking arrive. The
 * friend total is also kept as a number, so that the hub can raise it by one after a request is
 * accepted.
 */
#include "features/cloud/InfoPanel.h"

#include "net/CloudInfo.h"
#include "text/ICloudText.h"
#include "ui/AvatarStage.h"
#include "util/StringUtil.h"

namespace glimmora::cloud {

InfoPanel::InfoPanel(const Art& art) : View(art) {
    const ICloudText words = GetCloudText::getText();
    text("buttonAdd.label").setText(words.MENU_FRIEND());
    text("buttonInvited.label").setText(words.MENU_INVITED());
    text("buttonExit.label").setText(words.MENU_EXIT());

    // Who she is needs no server, so the panel is not bare while it waits for one.
    text("levelField").setText("LV " + std::to_string(player().level()));
    text("nameField").setText(CloudInfo::getInstance().userName);
    AvatarInfo outfit = avatar().avatarInfo();
    // Only this copy loses its shoes; the player's avatar is not changed.
    outfit.shoes = AvatarInfo::DUMMY;
    child("avatarMC").add<AvatarStage>().initialize(outfit, false);
}

void InfoPanel::initialize(const ResultGameData& week) {
    text("scoreField").setText(StringUtil::setNotation(week.score));
    text("winField").setText(StringUtil::setNotation(week.win));
    text("loseField").setText(StringUtil::setNotation(week.lose));
    // Place and friend total are left alone here, as they come with the ranking.
    setInvited(week.invited);
}

void InfoPanel::setRank(int place) {
    text("rankField").setText(StringUtil::setNotation(place));
}

void InfoPanel::setTotal(int friends) {
    _total = friends;
    text("totalField").setText(std::to_string(friends));
}

void InfoPanel::setInvited(int requests) {
    text("buttonInvited.badge.countField").setText(std::to_string(requests));
    child("buttonInvited.badge").gotoAndStop(requests > 0 ? "some" : "none");
}

}  // namespace glimmora::cloud
