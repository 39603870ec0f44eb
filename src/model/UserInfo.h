#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ConfigConstant.h"
#include "model/Records.h"

namespace glimmora {

/// The player's saved values, as stored, and their text form. A fresh one is a new player's.
/// The game reaches it through `UserInfoManager`, which adds the rules.
struct UserInfo {
    static constexpr int GOLD_ZERO = 30'000;
    static constexpr int BILL_ZERO = 200;
    static constexpr int STAMINA_ZERO = 150;
    static constexpr int STAMINA_MAX_ZERO = 150;
    static constexpr int CHARM_ZERO = 0;
    static constexpr int NO_LANGUAGE = -1;

    /// What starts afresh when the player tries again after an ending.
    struct Run {
        double day = 1;
        int tarot = 0;
        int superstarLevel = 0;
        std::string state = ConfigConstant::ING;
        ShopRecord shops;
        PartyRecord parties;
        QuestRecord quests{ConfigConstant::TOTAL_QUEST, 0};
        EventRecord events{ConfigConstant::TOTAL_EVENT};
        MissionRecord missions{ConfigConstant::TOTAL_MISSION, 0};
        bool clubOpened = false;
        ClubRecord club;
    };

    /// What outlasts even a new game.
    struct Profile {
        std::string phoneID;
        int language = NO_LANGUAGE;
        int lessonLanguage = NO_LANGUAGE;
        std::uint32_t tarotRetry = 0;
        std::uint32_t orderRetry = 0;
        int orderRewardInning = 0;
    };

    Profile profile;
    Run run;
    std::string name;
    int gold = GOLD_ZERO;
    int bill = BILL_ZERO;
    int charm = CHARM_ZERO;
    int stamina = STAMINA_ZERO;
    int maxStamina = STAMINA_MAX_ZERO;
    int battleLevel = 0;
    int coordiLevel = 0;
    int superstarClear = 0;
    std::uint32_t follow = 0;
    FollowRecord followRewards;
    std::uint32_t lessonCount = 0;
    std::vector<int> endings;  ///< In the order reached.

    /// Reads a save text. It never fails: missing, empty and malformed values take defaults. The
    /// player id and the endings stay as they are unless the text names them.
    void convert(std::string_view text);
    std::string getFileData() const;

    /// Whether `convert` reads this key.
    static bool isKey(std::string_view key);
    /// Whether the text ends as `getFileData` ends it. A cut in the list of endings goes unseen.
    static bool endsWhole(std::string_view text);
};

}  // namespace glimmora
