/*
 * Lists the waiting friend requests and sends the player's answer to each. An answer that succeeds
 * removes its row and reports how many are left, from which the hub updates its badge and total.
 * One that fails leaves the row in place to be tried again.
 */
#include "features/cloud/CloudInvitedPage.h"

namespace glimmora::cloud {

using CloudBattleConstant::LIMIT_FRIENDS;

CloudInvitedPage::CloudInvitedPage() : AbstractCloudPage("cloud/requests") {
    name = "requests";
    setHeading(cloudTexts().TITLE_INVITED(), cloudTexts().SUB_INVITED());
    text("emptyMC.textField").setText(cloudTexts().INVITED_NOLIST());
    closeToRanking();
}

void CloudInvitedPage::start() {
    setLoading(true);
    server().inviteList(*this, [this](const Result<std::vector<CloudFriendData>>& senders) {
        setLoading(false);
        if (senders) {
            build(*senders);
        } else if (senders.timedOut()) {
            leaveAfterTimeOut(*this);
        } else {
            showNetworkError();
        }
    });
}

void CloudInvitedPage::build(const std::vector<CloudFriendData>& senders) {
    for (const CloudFriendData& sender : senders) {
        auto& row = _list.append<MemberBar>("cloud/rows#request", sender);
        makeButton(row.child("buttonYes"), [this, &row] { answer(row, true); });
        makeButton(row.child("buttonNo"), [this, &row] { answer(row, false); });
    }
    child("emptyMC").visible = senders.empty();
    // Sent for an empty list too, so that the badge falls to 0.
    dispatch(InvitedEvent{_list.length()});
}

void CloudInvitedPage::answer(MemberBar& row, bool accept) {
    // The limit stops only acceptance; a request can be refused at any count.
    if (accept && _friends >= LIMIT_FRIENDS) {
        popups().open(ICloudText::TITLE_ATTENTION(), cloudTexts().ALERT_FRIEND_OVER(LIMIT_FRIENDS));
        return;
    }
    setLoading(true);
    // The row owns the request, because the reply works on that very row.
    const auto request = accept ? &CloudClient::inviteAccept : &CloudClient::inviteDeny;
    (server().*request)(row, row.member().id, [this, &row, accept](const Result<Done>& done) {
        setLoading(false);
        if (done) {
            finishAnswer(row, accept);
        } else {
            showNetworkError();
        }
    });
}

void CloudInvitedPage::finishAnswer(MemberBar& row, bool accepted) {
    cache().realList.reset();
    _list.removeRow(row);
    // With three requests and one accepted, this carries 2 and true. `row` must not be used after
    // its removal above.
    dispatch(InvitedEvent{_list.length(), accepted});
    if (!accepted) return;
    ++_friends;
    popups().open(ICloudText::TITLE_ATTENTION(), cloudTexts().ALERT_FRIEND_ADDED());
}

}  // namespace glimmora::cloud
