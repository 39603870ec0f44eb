/*
 * Takes a typed name through a check, a search on the server and a friend request. The result area
 * is emptied before anything new goes in, so a message and a found member replace each other.
 * Loading is switched on before each request and off first thing in its reply. A request that was
 * sent ends with a return to the ranking.
 */
#include "features/cloud/CloudFriendPage.h"

#include "features/cloud/MemberList.h"
#include "net/MemberName.h"
#include "util/StringUtil.h"

namespace glimmora::cloud {

using CloudBattleConstant::LIMIT_FRIENDS;

CloudFriendPage::CloudFriendPage() : AbstractCloudPage("cloud/search") {
    name = "search";
    setHeading(cloudTexts().TITLE_FRIEND(), cloudTexts().SUB_FRIEND(LIMIT_FRIENDS));
    text("messageField").setText(cloudTexts().FRIEND_MESSAGE());
    text("hintTitleField").setText(cloudTexts().FRIEND_HINT_TITLE());
    text("hintField").setText(cloudTexts().FRIEND_HINT());
    const auto submit = [this] { checkName(); };
    button("buttonSearch", SILENT, submit);
    closeToRanking();
}

void CloudFriendPage::checkName() {
    using namespace MemberName;
    const ICloudText& words = cloudTexts();
    // Tested before the name is looked at, so a player at the limit gets this answer whatever she
    // has typed.
    if (countFriends() >= LIMIT_FRIENDS) {
        return showMessage(ICloudText::TITLE_ATTENTION(), words.ALERT_FRIEND_OVER(LIMIT_FRIENDS));
    }

    // The same cleaned text is checked and then sent, so the server gets no name that the check
    // has refused.
    const auto wanted = StringUtil::clearFrontAndBack(_input.text());
    const auto refuse = [this](const std::string& why) { showMessage(ICloudText::TITLE_TRYAGAIN(), why); };
    switch (check(wanted)) {
        case Fault::EMPTY: return refuse(words.FRIEND_FILL_IDFIELD(SHORTEST, LONGEST));
        case Fault::BAD_CHARACTER: return refuse(words.FRIEND_ONLY_ENGLISH());
        case Fault::TOO_SHORT:
        case Fault::TOO_LONG: return refuse(words.nameLength(SHORTEST, LONGEST));
        case Fault::NONE: return search(wanted);
    }
}

void CloudFriendPage::search(const std::string& wanted) {
    setLoading(true);
    server().searchFriend(*this, wanted, [this](const Result<ResultSearchFriend>& reply) {
        setLoading(false);
        // A failed search leaves the result area and the typed name as they were, so she can
        // simply press again.
        if (!reply) {
            showNetworkError();
            return;
        }
        const ICloudText& words = cloudTexts();
        switch (reply->status) {
            case ResultSearchFriend::FOUND: return showMember(reply->member);
            case ResultSearchFriend::NO_SUCH_MEMBER:
                return showMessage(ICloudText::TITLE_TRYAGAIN(), words.ALERT_FRIEND_NO_EXIST());
            case ResultSearchFriend::ALREADY_FRIENDS:
                return showMessage(words.TITLE_ALREADY_FRIEND(), words.FRIEND_ALREADY());
            case ResultSearchFriend::ALREADY_INVITED:
                return showMessage(words.TITLE_ALREADY_FRIEND(), words.FRIEND_INVITED());
        }
    });
}

void CloudFriendPage::showMember(const CloudFriendData& member) {
    _result.removeChildren();
    auto& bar = _result.add<MemberBar>("cloud/rows#found", member);
    bar.load();
    bar.text("buttonOK.label").setText(cloudTexts().BUTTON_ADD_FRIEND());
    // The id is copied into the handler, since `member` is a reference that need not last until
    // the button is pressed.
    const auto ask = [this, code = member.id] { invite(code); };
    makeButton(bar.child("buttonOK"), SILENT, ask);
}

void CloudFriendPage::showMessage(const std::string& title, const std::string& message) {
    constexpr double DROP = 30;
    constexpr auto DROP_TIME = 0.3s;
    _result.removeChildren();
    auto& bar = _result.add<Clip>("cloud/rows#message");
    bar.text("titleField").setText(title);
    bar.text("subField").setText(message);
    // The bar starts 30 above its resting place and transparent, then slides down to 0 while it
    // fades in.
    bar.y = -DROP;
    bar.alpha = 0;
    bar.tween(DROP_TIME, Ease::SINE_OUT).y(0).alpha(1);
}

void CloudFriendPage::invite(const std::string& code) {
    setLoading(true);
    server().inviteFriend(*this, code, [this](const Result<Done>& sent) {
        setLoading(false);
        if (!sent) {
            showNetworkError();
            return;
        }
        // Dropping the cached friends makes the ranking ask the server again, for it reuses the
        // list as long as there is one.
        cache().realList.reset();
        _result.removeChildren();
        popups().open(ICloudText::TITLE_COMPLETE(), cloudTexts().ALERT_FRIEND_ADDED()).onClose(*this, [this] {
            dispatch(Screen::RANK);
        });
    });
}

}  // namespace glimmora::cloud
