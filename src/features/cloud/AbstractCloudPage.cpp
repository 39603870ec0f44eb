/*
 * Gives the cloud screens their shared parts: network messages, a heading laid out by its text
 * width, the way back to the ranking and a friend count.
 */
#include "features/cloud/AbstractCloudPage.h"

#include "util/Numbers.h"

namespace glimmora::cloud {

PopupManager::Answer& showNetworkError(const std::string& title) {
    return PopupManager::getInstance().open(title, GetCloudText::getText().ALERT_NETWORK_ERROR());
}

void leaveAfterTimeOut(DisplayObject& sender) {
    // The event is sent only when the message is closed, so the player can read it first.
    showNetworkError(ICloudText::TITLE_ALERT()).onClose(sender, [&sender] {
        sender.dispatch(PageEvent{Constant::CHECK_EVENT, {}});
    });
}

void AbstractCloudPage::setHeading(const std::string& title, const std::string& subtitle) {
    constexpr int GAP = 5;
    TextField& titleField = text("titleField");
    TextField& subField = text("subField");
    titleField.setText(title);
    subField.setText(subtitle.empty() ? "" : "- " + subtitle);
    // Needs the title set first: at x 10 and 80 wide, the subtitle starts at 95.
    subField.x = titleField.x + roundToInt(titleField.textWidth()) + GAP;
}

void AbstractCloudPage::closeToRanking() {
    const auto close = [this] { dispatch(Screen::RANK); };
    button("buttonClose", SILENT, close);
}

int countFriends() {
    const auto& friends = CloudProxy::getInstance().realList;
    return friends ? static_cast<int>(friends->size()) : 0;
}

}  // namespace glimmora::cloud
