/*
 * Applies the game's rules to the stored record: raw values stay in `_info` as they were set or
 * loaded, and many are floored or capped when read or added to. The item sums and the marks of the
 * current visit are held beside the record, so they stay out of the save text. Changes live in
 * memory until `save` writes them. Methods that emit a signal do so after their last change, so
 * listeners see the finished state.
 */
#include "model/UserInfoManager.h"

#include <algorithm>
#include <limits>

#include "model/AvatarManager.h"
#include "model/LevelTable.h"
#include "util/LocalDataManager.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora {
namespace {

using namespace ConfigConstant;

/// A balance may be stored and saved below zero, but never reads so.
int balance(int stored) {
    return std::max(stored, 0);
}

int asCount(std::uint32_t stored) {
    return static_cast<int>(std::min<std::uint32_t>(stored, std::numeric_limits<int>::max()));
}

// The code may come from a save and be any number; all but the three known ones, -1 included, give
// nothing.
std::optional<Language> asLanguage(int code) {
    for (const auto language : {Language::KOREAN, Language::JAPANESE, Language::ENGLISH}) {
        if (code == static_cast<int>(language)) return language;
    }
    return std::nullopt;
}

}  // namespace

// Fields not named here take their defaults, so stamina starts at 150 even when `maxStamina` is
// higher. The item sums stay 0 until their setters are called again.
void UserInfoManager::create(std::string name, int charm, int maxStamina) {
    _info = {.profile = _info.profile, .name = std::move(name), .charm = charm, .maxStamina = maxStamina};
    _visit = {};
    _itemsPrice = 0;
    _itemsMaxStamina = 0;
    created.emit();
}

// The mastered lessons lie in the run's quests, so they are read before the reset and written back
// after it. The item sums stay, unlike in `create`.
void UserInfoManager::tryAgain() {
    const int lessonsMastered = getQuest(QUEST_STUDY);
    _info.run = {};
    _info.run.quests.write(QUEST_STUDY, lessonsMastered);
    _visit = {};
    created.emit();
}

void UserInfoManager::convert(std::string_view text) {
    _info.convert(text);
    created.emit();
}

bool UserInfoManager::load() {
    const auto text = LocalDataManager::getInstance().read(FILE_NAME, {UserInfo::isKey, UserInfo::endsWhole});
    text ? convert(*text) : create();
    return text.has_value();
}

bool UserInfoManager::save(std::vector<SaveChange> alongside) const {
    if (!LocalDataManager::exists()) return false;
    alongside.push_back({FILE_NAME, getFileData()});
    // An entry the caller already made for the wardrobe stays the only one, so a single change
    // does not give that file two contents.
    const bool wardrobeChanged =
        std::ranges::find(alongside, AvatarManager::FILE_NAME, &SaveChange::name) != alongside.end();
    if (AvatarManager::exists() && !wardrobeChanged) {
        alongside.push_back({AvatarManager::FILE_NAME, AvatarManager::getInstance().getFileData()});
    }
    return LocalDataManager::getInstance().change(alongside);
}

bool UserInfoManager::hasName() const {
    return !StringUtil::clearFrontAndBack(name()).empty();
}

bool UserInfoManager::hasPhoneID() const {
    return !StringUtil::clearFrontAndBack(phoneID()).empty();
}

std::optional<Language> UserInfoManager::language() const {
    return asLanguage(_info.profile.language);
}

std::optional<Language> UserInfoManager::lessonLanguage() const {
    return asLanguage(_info.profile.lessonLanguage);
}

void UserInfoManager::setLessonLanguage(std::optional<Language> language) {
    _info.profile.lessonLanguage = language ? static_cast<int>(*language) : UserInfo::NO_LANGUAGE;
}

int UserInfoManager::day() const {
    // Clamped before the conversion, so that it fits an `int`: 2.5 reads as day 2, and 0 as day 1.
    return floorToInt(std::clamp<double>(_info.run.day, 1, std::numeric_limits<int>::max()));
}

int UserInfoManager::weekday() const {
    return day() % WEEK;
}

int UserInfoManager::oneDayLater() {
    // Floored first, so a stored 0, which reads as day 1, leads to day 2. Event records need no
    // reset, as `hasEventCleared` compares the day kept in them with today.
    _info.run.day = std::max(_info.run.day, 1.0) + 1;
    _info.run.missions = MissionRecord(TOTAL_MISSION, 0);
    changed.emit();
    return day();
}

bool UserInfoManager::missionCleared() const {
    for (int kind = 0; kind < TOTAL_MISSION; ++kind) {
        if (_info.run.missions.read(kind) <= 0) return false;
    }
    return true;
}

int UserInfoManager::add(int& stored, int amount) {
    // The old value is floored before the sum, so an old debt does not eat a gain: -50 plus 100
    // gives 100. A fee of 50 on 30 stores -20, which reads as 0.
    stored = wrappingAdd(balance(stored), amount);
    changed.emit();
    return balance(stored);
}

int UserInfoManager::gold() const {
    return balance(_info.gold);
}

int UserInfoManager::bill() const {
    return balance(_info.bill);
}

int UserInfoManager::charm() const {
    return balance(_info.charm);
}

int UserInfoManager::totalCharm() const {
    return wrappingAdd(charm(), _itemsPrice);
}

int UserInfoManager::level() const {
    return LevelTable::getLevel(totalCharm());
}

int UserInfoManager::stamina() const {
    return balance(_info.stamina);
}

int UserInfoManager::addStamina(int amount) {
    // The cap holds for fees too: with 200 stored and a total maximum of 150, a fee of 10 leaves
    // 150.
    _info.stamina = std::min(wrappingAdd(stamina(), amount), totalMaxStamina());
    changed.emit();
    return stamina();
}

int UserInfoManager::maxStamina() const {
    return std::max(_info.maxStamina, UserInfo::STAMINA_MAX_ZERO);
}

int UserInfoManager::addMaxStamina(int amount) {
    setMaxStamina(wrappingAdd(maxStamina(), amount));
    changed.emit();
    return maxStamina();
}

void UserInfoManager::setMaxStamina(int maxStamina) {
    _info.maxStamina = std::max(maxStamina, UserInfo::STAMINA_MAX_ZERO);
}

int UserInfoManager::totalMaxStamina() const {
    return wrappingAdd(maxStamina(), _itemsMaxStamina);
}

int UserInfoManager::fullStamina(int maxGain) {
    setMaxStamina(wrappingAdd(maxStamina(), maxGain));
    _info.stamina = totalMaxStamina();
    changed.emit();
    return stamina();
}

void UserInfoManager::setItemsPrice(int charm) {
    _itemsPrice = charm;
    changed.emit();
}

void UserInfoManager::setItemsMaxStamina(int stamina) {
    _itemsMaxStamina = stamina;
    changed.emit();
}

void UserInfoManager::battleComplete(bool win, int rivals) {
    // With 5 rivals, 3 moves to 4 and 4 stays; a saved 9 is brought back to 4.
    if (win) _info.battleLevel = battleLevel() < rivals - 1 ? battleLevel() + 1 : rivals - 1;
}

void UserInfoManager::coordiComplete(bool win, int targets) {
    // With 5 targets, both 4 and a saved 9 go to 0.
    if (win) _info.coordiLevel = coordiLevel() < targets - 1 ? coordiLevel() + 1 : 0;
}

void UserInfoManager::superstarWin() {
    _info.run.superstarLevel = wrappingAdd(superstarLevel(), 1);
}

void UserInfoManager::superstarComplete() {
    _info.run.superstarLevel = TOTAL_CITY;
    _info.superstarClear = wrappingAdd(superstarClear(), 1);
    addQuest(QUEST_SUPERSTAR);
}

int UserInfoManager::lessonCount() const {
    return asCount(_info.lessonCount);
}

int UserInfoManager::lessonWin() {
    return asCount(++_info.lessonCount);
}

int UserInfoManager::follow() const {
    return asCount(_info.follow);
}

int UserInfoManager::addFollow(int count) {
    return asCount(_info.follow += count);
}

int UserInfoManager::addFollowRecord(int id) {
    _info.followRewards.add(id);
    return _info.followRewards.total();
}

void UserInfoManager::openShop(int city, int index) {
    auto& run = _info.run;
    run.shops.setOpen(city, index);
    // The quests are set from the record's totals rather than counted up, so they match it after
    // each opening.
    run.quests.write(QUEST_SHOP, run.shops.total());
    run.quests.write(QUEST_SHOP_TOKYO, run.shops.totalIn(TOKYO));
}

void UserInfoManager::openParty(int city, int index) {
    auto& run = _info.run;
    run.parties.setOpen(city, index);
    run.quests.write(QUEST_PARTY, run.parties.total());
    run.quests.write(QUEST_PARTY_TOKYO, run.parties.totalIn(TOKYO));
}

int UserInfoManager::tarotRetry() const {
    return asCount(_info.profile.tarotRetry);
}

int UserInfoManager::orderRetry() const {
    return asCount(_info.profile.orderRetry);
}

EndingTable::Ending UserInfoManager::finish() {
    const auto ending = countEnding();
    markFinished();
    return ending;
}

EndingTable::Ending UserInfoManager::countEnding() {
    // Decided from the endings before this one, which is why it is added only afterwards. Each
    // call adds an entry, so a run already counted is closed with `markFinished`, not `finish`.
    const auto ending = EndingTable::getID(_info.run.quests, _info.endings, follow());
    _info.endings.push_back(ending);
    return ending;
}

std::array<int, EndingTable::TOTAL> UserInfoManager::endingArray() const {
    std::array<int, EndingTable::TOTAL> counts{};
    for (const int ending : _info.endings) {
        // A save may hold ids outside the table. Skipping them keeps the index in bounds, and the
        // counts may then add up to less than `endingCount`.
        if (ending >= 0 && ending < EndingTable::TOTAL) ++counts[ending];
    }
    return counts;
}

}  // namespace glimmora
