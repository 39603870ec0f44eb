/*
 * Turns the player's saved values into one text of `key=value` fields closed by `&`, and reads
 * such a text back. Both directions walk the same list in `forEachField`, as does `isKey`, so a
 * field added there is written, read and known at once. The endings stand outside that list: they
 * come last and are not closed. Reading first resets the record to defaults, then lets the keys of
 * the text overwrite their fields.
 */
#include "model/UserInfo.h"

#include <type_traits>

#include "util/Numbers.h"
#include "util/Record.h"
#include "util/StringUtil.h"

namespace glimmora {

namespace {

constexpr std::string_view ENDING_KEY = "ending";

/// Calls `visit(key, field)` for every saved field but the endings, in the file's order. A third
/// argument is what an empty value reads as, where that is not 0.
template <typename Info, typename Visit>
void forEachField(Info& info, Visit visit) {
    visit("phoneid", info.profile.phoneID);
    visit("name", info.name);
    visit("day", info.run.day);
    visit("tarot", info.run.tarot);
    // An empty value and a missing key can differ: `bill=` reads as 0, while a text without `bill`
    // gives 200. Gold gives 30,000 either way.
    visit("gold", info.gold, UserInfo::GOLD_ZERO);
    visit("bill", info.bill);
    visit("charm", info.charm);
    visit("stamina", info.stamina);
    visit("max_stamina", info.maxStamina, UserInfo::STAMINA_MAX_ZERO);
    visit("battle_level", info.battleLevel);
    visit("coordi_level", info.coordiLevel);
    visit("superstar_level", info.run.superstarLevel);
    visit("superstar_clear", info.superstarClear);
    visit("state", info.run.state);
    visit("follow", info.follow);
    visit("shop_record", info.run.shops);
    visit("party_record", info.run.parties);
    visit("follow_record", info.followRewards);
    visit("quest_record", info.run.quests);
    visit("event_record", info.run.events);
    visit("mission_record", info.run.missions);
    visit("club_open", info.run.clubOpened);
    visit("club_record", info.run.club);
    visit("language", info.profile.language, UserInfo::NO_LANGUAGE);
    visit("lesson_language", info.profile.lessonLanguage, UserInfo::NO_LANGUAGE);
    visit("lesson_count", info.lessonCount);
    visit("tarot_retry", info.profile.tarotRetry);
    visit("order_retry", info.profile.orderRetry);
    // This has to stay the last field and be written whatever its value, since `endsWhole` looks
    // for its key to tell whether a text was cut.
    visit("order_reward_inning", info.profile.orderRewardInning);
}

// Picks the reading by the field's type at compile time; a type without a branch of its own must
// offer `convert`. `whenEmpty` counts for `int` fields only.
template <typename Field>
void readValue(Field& field, const std::string& value, int whenEmpty = 0) {
    if constexpr (std::is_same_v<Field, std::string>) {
        field = value;
    } else if constexpr (std::is_same_v<Field, int>) {
        field = value.empty() ? whenEmpty : parseInt(value);
    } else if constexpr (std::is_same_v<Field, std::uint32_t>) {
        field = parseUint(value);
    } else if constexpr (std::is_same_v<Field, double>) {
        field = parseNumber(value).value_or(1);  // The day is the only real number.
    } else if constexpr (std::is_same_v<Field, bool>) {
        field = StringUtil::toLower(value) == "true";
    } else {
        field.convert(value);
    }
}

// `PlaceRecord` is tested before the general `toString` branch, which would take it too and write
// its key even when it is empty.
template <typename Field>
void writeValue(RecordWriter& record, std::string_view key, const Field& field) {
    if constexpr (std::is_same_v<Field, double>) {
        record.add(key, formatNumber(field));
    } else if constexpr (std::is_same_v<Field, bool>) {
        record.add(key, field ? "true" : "false");
    } else if constexpr (std::is_same_v<Field, PlaceRecord>) {
        // An empty one leaves an empty segment, without even its key.
        field.total() > 0 ? record.add(key, field.toString()) : record.append("&");
    } else if constexpr (requires { field.toString(); }) {
        record.add(key, field.toString());
    } else {
        record.add(key, field);
    }
}

/// An empty entry reads as 0; one that is no number is skipped.
std::vector<int> readEndings(const std::string& value) {
    std::vector<int> endings;
    for (const auto& entry : StringUtil::split(value, '/')) {
        // `3//x/5` gives 3, 0 and 5. The test of the whole value keeps a bare `ending=` from
        // counting as one ending with id 0.
        if (!value.empty() && (entry.empty() || parseNumber(entry))) endings.push_back(parseInt(entry));
    }
    return endings;
}

/// The values of keys that a text lacks. Some differ from a new player's.
UserInfo missingKeyDefaults(const UserInfo& before) {
    // A missing language reads as 0, but an empty one as -1, through `forEachField`.
    UserInfo info;
    info.profile.phoneID = before.profile.phoneID;
    info.endings = before.endings;
    info.profile.language = 0;
    info.profile.lessonLanguage = 1;
    info.run.state = ConfigConstant::DUMMY;
    info.stamina = 0;
    return info;
}

}  // namespace

// Unknown keys are passed over, and of a plain value given twice the last one stays.
void UserInfo::convert(std::string_view text) {
    *this = missingKeyDefaults(*this);
    for (const RecordField& saved : readRecord(text)) {
        if (saved.key == ENDING_KEY) endings = readEndings(saved.value);
        forEachField(*this, [&saved](std::string_view key, auto& field, auto... whenEmpty) {
            if (key == saved.key) readValue(field, saved.value, whenEmpty...);
        });
    }
}

std::string UserInfo::getFileData() const {
    RecordWriter record;
    forEachField(*this,
                 [&record](std::string_view key, const auto& field, auto...) { writeValue(record, key, field); });
    // Without endings the text stops at the `&` of the last field, which `endsWhole` accepts.
    if (!endings.empty()) record.append(ENDING_KEY).append("=").append(joinInts(endings));
    return record.text();
}

bool UserInfo::endsWhole(std::string_view text) {
    // The last field that is always written, closed; then nothing, or a list of endings.
    constexpr std::string_view LAST = "order_reward_inning=";
    const auto last = text.rfind(LAST);
    const auto closed = last == std::string_view::npos ? last : text.find('&', last);
    if (closed == std::string_view::npos) return false;
    const auto rest = text.substr(closed + 1);
    // After the closing `&`, `ending=1/4` passes, while `ending=`, which is 7 long, and
    // `ending=1/` count as cut.
    return rest.empty() || (rest.starts_with("ending=") && rest.size() > 7 && !rest.ends_with('/'));
}

bool UserInfo::isKey(std::string_view key) {
    bool found = key == ENDING_KEY;
    const UserInfo sample;
    forEachField(sample, [&](std::string_view known, const auto&...) { found = found || known == key; });
    return found;
}

}  // namespace glimmora
