/*
 * Settles the costume round against a city's host. The host's scores are drawn once, when the
 * stage is built, and handed to the base round, which leaves the outcome to decided. A win is
 * booked and saved before a popup appears, so the popups only show what has already happened. The
 * win popup then leads either to the grand slam popup or back to the day.
 */
#include "features/superstar/StageCostume.h"

#include "features/superstar/ClosingPopups.h"
#include "model/Cities.h"
#include "model/TarotTable.h"
#include "util/Numbers.h"

namespace glimmora::superstar {
namespace {

std::string titleOf(int city) {
    return std::string(getCityName(city)) + " Superstar";
}

Contestant drawHost(const SuperItemData& contest, int endings) {
    const double factor = SuperItemFactor::getFactor(endings);
    return {contest.host, contest.walkingScore(factor), contest.costumeScore(factor)};
}

std::unique_ptr<DisplayObject> makeHost(int city) {
    auto host = std::make_unique<Clip>("superstar/hosts#host");
    // Cities count from 0 and frames from 1, so city 0 stops on frame 1.
    host->gotoAndStop(city + 1);
    return host;
}

Reward bookWin(const SuperItemData& contest, UserInfoManager& player) {
    const double factor = TarotTable::getReward(TarotTable::SUPER, player.tarot());
    // Each part is rounded down by itself: a charm of 15 at a factor of 1.5 pays 22.
    const Reward won{floorToInt(contest.charm * factor), floorToInt(contest.gold * factor),
                     floorToInt(contest.bill * factor)};
    payReward(won);
    player.superstarWin();
    return won;
}

/// Completes the contest and gives its next prize, when the last city is won and a prize is left.
bool bookGrandSlam(UserInfoManager& player, AvatarManager& avatar) {
    // Read before superstarComplete, so that it counts the earlier completions and is the index of
    // the next prize: 0 takes the first, 5 the last, and 6 finds none left.
    const int clears = std::max(0, player.superstarClear());
    if (player.superstarLevel() < ConfigConstant::TOTAL_CITY || clears >= SuperConstant::TOTAL_REWARD_ITEMS) {
        return false;
    }
    player.superstarComplete();
    avatar.addOwnedItem(SuperItemTable::getInstance().prizes()[clears]);
    // Comes after the item is added, because the maximum is taken from all that she owns.
    player.setItemsMaxStamina(avatar.ownedItemsValue().maxStamina);
    return true;
}

}  // namespace

// The contest is kept by reference and read again in decided, so it must outlive the stage.
StageCostume::StageCostume(int city, const SuperItemData& contest, int walkingScore)
    : CostumeRound(titleOf(city), walkingScore, drawHost(contest, player().endingCount()), makeHost(city)),
      _city(city),
      _contest(contest) {}

void StageCostume::decided(bool win) {
    if (!win) {
        // A loss books nothing and saves nothing here.
        after(VERDICT_PAUSE, [this] { presentLoss(add<PopupLose>()); });
        return;
    }
    // Everything is booked now, so that quitting on a popup loses nothing.
    const Reward won = bookWin(_contest, player());
    const bool grandSlam = bookGrandSlam(player(), avatar());
    player().save();
    after(VERDICT_PAUSE, [this, won, grandSlam] {
        presentWin(add<PopupWin>(titleOf(_city) + "!", won, [this, grandSlam] {
            if (grandSlam) {
                openCentred(add<PopupGrandSlam>(player().superstarClear()));
            } else {
                changePage(Constant::CHECK_EVENT);
            }
        }));
    });
}

}  // namespace glimmora::superstar
