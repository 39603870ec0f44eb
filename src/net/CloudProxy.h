#pragma once

#include <optional>
#include <vector>

#include "engine/Service.h"
#include "net/CloudResults.h"
#include "net/UnsentResult.h"

namespace glimmora {

/// How the computer rival looks during one visit of the hub.
struct NPCInfo {
    int id = 0;
    int charm = 0;
    std::string items;
};

/// What the friend-battle screens share during one visit of the hub.
class CloudProxy final : public Service<CloudProxy> {
public:
    /// This week's friends in the server's order; nothing when they must be asked for again.
    std::optional<std::vector<CloudFriendData>> realList;
    /// By rival id.
    std::vector<NPCInfo> npcItemsList;
    /// Whether the figures below are the server's whole week. Until then they must be neither stored nor sent back.
    bool hasRecord = false;
    /// The player's weekly figures, as read on entering the hub.
    int score = 0;
    int win = 0;
    int lose = 0;
    /// Seconds until this week's friend battle closes.
    int coolTime = 0;
    /// The number of the server's week that the figures above belong to, read just after them; none until read.
    std::optional<int> week;

    /// Whether a battle may begin: its result is sent as a new total on top of her week's figures, and saved until
    /// the server has it, with the week that tells whether it can still count.
    bool canBattle() const { return hasRecord && week.has_value(); }

    /// Takes her week as the server holds it once an unsent result is settled. A week that still lacks a result,
    /// or whose number could not be read, is shown as it is, but no battle may start from it.
    void setWeek(const SettledRecord& settled) {
        hasRecord = !settled.pending;
        score = settled.record.score;
        win = settled.record.win;
        lose = settled.record.lose;
        week = settled.week;
    }

    void reset() {
        hasRecord = false;
        realList.reset();
        npcItemsList.clear();
        score = win = lose = coolTime = 0;
        week.reset();
    }
};

}  // namespace glimmora
