#include "net/CloudInfo.h"

#include <algorithm>

#include "util/LocalDataManager.h"
#include "util/Numbers.h"
#include "util/Record.h"
#include "util/StringUtil.h"

namespace glimmora {
namespace {

// Readers that know no "battle_unsent" or "order_unsent" pass over them, as they pass over any key they do not know.
constexpr std::string_view KEYS[] = {"rank",       "score",         "win",           "lose",
                                     "inning",     "usercode",      "username",      "mileage",
                                     "battle_npc", "battle_unsent", "cooltime_list", "order_unsent"};

bool isKey(std::string_view key) {
    return std::ranges::find(KEYS, key) != std::end(KEYS);
}

/// Every field closed, the last that is always written among them; or a list of waits that ends whole.
bool endsWhole(std::string_view text) {
    const auto waits = text.rfind("&cooltime_list=");
    const bool hasWaits = waits != std::string_view::npos;
    const auto fields = hasWaits ? text.substr(0, waits + 1) : text;
    const bool waitsWhole = !hasWaits || text.ends_with('=') || text.ends_with('/');
    return waitsWhole && fields.ends_with('&') && fields.find("&mileage=") != std::string_view::npos;
}

int parseCount(std::string_view text) {
    return std::max(parseInt(text), 0);
}

int unlessLater(int day, int today) {
    return day > today ? 0 : day;
}

/// "week/score/won/code", the code last, for the computer rival has none; since the figures before the battle
/// are kept too, "week/score/won/before score/before wins/before losses/code".
std::optional<CloudInfo::UnsentResult> readUnsent(std::string_view text) {
    const auto parts = StringUtil::split(text, '/');
    if (parts.size() != 4 && parts.size() != 7) return std::nullopt;
    std::vector<int> numbers;
    for (std::size_t at = 0; at + 1 < parts.size(); ++at) {
        if (at == 2) continue;
        const auto number = parseNumber(parts[at]);
        if (!number) return std::nullopt;
        numbers.push_back(std::max(toInt(*number), 0));
    }
    const auto& code = parts.back();
    if (parts[2] != "0" && parts[2] != "1") return std::nullopt;
    if (!code.empty() && !CloudInfo::isStorableCode(code)) return std::nullopt;
    CloudInfo::UnsentResult result{.opponent = code, .score = numbers[1], .won = parts[2] == "1", .week = numbers[0]};
    if (numbers.size() == 5) result.before = CloudInfo::WeekCounts{numbers[2], numbers[3], numbers[4]};
    return result;
}

/// "week/score".
std::optional<CloudInfo::UnsentScore> readUnsentScore(std::string_view text) {
    const auto parts = StringUtil::split(text, '/');
    if (parts.size() != 2) return std::nullopt;
    const auto week = parseNumber(parts[0]);
    const auto score = parseNumber(parts[1]);
    if (!week || !score) return std::nullopt;
    return CloudInfo::UnsentScore{.score = std::max(toInt(*score), 0), .week = std::max(toInt(*week), 0)};
}

}  // namespace

CloudInfo::WeekCounts CloudInfo::UnsentResult::countedOn(WeekCounts counts) const {
    counts.score = score;
    int& count = won ? counts.win : counts.lose;
    count = wrappingAdd(count, 1);
    return counts;
}

bool CloudInfo::UnsentResult::isMissingFrom(int serverWeek, const WeekCounts& counts) const {
    // A result without its week may belong to this one: while the figures are still those it began from, nothing
    // has been counted on top of them, and it is sent. Without those figures nothing would tell.
    if (week == 0 ? !before : serverWeek != week) return false;
    // Without the figures from before, only a moved score tells. A loss from a score of 0, which moves none, is
    // then taken as counted: better one loss uncounted than one counted twice.
    return before ? counts == *before : counts.score != score;
}

bool CloudInfo::isStorableCode(std::string_view code) {
    return !StringUtil::clearFrontAndBack(code).empty() && code.find_first_of("&=:/") == std::string_view::npos;
}

void CloudInfo::updateMyInfo(int newRank, int newScore, int newWin, int newLose) {
    rank = newRank;
    score = newScore;
    win = newWin;
    lose = newLose;
}

void CloudInfo::resetMyInfo(int week) {
    inning = week;
    updateMyInfo(0, 0, 0, 0);
    _npcs.clear();
}

int CloudInfo::addNPCScore(int id, int delta) {
    int& total = _npcs[id].score;
    return total = std::max(wrappingAdd(total, delta), 0);
}

int CloudInfo::NPCisWin(int id, bool won) {
    int& count = won ? _npcs[id].win : _npcs[id].lose;
    return count = std::max(wrappingAdd(count, 1), 0);
}

int CloudInfo::getNPCCoolTime(int id, int today) const {
    return unlessLater(npc(id).gameTime, today);
}

int CloudInfo::getGameTime(std::string_view code, int today) const {
    if (!_coolTimes) return 0;
    const auto entry = std::ranges::find(*_coolTimes, code, &LocalFriendData::code);
    return entry == _coolTimes->end() ? 0 : unlessLater(entry->coolTime, today);
}

void CloudInfo::setGameTime(const std::string& code, int day) {
    // The code comes from a server, and one with separators in it could rewrite the rest of the file.
    if (!isStorableCode(code)) return;
    if (!_coolTimes) _coolTimes.emplace();
    const auto entry = std::ranges::find(*_coolTimes, code, &LocalFriendData::code);
    if (entry == _coolTimes->end()) {
        _coolTimes->push_back({code, day});
    } else {
        entry->coolTime = day;
    }
}

void CloudInfo::convert(std::string_view text) {
    _npcs.clear();
    unsent.reset();
    orderUnsent.reset();
    for (const auto& [key, value] : readRecord(text)) {
        if (key == "rank") rank = parseCount(value);
        if (key == "score") score = parseCount(value);
        if (key == "win") win = parseCount(value);
        if (key == "lose") lose = parseCount(value);
        if (key == "inning") inning = parseInt(value);
        if (key == "usercode") userCode = value;
        if (key == "username") userName = value;
        if (key == "mileage") mileage = parseCount(value);
        if (key == "battle_npc" && !value.empty()) readNPC(value);
        if (key == "battle_unsent") unsent = readUnsent(value);
        if (key == "cooltime_list") readCoolTimes(value);
        if (key == "order_unsent") orderUnsent = readUnsentScore(value);
    }
}

std::string CloudInfo::getFileData() const {
    RecordWriter record;
    record.add("rank", rank).add("score", score).add("win", win).add("lose", lose).add("inning", inning);
    record.add("usercode", userCode).add("username", userName).add("mileage", mileage);
    for (const auto& [id, rival] : _npcs) {
        record.add("battle_npc", joinInts({id, rival.score, rival.win, rival.lose, rival.gameTime}));
    }
    // A code that the file cannot hold could not have been sent either.
    if (unsent && (unsent->opponent.empty() || isStorableCode(unsent->opponent))) {
        std::vector<int> numbers{unsent->week, unsent->score, unsent->won ? 1 : 0};
        if (unsent->before)
            numbers.insert(numbers.end(), {unsent->before->score, unsent->before->win, unsent->before->lose});
        record.add("battle_unsent", joinInts(numbers) + '/' + unsent->opponent);
    }
    if (orderUnsent) record.add("order_unsent", joinInts({orderUnsent->week, orderUnsent->score}));
    if (_coolTimes) {
        record.append("cooltime_list=");
        for (const auto& [code, day] : *_coolTimes) record.append(code + ':' + std::to_string(day) + '/');
    }
    return record.text();
}

bool CloudInfo::load() {
    const auto text = LocalDataManager::getInstance().read(FILE_NAME, {isKey, endsWhole});
    if (text) convert(*text);
    return text.has_value();
}

bool CloudInfo::save() const {
    return LocalDataManager::getInstance().write(FILE_NAME, getFileData());
}

CloudInfo::CloudBattleInfo CloudInfo::npc(int id) const {
    const auto found = _npcs.find(id);
    return found == _npcs.end() ? CloudBattleInfo{} : found->second;
}

void CloudInfo::readNPC(std::string_view text) {
    auto values = parseIntList(text);
    values.resize(5);
    _npcs[values[0]] = {std::max(values[1], 0), std::max(values[2], 0), std::max(values[3], 0), values[4]};
}

void CloudInfo::readCoolTimes(std::string_view text) {
    _coolTimes.emplace();
    for (const auto& entry : StringUtil::split(text, '/')) {
        const auto parts = StringUtil::split(entry, ':');
        if (!parts[0].empty()) _coolTimes->push_back({parts[0], parts.size() > 1 ? parseInt(parts[1]) : 0});
    }
}

}  // namespace glimmora
