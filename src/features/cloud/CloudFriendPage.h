#pragma once

#include "features/cloud/AbstractCloudPage.h"

namespace glimmora::cloud {

/// Looks a member up by her name and sends her a friend request.
class CloudFriendPage final : public AbstractCloudPage {
public:
    CloudFriendPage();

private:
    void checkName();
    void search(const std::string& wanted);
    void showMember(const CloudFriendData& member);
    void showMessage(const std::string& title, const std::string& message);
    void invite(const std::string& code);

    TextField& _input = text("inputField");
    /// Holds one message or the member that was found.
    Clip& _result = child("result");
};

}  // namespace glimmora::cloud
