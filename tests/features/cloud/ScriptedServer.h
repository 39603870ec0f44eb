#pragma once

#include <map>

#include "engine/Http.h"
#include "harness/GameTest.h"
#include "net/CloudDataConstant.h"
#include "net/CloudInfo.h"
#include "net/CloudProxy.h"
#include "server/BuiltInServer.h"
#include "util/Base64.h"
#include "util/StringUtil.h"

namespace glimmora::cloud {

/// Stands in for the game server, with a reply for each endpoint. Those that have none say "success".
class ScriptedServer {
public:
    /// The number of the server's week, unless told otherwise.
    static constexpr int WEEK = 12;

    /// Takes over from the built-in server of the running game, with an empty week.
    void mount() {
        setWeek(WEEK);
        setRecord(0);
        setFriends({});
        setRequests(0);
        Http::getInstance().mount(server::BuiltInServer::ORIGIN, [this](std::string path, const std::string& body) {
            path = StringUtil::replaceAll(path, CloudDataConstant::PASS, "");
            const auto fields = RijndaelData::decode(KEY, body.substr(body.find('=') + 1));
            heard[path].push_back(StringUtil::replaceAll(fields, CloudInfo::getInstance().userCode, "me"));
            return _replies.try_emplace(path, std::string("success")).first->second;
        });
    }

    void reply(const char* endpoint, Result<std::string> body) { _replies.insert_or_assign(endpoint, std::move(body)); }
    void replyEnciphered(const char* endpoint, const std::string& text) {
        reply(endpoint, RijndaelData::encode(KEY, text));
    }

    void setWeek(int week) { replyEnciphered(CloudDataConstant::GET_INNING, std::to_string(week)); }

    /// With two requests.
    void setRecord(int score, int wins = 3, int losses = 1) {
        replyEnciphered(CloudDataConstant::LOAD_GAME_INFO, std::to_string(score) + '\r' + std::to_string(wins) + '\r' +
                                                               std::to_string(losses) + "\r0\r\r2");
    }

    /// A friend for each score, and two days left. Friend 1 is "Mina" with the code "code1".
    void setFriends(const std::vector<int>& scores, int wins = 4, int losses = 2) {
        std::string text = "200000\r";
        for (int n = 0; const int score : scores) {
            ++n;
            text += StringUtil::join({nameOf(n), codeOf(n), std::to_string(score), "0", std::to_string(wins),
                                      std::to_string(losses), lookOf(n)},
                                     '\t') +
                    '\n';
        }
        reply(CloudDataConstant::RANK_GAME, Base64::encode(text));
    }

    /// From now on the first friends have names too long for any row.
    void setLongNames() { _longNames = true; }

    void setRequests(int count) {
        std::string text;
        for (int n = 1; n <= count; ++n) text += StringUtil::join({codeOf(n), nameOf(n), lookOf(n)}, '\r') + '\n';
        reply(CloudDataConstant::INVITE_LIST, Base64::encode(text));
    }

    static std::string lookOf(int n) {
        std::vector<std::string> ids;
        for (const int first : {101, 201, 301, 401, 501, 601, 701}) {
            ids.push_back(std::to_string(first + n * (first == 101 ? 1 : 7) % (first == 101 ? 5 : 25)));
        }
        return StringUtil::join(ids, '/');
    }

    /// The fields of every request, by endpoint, with "me" for the player's code.
    std::map<std::string, std::vector<std::string>> heard;

private:
    static constexpr auto KEY = RijndaelData::DEFAULT_SERVER_KEY;

    static std::string codeOf(int n) { return "code" + std::to_string(n); }
    std::string nameOf(int n) const {
        constexpr std::array NAMES{"Mina", "Yuki", "Charlotte123", "Sora", "Bella"};
        constexpr std::array LONG_NAMES{"Mademoiselle Anastasia Bellefleur de la Montagne",
                                        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
        if (_longNames && n <= std::ssize(LONG_NAMES)) return LONG_NAMES.at(n - 1);
        return n <= std::ssize(NAMES) ? NAMES.at(n - 1) : "Member" + std::to_string(n);
    }

    std::map<std::string, Result<std::string>> _replies;
    bool _longNames = false;
};

}  // namespace glimmora::cloud
