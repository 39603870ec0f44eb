#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Language.h"
#include "engine/Service.h"
#include "engine/Signal.h"
#include "model/ConfigConstant.h"
#include "model/EndingTable.h"
#include "model/UserInfo.h"
#include "util/LocalDataManager.h"

namespace glimmora {

/// The player: the saved record with the economy's rules on top of it. Nothing here fails; values are
/// floored or capped instead, so callers test the balance before they charge a fee.
class UserInfoManager final : public Service<UserInfoManager> {
public:
    static constexpr const char* FILE_NAME = "userinfo";

    Signal<> created;  ///< The whole record was replaced.
    Signal<> changed;  ///< A value of the top bar may have changed. Plain setters do not emit it.

    // The record as a whole.

    /// A new game. The player id, the languages and the retry and prize counters stay.
    void create(std::string name = "", int charm = UserInfo::CHARM_ZERO, int maxStamina = UserInfo::STAMINA_MAX_ZERO);
    /// A new run after an ending, with the wealth, followers, studies and endings of the last.
    void tryAgain();
    void convert(std::string_view text);
    std::string getFileData() const { return _info.getFileData(); }
    /// Reads the save file. Without one it calls `create` and gives false.
    bool load();
    /// Writes the save file and the wardrobe's, with any other changes that belong to the same step, as
    /// one: what she paid and what she owns always agree on disk. A change of the wardrobe's save among
    /// them takes the place of its own. See `LocalDataManager::change`. False without a save folder.
    bool save(std::vector<SaveChange> alongside = {}) const;

    // Who is playing.

    const std::string& name() const { return _info.name; }
    bool hasName() const;
    const std::string& phoneID() const { return _info.profile.phoneID; }
    bool hasPhoneID() const;
    void setPhoneID(std::string id) { _info.profile.phoneID = std::move(id); }
    /// Nothing until one is chosen.
    std::optional<Language> language() const;
    void setLanguage(Language language) { _info.profile.language = static_cast<int>(language); }
    /// The language that lessons teach; nothing until one is chosen.
    std::optional<Language> lessonLanguage() const;
    void setLessonLanguage(std::optional<Language> language);

    // The calendar.

    /// The whole day, from 1.
    int day() const;
    void setDay(double day) { _info.run.day = day; }
    /// 0 is Sunday; day 1 is weekday 1.
    int weekday() const;
    /// Moves to the next day, clears the missions and gives the new day.
    int oneDayLater();
    /// The week's fortune, from `TarotTable::WORST` to `BEST`.
    int tarot() const { return _info.run.tarot; }
    void setTarot(int fortune) { _info.run.tarot = fortune; }

    /// Whether the event was done today.
    bool hasEventCleared(ConfigConstant::DailyEvent event) const { return _info.run.events.read(event) >= day(); }
    void addEventRecord(ConfigConstant::DailyEvent event) { _info.run.events.write(event, day()); }
    int getMissionRecord(ConfigConstant::Mission kind) const { return _info.run.missions.read(kind); }
    void addMissionRecord(ConfigConstant::Mission kind) { _info.run.missions.add(kind); }
    /// Whether all six missions were done today.
    bool missionCleared() const;

    // The economy. No value reads below 0. Each `add` takes a gain or a negative fee, emits `changed`
    // and gives the new value.

    int gold() const;
    int addGold(int amount) { return add(_info.gold, amount); }
    void setGold(int gold) { _info.gold = gold; }
    /// Cash, the scarcer currency.
    int bill() const;
    int addBill(int amount) { return add(_info.bill, amount); }
    void setBill(int bill) { _info.bill = bill; }
    /// The charm earned, without the outfit's.
    int charm() const;
    int addCharm(int amount) { return add(_info.charm, amount); }
    void setCharm(int charm) { _info.charm = charm; }
    int totalCharm() const;
    /// The level that `totalCharm` gives.
    int level() const;

    int stamina() const;
    /// Always ends at or below `totalMaxStamina`, even for a fee.
    int addStamina(int amount);
    void setStamina(int stamina) { _info.stamina = stamina; }
    /// The base maximum, at least 150.
    int maxStamina() const;
    int addMaxStamina(int amount);
    void setMaxStamina(int maxStamina);
    int totalMaxStamina() const;
    /// Changes the base maximum by `maxGain`, then fills the stamina.
    int fullStamina(int maxGain = 0);

    /// The worn outfit's charm and the owned items' extra stamina. They are not saved but taken from
    /// `AvatarManager`; setting either emits `changed`.
    int itemsPrice() const { return _itemsPrice; }
    void setItemsPrice(int charm);
    int itemsMaxStamina() const { return _itemsMaxStamina; }
    void setItemsMaxStamina(int stamina);

    // Progress in the activities.

    /// The index of the next rival of the nightly battle. A save may hold any number here.
    int battleLevel() const { return _info.battleLevel; }
    /// A win moves on to the next rival, and stays at the last.
    void battleComplete(bool win, int rivals = ConfigConstant::BATTLE_FINISH);
    void setBattleLevel(int level) { _info.battleLevel = level; }
    /// The index of the price game's next target. A save may hold any number here.
    int coordiLevel() const { return _info.coordiLevel; }
    /// A win moves on to the next target, and from the last to the first.
    void coordiComplete(bool win, int targets = ConfigConstant::COORDI_FINISH);
    /// Cities won in this run's contest; at 5 it is over.
    int superstarLevel() const { return _info.run.superstarLevel; }
    int superstarClear() const { return _info.superstarClear; }
    void superstarWin();
    /// The grand slam.
    void superstarComplete();
    int lessonCount() const;
    int lessonWin();

    int follow() const;
    void setFollow(int followers) { _info.follow = followers; }
    int addFollow(int count = 1);
    /// The followers won since the last reset; not saved.
    int tempFollow() const { return _visit.newFollowers; }
    int addTempFollow(int count = 1) { return _visit.newFollowers += count; }
    void resetTempFollow() { _visit.newFollowers = 0; }
    /// Whether the follower reward of this row was taken.
    bool hasFollowRecord(int id) const { return _info.followRewards.contains(id); }
    int addFollowRecord(int id);

    bool getOpenShop(int city, int index) const { return _info.run.shops.isOpen(city, index); }
    void openShop(int city, int index);
    bool getOpenParty(int city, int index) const { return _info.run.parties.isOpen(city, index); }
    void openParty(int city, int index);
    /// The shops and parties entered during this visit to their list; not saved.
    bool getOpenShopToday(int city, int index) const { return _visit.shops.isOpen(city, index); }
    void openShopToday(int city, int index) { _visit.shops.setOpen(city, index); }
    void resetShopRecordToday() { _visit.shops = {}; }
    bool getOpenPartyToday(int city, int index) const { return _visit.parties.isOpen(city, index); }
    void openPartyToday(int city, int index) { _visit.parties.setOpen(city, index); }
    void resetPartyToday() { _visit.parties = {}; }

    bool clubOpened() const { return _info.run.clubOpened; }
    void setClubOpened(bool opened) { _info.run.clubOpened = opened; }
    /// The love level of a man of the club: 0 is Chris, 1 Ryan, 2 Josh.
    int getClubLevel(int man) const { return _info.run.club.read(man); }
    int addClubLevel(int man) { return _info.run.club.add(man); }

    int tarotRetry() const;
    void addTarotRetry() { ++_info.profile.tarotRetry; }
    void resetTarotRetry() { _info.profile.tarotRetry = 0; }
    /// The paid retries of the current ordering game.
    int orderRetry() const;
    void addOrderRetry() { ++_info.profile.orderRetry; }
    void resetOrderRetry() { _info.profile.orderRetry = 0; }
    /// The server week whose ordering-game prize was taken.
    int orderRewardInning() const { return _info.profile.orderRewardInning; }
    void setOrderRewardInning(int inning) { _info.profile.orderRewardInning = inning; }

    // Quests and endings.

    int getQuest(ConfigConstant::Quest quest) const { return _info.run.quests.read(quest); }
    int addQuest(ConfigConstant::Quest quest) { return _info.run.quests.add(quest); }
    const std::string& state() const { return _info.run.state; }
    bool isFinished() const { return state() == ConfigConstant::FINISH; }
    /// Ends the run: decides its ending and records it.
    EndingTable::Ending finish();
    /// Decides the run's ending and records it, leaving the run to go on.
    EndingTable::Ending countEnding();
    /// Ends the run, whose ending was recorded before.
    void markFinished() { _info.run.state = ConfigConstant::FINISH; }
    /// How often each ending was reached.
    std::array<int, EndingTable::TOTAL> endingArray() const;
    /// How many runs have ended.
    int endingCount() const { return static_cast<int>(_info.endings.size()); }

private:
    struct Visit {
        int newFollowers = 0;
        ShopRecord shops;
        PartyRecord parties;
    };

    int add(int& stored, int amount);

    UserInfo _info;
    Visit _visit;
    int _itemsPrice = 0;
    int _itemsMaxStamina = 0;
};

}  // namespace glimmora
