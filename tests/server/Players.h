#pragma once

#include <gtest/gtest.h>

#include "model/RijndaelData.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "support/Await.h"
#include "support/TempFolder.h"

namespace glimmora::server {

inline const std::string KEY(RijndaelData::DEFAULT_SERVER_KEY);

/// Noon on a Saturday, a day and a half before a new week.
inline constexpr std::chrono::sys_seconds SATURDAY = std::chrono::sys_days(std::chrono::January / 4 / 2025) + 12h;
inline constexpr std::chrono::seconds UNTIL_MONDAY = 36h;

/// Plays any number of members through the game's own client, which the test must have made.
struct Players : testing::Test {
    Scheduler scheduler;
    Http http;
    Owner screen;
    TempFolder folder;

    /// Calls a function of CloudClient that gives a T, as the member with that code.
    template <class T, class Function, class... Arguments>
    Result<T> ask(const std::string& member, Function function, const Arguments&... arguments) {
        CloudInfo::getInstance().userCode = member;
        return await<T>([&](auto done) { (CloudClient::getInstance().*function)(screen, arguments..., done); });
    }

    /// Gives the member code.
    std::string join(const std::string& name) { return ask<ResultJoin>("", &CloudClient::join, name)->code; }
};

}  // namespace glimmora::server
