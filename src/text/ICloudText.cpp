/*
 * Looks up the friend battle's texts in the language given to the object. The methods hand three
 * versions, in the order English, Korean, Japanese, to `pick`, which returns the one for that
 * language. Where a number belongs in the text, the chosen version serves as a pattern for
 * `fmt::format`. The countdown passes a second value, the Japanese minute counter, that only one
 * pattern uses.
 */
#include "text/ICloudText.h"

#include <fmt/format.h>

namespace glimmora {
namespace {

/// The Japanese word for minutes changes its sound with the last digit before it.
const char* minuteCounter(int minutes) {
    // 15 ends in 5 and takes ふん; 10 ends in 0 and takes ぷん.
    const int digit = minutes % 10;
    return digit == 2 || digit == 5 || digit == 7 || digit == 9 ? "ふん" : "ぷん";
}

}  // namespace

// Popups

std::string ICloudText::ALERT_NETWORK_ERROR() const {
    return pick({"Network Error. Try Again.", "네트워크 장애입니다. 다시 시도하십시오.", "Network Error. Try Again."});
}

std::string ICloudText::ALERT_FRIEND_ADDED() const {
    return pick({"Successfully added to your friends list.", "친구등록이 정상적으로 완료되었습니다.",
                 "とうろくをかんりょうしました。"});
}

std::string ICloudText::ALERT_FRIEND_OVER(int limit) const {
    // `fmt::runtime` is needed because the pattern is known only after `pick` has run. The string
    // from `pick` lives until the end of the whole expression, so the view that `runtime` holds
    // stays valid during the formatting.
    return fmt::format(
        fmt::runtime(pick({"Maxiumum {} Friends.", "친구는 최대 {}명 까지 가능합니다.", "さいだい {} にんまで。"})),
        limit);
}

// The hub's menu

std::string ICloudText::MENU_FRIEND() const {
    return pick({"Add Friends", "친구추가", "Add Friends"});
}

std::string ICloudText::MENU_INVITED() const {
    return pick({"Invitation", "초대장", "Invitation"});
}

std::string ICloudText::MENU_EXIT() const {
    return pick({"Home", "홈 돌아가기", "Home"});
}

// Weekly ranking

std::string ICloudText::TITLE_RANKPAGE() const {
    return pick({"Weekly Ranking", "주간랭킹", "ウィークリーランキング"});
}

// Tries the largest unit first and rounds down. The tests are strict, so a boundary falls to the
// smaller unit: 90000 seconds give 1 day, 86400 give 24 hours and 3600 give 60 minutes. From 60
// down, negative values included, the last text is used.
std::string ICloudText::SUB_RANKPAGE(int seconds) const {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    constexpr int DAY = 24 * HOUR;
    // Passes the count as {0} and the minute counter as {1}. Patterns without {1} still work, as
    // fmt ignores unused arguments. For 754 seconds the count is 12 and the Japanese text reads あと
    // 12 ふん.
    const auto count = [&](int unit, const Translated& message) {
        return fmt::format(fmt::runtime(pick(message)), seconds / unit, minuteCounter(seconds / unit));
    };
    if (seconds > DAY) return count(DAY, {"{0} days left", "{0}일 후 마감", "あと {0} にち"});
    if (seconds > HOUR) return count(HOUR, {"{0} hours left", "{0}시간 후 마감", "あと {0} じかん"});
    if (seconds > MINUTE) return count(MINUTE, {"{0} minutes left", "{0}분 후 마감", "あと {0} {1}"});
    return pick({"less than 1 minute", "1분이내 마감", "あと 1 ぷん"});
}

std::string ICloudText::BANNER_RANKPAGE() const {
    return pick({"Battle against your friend,\rGet Rewards!", "친구와 대결하고\r선물받자!",
                 "ともだちと たいけつして\rプレゼント うけよう!"});
}

// Adding a friend

std::string ICloudText::TITLE_FRIEND() const {
    return pick({"Add Friends", "친구추가", "Add Friends"});
}

// Shares its English and Japanese wording with ALERT_FRIEND_OVER; only the Korean differs. A
// change to one text does not reach the other.
std::string ICloudText::SUB_FRIEND(int limit) const {
    return fmt::format(fmt::runtime(pick({"Maxiumum {} Friends.", "최대 {}명의 친구를 추가할 수 있습니다.",
                                          "さいだい {} にんまで。"})),
                       limit);
}

std::string ICloudText::FRIEND_MESSAGE() const {
    return pick({"Enter your friend's character name.", "친구가 사용하는 캐릭터 이름을 입력하세요.",
                 "フレンドのキャラクターなまえを かいてください。"});
}

std::string ICloudText::FRIEND_HINT_TITLE() const {
    return pick(
        {"!Tip) How to increase your friends!", "!힌트) 친구를 많이 확보하는 방법!", "!ヒント)フレンドあつめる"});
}

std::string ICloudText::FRIEND_HINT() const {
    return pick(
        {"Post your character name via SNS or Facebook\r"
         "so that many of your friends know it,\r"
         "then shortly you will have lots of friends.",
         "SNS나 페이스북을 통해서 당신의 캐릭터 이름을\r친구들에게 알리면 짧은 시간에 많은 친구를 확보할 수 있습니다.",
         "SNSやFacebookをつうじて あなたのキャラクターなまえをフレンドに しらせてください。"});
}

std::string ICloudText::BUTTON_ADD_FRIEND() const {
    return pick({"Add", "Add", "ついか"});
}

std::string ICloudText::TITLE_ALREADY_FRIEND() const {
    return pick({"Already your friend", "이미 있는 친구", "Already your friend"});
}

// The limits go in as min, max, but the texts open with {1}: for 4 and 12 the English says 12
// first and then ( 4~12 ). Numbered placeholders make this order and the repetition possible.
std::string ICloudText::FRIEND_FILL_IDFIELD(int min, int max) const {
    return fmt::format(
        fmt::runtime(pick({"Enter a name in less than {1} characters of alphabets or numbers. ( {0}~{1} )",
                           "{1}자 이하의 영문, 숫자 조합으로 작성하세요. ( {0}~{1}자 )",
                           "{1} もじ　いないの　アルファベット\r および　すうじを　つかって　ください。 ( {0}~{1} )"})),
        min, max);
}

std::string ICloudText::FRIEND_ONLY_ENGLISH() const {
    return pick({"Only alphabets and numbers are allowed.", "공백이 없는 영문 및 숫자만 가능합니다.",
                 "アルファベット　および\rすうじだけ　かのうです。"});
}

std::string ICloudText::FRIEND_ALREADY() const {
    return pick({"You've already added the name to your friend list.", "이미 등록되어 있는 친구입니다.",
                 "もうとうろくされています。"});
}

std::string ICloudText::FRIEND_INVITED() const {
    return pick({"Check your Invitation!", "받은 초대장을 확인해 보세요!", "しょうたいじょうをかくにんして!"});
}

std::string ICloudText::ALERT_FRIEND_NO_EXIST() const {
    return pick(
        {"User name doesn't exist.", "이름이 존재하지 않습니다. 다시 이름을 입력하세요.", "そのなまえがないです。"});
}

// Received requests

std::string ICloudText::TITLE_INVITED() const {
    return pick({"Invitation", "초대장", "インビテーション"});
}

std::string ICloudText::SUB_INVITED() const {
    return pick({"from those who want to be your friends.", "당신과 친구가 되고 싶은 사람들입니다.",
                 ": フレンドになりたいひとびとです。"});
}

std::string ICloudText::INVITED_NOLIST() const {
    return pick(
        {"Nobody wants to be your friend.\r"
         "Let them know your character name!\r"
         "If they add you as their friends,\r"
         "invitation will automatically be sent to you.",
         "당신과 친구가 되고 싶은 사람들이 보낸 초대장이 없습니다.\r"
         "친구들에게 당신의 캐릭터 이름을 알려주세요.\r"
         "친구들이 당신을 친구로 추가하면\r"
         "당신에게 자동으로 초대장이 발송됩니다.",
         "フレンドのおくったインビテーションがないです。\r"
         "あなたのキャラクターなまえをフレンドにしらせてください。\r"
         "フレンドがあなたをフレンドに ついかすれば\r"
         "あなたに インビテーションが はっそうされます。"});
}

}  // namespace glimmora
