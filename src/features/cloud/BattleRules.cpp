/*
 * Turns levels and outfits into the numbers that a battle is fought with. An opponent's entry is
 * drawn with a single factor, which scales her walking score and her costume score alike. For a
 * friend, the stored look is first read back into an outfit, whose charm is then summed.
 */
#include "features/cloud/BattleRules.h"

#include <algorithm>
#include <array>

#include "features/cloud/Look.h"
#include "util/Numbers.h"

namespace glimmora::cloud {
namespace {

/// The last level of each city but the last.
constexpr std::array CITY_LEVELS{30, 60, 100, 150};
/// A friend is up to this much stronger than her figures say.
constexpr double FRIEND_BONUS = 0.8;

}  // namespace

int cityOfLevel(int level) {
    // Level 60 exceeds only 30 and gives 1, level 61 gives 2, and anything above 150 gives 4.
    return static_cast<int>(std::ranges::count_if(CITY_LEVELS, [level](int last) { return level > last; }));
}

int outfitCharm(const AvatarInfo& outfit) {
    using namespace ItemConstant;
    int charm = 0;
    bool complete = true;
    for (const Category slot : {HAIR, CLOTHING, SHOES, EYES, NECK, BAG}) {
        const ItemData* item = AvatarManager::getInstance().itemTable().search(outfit.slot(slot), slot);
        charm += item ? item->charm : 0;
        // One slot without an item adds no charm and also rules out the set's bonus.
        complete = complete && item;
    }
    const PackItemData* set = complete ? PackItemList::getInstance().match(outfit) : nullptr;
    return charm + (set ? set->charm : 0);
}

superstar::Contestant drawOpponent(const CloudFriendData& opponent, const superstar::SuperItemData& contest) {
    using namespace CloudBattleConstant;
    const double factor = opponent.type == REAL ? 1 + FRIEND_BONUS * Random::getInstance().next() : getNPCFactor();
    return {opponent.name.empty() ? GUEST : opponent.name, contest.walkingScore(factor),
            opponent.type == NPC ? contest.costumeScore(factor)
                                 : floorToInt(factor * outfitCharm(readLook(opponent.data)))};
}

}  // namespace glimmora::cloud
