/*
 * Turns lists of fields into request text, and reply text into typed results or a refusal. A reply
 * is first decoded, then cut into `Fields` or rows, and only then read by position, so the order
 * of fields is the protocol. Single answers go through the cipher and the two lists through
 * Base64, while upload and ranking answers are read as they come and need no key. Marker words are
 * tested before the data, because a missing field reads as "" or 0 and would otherwise pass for a
 * real value.
 */
#include "net/GetCloudData.h"

#include <algorithm>

#include "engine/Xml.h"
#include "model/RijndaelData.h"
#include "net/CloudDataConstant.h"
#include "net/CloudInfo.h"
#include "util/Base64.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"
#include "util/XmlNumbers.h"

namespace glimmora {

using namespace CloudDataConstant;

namespace {

/// A line of a reply. Fields that are missing read as "" or 0.
class Fields {
public:
    /// More than any line has, so that a line of endless separators costs nothing.
    static constexpr std::size_t MOST = 8;

    Fields(std::string_view line, char separator) : _fields(StringUtil::split(line, separator, MOST)) {}

    bool hasSeveral() const { return _fields.size() > 1; }
    // Compares the whole first field, not a prefix. Only the field is lowered, so `word` must
    // already be in lower case.
    bool startsWith(std::string_view word) const { return StringUtil::toLower(_fields[0]) == word; }
    std::string text(std::size_t index) const { return index < _fields.size() ? _fields[index] : ""; }
    int number(std::size_t index) const { return parseInt(text(index)); }
    // For figures that cannot be negative: "-3" reads as 0 here but as -3 through `number`.
    int count(std::size_t index) const { return std::max(number(index), 0); }

private:
    // Owned copies, since `line` is often a decoded temporary that is gone once the constructor
    // has returned.
    std::vector<std::string> _fields;
};

bool isWord(std::string_view reply, std::string_view word) {
    return StringUtil::toLower(reply) == word;
}

// The kind matters to callers: settling an unsent result drops it on REFUSED but keeps it after
// any other failure.
Failure refusal() {
    return {Failure::REFUSED, RESULT_ERROR};
}

/// Reads the fields code, name, look.
CloudFriendData readMember(const Fields& fields) {
    return {.id = fields.text(0), .name = fields.text(1), .type = CloudBattleConstant::REAL, .data = fields.text(2)};
}

/// Reads the fields name, code, score, charm, wins, losses, look.
CloudFriendData readFriend(const Fields& fields) {
    // Name comes before code here, the reverse of `readMember`. Charm is the fourth field but is
    // set last, as designated initializers must follow the order of declaration.
    return {.id = fields.text(1),
            .name = fields.text(0),
            .type = CloudBattleConstant::REAL,
            .score = fields.number(2),
            .win = fields.number(4),
            .lose = fields.number(5),
            .data = fields.text(6),
            .charm = fields.number(3)};
}

/// The first row that has a single field ends the list, as does the last one that a page would show.
std::vector<CloudFriendData> readRows(std::string_view text, char separator, CloudFriendData (*read)(const Fields&)) {
    std::vector<CloudFriendData> rows;
    StringUtil::eachPiece(text, DIV_ARRAY, [&](std::string_view row) {
        const Fields fields(row, separator);
        if (!fields.hasSeveral()) return false;
        rows.push_back(read(fields));
        // Tested after the push, so the row that reaches the limit is kept.
        return rows.size() < GetCloudData::MOST_FRIENDS;
    });
    return rows;
}

}  // namespace

std::string GetCloudData::getData(const std::vector<std::string>& fields) const {
    const auto text = StringUtil::join(fields, DIV_DATA);
    if (_isSecured) return RijndaelData::encode(_secureKey, text);

    // Plain requests may spell their separators as escapes.
    using StringUtil::replaceAll;
    // Works on the joined text, so a backslash and n typed within a field become a line break too.
    return replaceAll(replaceAll(replaceAll(text, "\\n", "\n"), "\\r", "\r"), "\\t", "\t");
}

Result<NameStatus> GetCloudData::resultSearchName(std::string_view reply) const {
    const auto word = decoding(reply);
    if (isWord(word, RESULT_ERROR)) return refusal();
    return isWord(word, RESULT_EXIST) ? NameStatus::TAKEN : NameStatus::FREE;
}

Result<ResultJoin> GetCloudData::resultJoin(std::string_view reply) const {
    const Fields fields(decoding(reply), DIV_DATA);
    if (fields.startsWith(RESULT_EXIST)) return ResultJoin{.taken = true};
    // A code that the save file could not hold is refused here, as is a missing one, which reads
    // as "".
    if (fields.startsWith(RESULT_ERROR) || !CloudInfo::isStorableCode(fields.text(1))) return refusal();
    return ResultJoin{.code = fields.text(1)};
}

Result<int> GetCloudData::resultInning(std::string_view reply) const {
    const auto week = parseNumber(decoding(reply));
    // Text without a number is refused rather than read as 0, which a saved result uses for an
    // unknown week.
    if (isWord(reply, RESULT_ERROR) || !week) return refusal();
    return toInt(*week);
}

Result<ResultGameData> GetCloudData::resultGameInfo(std::string_view reply) const {
    const Fields fields(decoding(reply), DIV_DATA);
    // A blank reply must not pass for a week of zeros, since the next battle's totals build on
    // these figures.
    if (fields.text(0).empty() || fields.startsWith(RESULT_ERROR)) return refusal();
    return ResultGameData{fields.count(0), fields.count(1), fields.count(2),
                          fields.count(3), fields.text(4),  fields.count(5)};
}

ResultGameRank GetCloudData::resultGameRank(std::string_view reply) const {
    const Fields fields(decodingBase64(reply), DIV_DATA);
    if (fields.startsWith(RESULT_ERROR)) return {};
    // A time alone means no list; a second field without a whole row gives an empty list instead.
    if (!fields.hasSeveral()) return {fields.number(0), std::nullopt};
    return {fields.number(0), readRows(fields.text(1), DIV_SUB, readFriend)};
}

ResultSearchFriend GetCloudData::resultSearchFriend(std::string_view reply) const {
    const Fields fields(decoding(reply), DIV_DATA);
    if (StringUtil::clearFrontAndBack(reply).empty() || fields.startsWith(RESULT_ERROR)) return {};
    if (fields.startsWith(RESULT_EXIST)) return {ResultSearchFriend::ALREADY_FRIENDS};
    if (fields.startsWith(RESULT_STANDBY)) return {ResultSearchFriend::ALREADY_INVITED};
    // Whatever the tests above did not catch is taken for a member's line, so new marker words
    // must be tested before this.
    return {ResultSearchFriend::FOUND, readMember(fields)};
}

Result<std::vector<CloudFriendData>> GetCloudData::resultInvitedList(std::string_view reply) const {
    // The word "error" is a row of one field, and so reads as no invitation, as servers send it for none.
    auto senders = readRows(decodingBase64(reply), DIV_DATA, readMember);
    // An invitation without a code cannot be answered; it ends the list too.
    senders.erase(std::ranges::find(senders, "", &CloudFriendData::id), senders.end());
    return senders;
}

Result<Done> GetCloudData::resultUpload(std::string_view reply) {
    if (isWord(reply, RESULT_ERROR)) return refusal();
    return Done{};
}

Result<Ranking> GetCloudData::resultRanking(std::string_view reply) {
    // Must precede the parsing, which would report the bare word as a failed answer instead of a
    // refusal.
    if (isWord(reply, RESULT_ERROR)) return refusal();
    const auto root = Xml::parse(reply, MOST_RANKED);
    if (!root) return Failure{Failure::TIMED_OUT, "the ranking is not XML"};

    Ranking ranking{childInt(*root, "rank"), childInt(*root, "score"), childInt(*root, "inning"),
                    childInt(*root, "cleartime")};
    for (const Xml* item : root->all("item")) {
        const auto& name = item->child("name").text;
        if (name.empty() || ranking.rows.size() == MOST_RANKED) break;
        // Stands in for a missing rank: with two rows already read, the next gets 3. A rank that
        // is given is kept, even if it differs from the position.
        const int position = static_cast<int>(ranking.rows.size()) + 1;
        ranking.rows.push_back({item->child("rank").text.empty() ? position : childInt(*item, "rank"),
                                Base64::decode(name), childInt(*item, "score"),
                                isWord(item->child("userYN").text, "y")});
    }
    return ranking;
}

std::string GetCloudData::decoding(std::string_view reply) const {
    return _isSecured ? RijndaelData::decode(_secureKey, reply) : std::string(reply);
}

std::string GetCloudData::decodingBase64(std::string_view reply) const {
    return _isSecured ? Base64::decode(reply) : std::string(reply);
}

}  // namespace glimmora
