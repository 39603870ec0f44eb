/*
 * Picks the ending from the quest counts, the followers and the endings already reached. An earned
 * ending not reached before wins at once; when every earned one has been reached, the highest of
 * them comes again.
 */
#include "model/EndingTable.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/ConfigConstant.h"

namespace glimmora::EndingTable {

namespace {
constexpr int WEDDING_FOLLOW = 100;
constexpr int TEACHER_STUDY = 3;
}  // namespace

Ending getID(const QuestRecord& quests, const std::vector<int>& endingsReached, int followers) {
    using namespace ConfigConstant;
    const bool wonContest = quests.read(QUEST_SUPERSTAR) >= 1;
    const bool allParties = quests.read(QUEST_PARTY) >= TOTAL_PARTY;
    const bool allLessons = quests.read(QUEST_STUDY) >= TOTAL_STUDY;
    // The order is the order of preference among new endings. BUM is not listed, which makes the
    // count TOTAL - 1.
    const std::array<std::pair<Ending, bool>, TOTAL - 1> candidates{{
        {PRESIDENT, wonContest && allParties && allLessons},
        {PRINCESS, quests.read(QUEST_PRINCESS) >= 1},
        {ACTRESS, wonContest},
        {CEO, allParties},
        {DESIGNER, quests.read(QUEST_SHOP) >= TOTAL_SHOP},
        {DIPLOMA, allLessons},
        {WEDDING, followers >= WEDDING_FOLLOW},
        {PARTY, quests.read(QUEST_PARTY_TOKYO) >= TOTAL_PARTY_TOKYO},
        {ESHOP, quests.read(QUEST_SHOP_TOKYO) >= TOTAL_SHOP_TOKYO},
        {TEACHER, quests.read(QUEST_STUDY) >= TEACHER_STUDY},
        {HOUSEWIFE, quests.read(QUEST_PROPOSE) >= 1},
    }};

    // Stands when nothing has been earned.
    Ending best = BUM;
    for (const auto& [ending, isEarned] : candidates) {
        if (!isEarned) continue;
        // Say only the contest is won and all parties are opened, with ACTRESS reached before:
        // ACTRESS is passed over and a new CEO is returned.
        if (std::ranges::find(endingsReached, static_cast<int>(ending)) == endingsReached.end()) return ending;
        best = std::max(best, ending);
    }
    return best;
}

}  // namespace glimmora::EndingTable
