/*
 * Turns each call into one request: its fields, in a fixed order, are packed by `_protocol` into
 * one string, and `_transport` takes it with the endpoint and a reader that parses the reply for
 * `done`. All requests pass through `ask`; the public functions differ in endpoint, fields and
 * reader. Most send the member code first, taken from CloudInfo at the moment of the call, so it
 * must be stored there beforehand. The name search, the registration and the inning request send
 * none.
 */
#include "net/CloudClient.h"

#include "net/CloudDataConstant.h"
#include "net/CloudInfo.h"

namespace glimmora {

using namespace CloudDataConstant;
using std::to_string;

namespace {

const std::string& myCode() {
    return CloudInfo::getInstance().userCode;
}

}  // namespace

template <class T, class Reader>
void CloudClient::ask(const Owner& owner, const char* endpoint, const std::vector<std::string>& fields, Reader read,
                      Callback<T> done) {
    _transport.send(owner, std::string(PASS) + endpoint, _protocol.getData(fields), read, std::move(done));
}

// Binds a parser that needs the protocol object to the client's own; static ones such as
// resultUpload are passed as they are. The binding holds a pointer to `_protocol`, so it must not
// run after the client has gone.
template <class Parsed>
auto CloudClient::reader(Parsed (GetCloudData::*read)(std::string_view) const) const {
    return std::bind_front(read, &_protocol);
}

void CloudClient::searchName(const Owner& owner, const std::string& name, Callback<NameStatus> done) {
    ask(owner, SEARCH_ID, {name}, reader(&GetCloudData::resultSearchName), std::move(done));
}

void CloudClient::join(const Owner& owner, const std::string& name, Callback<ResultJoin> done) {
    ask(owner, JOIN, {name}, reader(&GetCloudData::resultJoin), std::move(done));
}

void CloudClient::saveFollow(const Owner& owner, int followers, Callback<Done> done) {
    ask(owner, SAVE_FOLLOW, {myCode(), to_string(followers)}, &GetCloudData::resultUpload, std::move(done));
}

void CloudClient::rankFollow(const Owner& owner, Callback<Ranking> done) {
    ask(owner, RANK_FOLLOW, {myCode()}, &GetCloudData::resultRanking, std::move(done));
}

void CloudClient::saveOrder(const Owner& owner, int score, Callback<Done> done) {
    ask(owner, SAVE_ORDER, {myCode(), to_string(score)}, &GetCloudData::resultUpload, std::move(done));
}

void CloudClient::rankOrder(const Owner& owner, Week week, Callback<Ranking> done) {
    const char* endpoint = week == Week::THIS ? RANK_ORDER : RANK_ORDER_LAST;
    // Here a plain word other than "error" is a week without anyone, and broken XML a plain error, not a cut-off.
    const auto read = [](std::string_view reply) -> Result<Ranking> {
        auto ranking = GetCloudData::resultRanking(reply);
        // Rankings and failures of other kinds pass unchanged; just the replies that the parser
        // marks as timed out are looked at again.
        if (!ranking.timedOut()) return ranking;
        // Without a '<' the reply is no XML at all, and an empty ranking counts as a success.
        if (reply.find('<') == std::string_view::npos) return Ranking{};
        // The text is kept and the kind replaced, since this reply did arrive.
        return Failure{Failure::TRANSPORT, ranking.failure().text};
    };
    ask(owner, endpoint, {myCode()}, read, std::move(done));
}

void CloudClient::getInning(const Owner& owner, Callback<int> done) {
    ask(owner, GET_INNING, {}, reader(&GetCloudData::resultInning), std::move(done));
}

void CloudClient::loadGameInfo(const Owner& owner, Callback<ResultGameData> done) {
    ask(owner, LOAD_GAME_INFO, {myCode()}, reader(&GetCloudData::resultGameInfo), std::move(done));
}

void CloudClient::saveGameData(const Owner& owner, int charm, const std::string& look, Callback<Done> done) {
    ask(owner, SAVE_GAME_DATA, {myCode(), to_string(charm), look}, &GetCloudData::resultUpload, std::move(done));
}

void CloudClient::rankGame(const Owner& owner, int today, Callback<ResultGameRank> done) {
    // `today` is copied, so the rows are judged by the day of the request even if the game day
    // turns before the reply.
    const auto read = [this, today](std::string_view reply) {
        auto ranking = _protocol.resultGameRank(reply);
        if (ranking.list) {
            // The day comes from the waits kept on this device. A member without one, or with a
            // day later than `today`, gets 0 and can be battled at once: a wait from day 12 reads
            // as 0 on day 10.
            for (auto& row : *ranking.list) row.gameTime = CloudInfo::getInstance().getGameTime(row.id, today);
        }
        return ranking;
    };
    ask(owner, RANK_GAME, {myCode()}, read, std::move(done));
}

void CloudClient::saveGameResult(const Owner& owner, const std::string& opponent, int newScore, bool won,
                                 Callback<Done> done) {
    // The last two fields are this battle's win and loss: "1" and "0" when won, "0" and "1" when
    // lost. An empty `opponent` goes as NPC_CODE, so that the field is never blank.
    ask(owner, SAVE_GAME_RESULT,
        {myCode(), opponent.empty() ? NPC_CODE : opponent, to_string(newScore), won ? "1" : "0", won ? "0" : "1"},
        &GetCloudData::resultUpload, std::move(done));
}

void CloudClient::searchFriend(const Owner& owner, const std::string& name, Callback<ResultSearchFriend> done) {
    ask(owner, SEARCH_FRIEND, {myCode(), name}, reader(&GetCloudData::resultSearchFriend), std::move(done));
}

void CloudClient::inviteFriend(const Owner& owner, const std::string& code, Callback<Done> done) {
    // Her own code goes before the other member's, here as in the accept and deny requests.
    ask(owner, INVITE_FRIEND, {myCode(), code}, &GetCloudData::resultUpload, std::move(done));
}

void CloudClient::inviteList(const Owner& owner, Callback<std::vector<CloudFriendData>> done) {
    ask(owner, INVITE_LIST, {myCode()}, reader(&GetCloudData::resultInvitedList), std::move(done));
}

void CloudClient::inviteAccept(const Owner& owner, const std::string& code, Callback<Done> done) {
    ask(owner, INVITE_ACCEPT, {myCode(), code}, &GetCloudData::resultUpload, std::move(done));
}

void CloudClient::inviteDeny(const Owner& owner, const std::string& code, Callback<Done> done) {
    ask(owner, INVITE_DENY, {myCode(), code}, &GetCloudData::resultUpload, std::move(done));
}

}  // namespace glimmora
