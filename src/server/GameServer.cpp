/*
 * Answers the game's requests by looking up the path in a table of endpoints, deciphering the
 * data, splitting it into fields and calling the endpoint's handler. Handlers find out who is
 * asking through asker(), which also leaves that member in _asker, so that answer() can claim her
 * once the handler has succeeded. A handler gives up by throwing Refusal, which becomes an "error"
 * reply wrapped like any other. Since _client and _asker belong to the request in progress, one
 * GameServer must answer one request at a time.
 */
#include "server/GameServer.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/RijndaelData.h"
#include "net/CloudDataConstant.h"
#include "server/Request.h"
#include "util/Base64.h"
#include "util/StringUtil.h"

namespace glimmora::server {

using namespace CloudDataConstant;

namespace {

template <class... Values>
std::string joined(char separator, const Values&... values) {
    return StringUtil::join({fmt::to_string(values)...}, separator);
}

// Shared by searchFriend and inviteList, so that both give a profile with its parts in the same
// order.
std::string profileFields(const Profile& profile) {
    return joined(DIV_DATA, profile.publicCode, profile.name, profile.look);
}

}  // namespace

// A row of the table in find(): how many fields a request must have, how its reply is wrapped,
// what the throttle is told, and which method does the work.
struct GameServer::Endpoint {
    std::string_view path;
    std::size_t fields;
    Wrapping wrapping;
    Write write;
    std::string (GameServer::*handle)(const Request&);
};

const GameServer::Endpoint* GameServer::find(std::string_view path) {
    using enum Wrapping;
    // Static, because find() returns a pointer into it that must outlive the call.
    static constexpr Endpoint ENDPOINTS[] = {
        {SEARCH_ID, 1, CIPHER, Write::NONE, &GameServer::searchName},
        {JOIN, 1, CIPHER, Write::JOIN, &GameServer::join},
        {SAVE_FOLLOW, 2, PLAIN, Write::OTHER, &GameServer::saveFollow},
        {RANK_FOLLOW, 1, PLAIN, Write::NONE, &GameServer::rankFollow},
        {SAVE_ORDER, 2, PLAIN, Write::OTHER, &GameServer::saveOrder},
        {RANK_ORDER, 1, PLAIN, Write::NONE, &GameServer::rankOrder},
        {RANK_ORDER_LAST, 1, PLAIN, Write::NONE, &GameServer::rankOrderLast},
        {SAVE_GAME_DATA, 3, PLAIN, Write::OTHER, &GameServer::saveGameData},
        {SAVE_GAME_RESULT, 5, PLAIN, Write::OTHER, &GameServer::saveGameResult},
        {LOAD_GAME_INFO, 1, CIPHER, Write::NONE, &GameServer::loadGameInfo},
        {RANK_GAME, 1, BASE64, Write::NONE, &GameServer::rankGame},
        {GET_INNING, 0, CIPHER, Write::NONE, &GameServer::getInning},
        {SEARCH_FRIEND, 2, CIPHER, Write::NONE, &GameServer::searchFriend},
        {INVITE_FRIEND, 2, PLAIN, Write::OTHER, &GameServer::inviteFriend},
        {INVITE_LIST, 1, BASE64, Write::NONE, &GameServer::inviteList},
        {INVITE_ACCEPT, 2, PLAIN, Write::OTHER, &GameServer::inviteAccept},
        {INVITE_DENY, 2, PLAIN, Write::OTHER, &GameServer::inviteDeny},
    };
    const auto* found = std::ranges::find(ENDPOINTS, path, &Endpoint::path);
    return found == std::end(ENDPOINTS) ? nullptr : found;
}

// The throttle is kept by reference, so it must outlive the server.
GameServer::GameServer(Database& database, Throttle& throttle, std::string secureKey, WallClock clock,
                       std::chrono::sys_seconds founded)
    : _throttle(throttle),
      _members(database),
      _rankings(database),
      _secureKey(std::move(secureKey)),
      _clock(std::move(clock)),
      _founded(founded) {}

// The checks run from the path to the throttle, so a request with an unknown path, unsound data or
// a wrong number of fields is turned away before the throttle hears of it. Exceptions other than
// Refusal pass on to the caller.
Response GameServer::answer(std::string_view endpoint, std::string_view data, std::string_view client) {
    const Endpoint* found = find(endpoint);
    if (!found) return {Response::NOT_FOUND};

    // A client with another key could not read an enciphered "error", and would take it for good news.
    const auto text = decipher(data);
    if (!text) return {Response::BAD_REQUEST};

    const Request request(*text);
    // The count must match exactly, which lets handlers read their fields by number without
    // checking that they are there.
    if (request.size() != found->fields) return {Response::BAD_REQUEST};
    // The game takes this "error" as it takes any other, for a failure that the player may try again.
    if (!_throttle.allows(found->write, client)) return {Response::OK, wrap(RESULT_ERROR, found->wrapping)};
    // Both are set anew before the handler runs. An asker left from the previous request could
    // otherwise be claimed by one that names no member, such as getInning. The view in _client is
    // good just for this call.
    _client = client;
    _asker.reset();
    try {
        // The handler must finish before the claim below, because it is what fills _asker. If it
        // throws Refusal, the claim is skipped.
        Response response{Response::OK, wrap((this->*found->handle)(request), found->wrapping)};
        if (_asker && !_asker->claimed) _members.claim(_asker->id);
        return response;
    } catch (const Refusal&) {
        return {Response::OK, wrap(RESULT_ERROR, found->wrapping)};
    }
}

std::optional<std::string> GameServer::decipher(std::string_view data) const {
    // Deciphering takes anything; only a sound request gives the same digits when enciphered again.
    if (data.starts_with("0x")) data.remove_prefix(2);
    auto text = RijndaelData::decode(_secureKey, data);
    // Lowering the case lets a client send its hex digits in capitals too; encode's own digits are
    // compared as they come.
    if (RijndaelData::encode(_secureKey, text) != StringUtil::toLower(data)) return std::nullopt;
    return text;
}

std::string GameServer::wrap(const std::string& reply, Wrapping wrapping) const {
    if (wrapping == Wrapping::CIPHER) return RijndaelData::encode(_secureKey, reply);
    return wrapping == Wrapping::BASE64 ? Base64::encode(reply) : reply;
}

// The lookup must succeed before _asker is assigned, so a code that nobody has leaves it empty and
// nobody is claimed.
MemberId GameServer::asker(const Request& request) {
    return (_asker = require(_members.withMemberCode(request.text(0))))->id;
}

MemberId GameServer::other(const Request& request) {
    return require(_members.withPublicCode(request.text(1)));
}

// The asker's own standing is fetched apart from the leaders, since she need not be among them.
std::string GameServer::rankingXml(Board board, MemberId member, std::string_view heading) {
    // Numbers and Base64 are all that goes in, so nothing needs escaping.
    const auto own = _rankings.standing(board, member);
    auto xml = fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><result>{}<rank>{}</rank><score>{}</score>)",
                           heading, own.rank, own.score);
    // Leaders are numbered by their place in the list, so two with equal scores still get
    // successive ranks, such as 3 and 4.
    int rank = 0;
    for (const auto& leader : _rankings.leaders(board)) {
        xml += fmt::format("<item><rank>{}</rank><name>{}</name><score>{}</score><userYN>{}</userYN></item>", ++rank,
                           Base64::encode(leader.name), leader.score, leader.member == member ? 'Y' : 'N');
    }
    return xml + "</result>";
}

// A week's number is also the number of its board: week 5 is ranked on board 5.
std::string GameServer::orderRankingXml(Week week, MemberId member) {
    return rankingXml(week.number, member,
                      fmt::format("<inning>{}</inning><cleartime>{}</cleartime>", week.number, week.secondsLeft));
}

// Success means that the name is still free. Neither this nor join asks for a member code, as the
// player has none yet.
std::string GameServer::searchName(const Request& request) {
    return _members.withName(request.name(0)) ? RESULT_EXIST : RESULT_SUCCESS;
}

std::string GameServer::join(const Request& request) {
    const auto code = _members.create(request.name(0), _client);
    return code ? joined(DIV_DATA, RESULT_SUCCESS, *code) : RESULT_EXIST;
}

std::string GameServer::saveFollow(const Request& request) {
    _rankings.setScore(FOLLOWER_BOARD, asker(request), request.count(1));
    return RESULT_SUCCESS;
}

std::string GameServer::rankFollow(const Request& request) {
    return rankingXml(FOLLOWER_BOARD, asker(request), "");
}

// The week comes from the server's clock when the request arrives, so a score sent just after
// Monday 00:00 UTC counts for the new week, even if it was played before.
std::string GameServer::saveOrder(const Request& request) {
    _rankings.offerScore(week().number, asker(request), request.count(1));
    return RESULT_SUCCESS;
}

std::string GameServer::rankOrder(const Request& request) {
    return orderRankingXml(week(), asker(request));
}

// In week 8 this shows board 7, with no seconds left because that week is over.
std::string GameServer::rankOrderLast(const Request& request) {
    // During week 1 this is week 0, which is empty and which clients read as "no such week".
    return orderRankingXml({.number = week().number - 1, .secondsLeft = 0}, asker(request));
}

std::string GameServer::saveGameData(const Request& request) {
    _members.setAppearance(asker(request), request.count(1), request.look(2));
    return RESULT_SUCCESS;
}

std::string GameServer::saveGameResult(const Request& request) {
    const MemberId member = asker(request);
    // The NPC's code is tested first, so that it is never looked up as a member's. Against anyone
    // else, a result counts only between friends.
    require(request.text(1) == NPC_CODE || _members.relation(member, other(request)) == Relation::FRIENDS);
    const bool won = request.count(3) == 1;
    // Field 3 marks a win and field 4 a loss, and exactly one of them must be 1. The pairs 1,0 and
    // 0,1 pass, while 1,1 and 0,0 are refused. The first test is needed for a pair such as 2,1,
    // which would otherwise pass as a loss. All this comes before addBattle, so a refused result
    // stores nothing.
    require(request.count(3) <= 1 && request.count(4) == (won ? 0 : 1));
    _members.addBattle(member, week().number, request.count(2), won);
    return RESULT_SUCCESS;
}

// The score, wins and losses are those of the current week; the last field is the number of
// invitations that await an answer.
std::string GameServer::loadGameInfo(const Request& request) {
    const MemberId member = asker(request);
    const auto record = _members.battleRecord(member, week().number);
    const auto profile = _members.profile(member);
    return joined(DIV_DATA, record.score, record.wins, record.losses, profile.charm, profile.look,
                  _members.invitationsTo(member).size());
}

std::string GameServer::rankGame(const Request& request) {
    // Read once, so that the records and the seconds left belong to the same week even if Monday
    // begins meanwhile.
    const Week now = week();
    std::vector<std::string> rows;
    for (const auto& [profile, record] : _members.friendsOf(asker(request), now.number)) {
        rows.push_back(joined(DIV_SUB, profile.name, profile.publicCode, record.score, profile.charm, record.wins,
                              record.losses, profile.look));
    }
    // Three separators nest here: DIV_SUB within a friend, DIV_ARRAY between friends, and DIV_DATA
    // between the seconds and the whole list.
    return joined(DIV_DATA, now.secondsLeft, StringUtil::join(rows, DIV_ARRAY));
}

std::string GameServer::getInning(const Request& /*request*/) {
    return std::to_string(week().number);
}

// Field 1 is a name here, not the public code that other() expects. Searching for oneself is
// refused. The profile is sent only when the two are neither friends nor in the INVITED relation,
// in which cases a bare result word takes its place.
std::string GameServer::searchFriend(const Request& request) {
    const MemberId member = asker(request);
    const MemberId found = require(_members.withName(request.name(1)));
    require(found != member);
    const Relation relation = _members.relation(member, found);
    if (relation == Relation::FRIENDS) return RESULT_EXIST;
    return relation == Relation::INVITED ? RESULT_STANDBY : profileFields(_members.profile(found));
}

std::string GameServer::inviteFriend(const Request& request) {
    // C++ leaves open which of the two lookups runs first; neither depends on the other.
    require(_members.invite(asker(request), other(request)));
    return RESULT_SUCCESS;
}

// Without invitations the reply is empty, not an "error".
std::string GameServer::inviteList(const Request& request) {
    std::vector<std::string> rows;
    for (const auto& sender : _members.invitationsTo(asker(request))) rows.push_back(profileFields(sender));
    return StringUtil::join(rows, DIV_ARRAY);
}

std::string GameServer::inviteAccept(const Request& request) {
    // When accept reports failure, the request ends as an "error" and the asker is not claimed;
    // inviteDeny works alike.
    require(_members.accept(asker(request), other(request)));
    return RESULT_SUCCESS;
}

std::string GameServer::inviteDeny(const Request& request) {
    require(_members.deny(asker(request), other(request)));
    return RESULT_SUCCESS;
}

}  // namespace glimmora::server
