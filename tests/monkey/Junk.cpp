/*
 * Draws the bad input that tests feed the game: single values, page arguments and whole texts
 * spoiled in places. All chance comes from the caller's Dice, so the same seed and order of calls
 * give the same junk. junkNumber and junkText supply the pieces that the other functions strew
 * about.
 */
#include "Junk.h"

#include <algorithm>

#include "shell/PageRules.h"

namespace glimmora::monkey {

std::string junkNumber(Dice& dice) {
    constexpr const char* NUMBERS[] = {
        "0",   "-1",  "1",    "5",   "26",         "100",        "101",        "9999",        "1000000000",
        "0.5", "NaN", "1e30", "-99", "2147483647", "2147483646", "4294967295", "-2147483648", "",
    };
    return dice.pick(NUMBERS);
}

std::string junkText(Dice& dice) {
    constexpr std::size_t FLOOD = 3000;
    constexpr const char* TEXTS[] = {
        " ",     "\r",    "\n",       "\t",           "a&gold=9", "1/2:3",     "<item>", "</",   "%s{}%n",
        "error", "exist", "\xff\xfe", "\xf0\x9f\x91", "👗e\u0301", "\u202eabc", "가나다", "かな", "';--",
    };
    if (dice.oneIn(12)) return std::string(FLOOD, 'W');
    // Built from characters, because an entry of TEXTS becomes a string through const char* and
    // would end at the zero.
    if (dice.oneIn(12)) return {'a', '\0', 'b'};
    return dice.pick(TEXTS);
}

Info junkInfo(Dice& dice) {
    constexpr const char* KEYS[] = {
        "boy",   "catchFly", "charm",  "city",     "clothing", "etc",   "follow", "gift", "gold",
        "hair",  "id",       "inning", "master",   "max",      "min",   "mode",   "row",  "shoes",
        "skill", "step",     "score",  "totalFly", "type",     "value", "win",
    };
    Info info;
    // Drawn once for the whole Info, so about half of them are largely junk and the rest hold only
    // a stray bad value.
    const int junkRarity = dice.oneIn(2) ? 2 : 20;
    for (const char* key : KEYS) {
        if (dice.oneIn(5)) continue;
        if (!dice.oneIn(junkRarity)) {
            info.set(key, dice.below(5));
        } else {
            info.set(key, dice.oneIn(8) ? junkText(dice) : junkNumber(dice));
        }
    }
    if (dice.oneIn(2)) info.set("next", dice.oneIn(2) ? junkText(dice) : std::string(dice.pick(pageRules()).name));
    return info;
}

// A run of digits and minus signs counts as one number. In "gold=50&day=3" the first round copies
// "gold=", rolls for "50" and leaves "&day=3"; with no digit left, start and end both equal the
// size, and the rest is copied without a roll.
std::string withJunkNumbers(std::string_view text, int rarity, Dice& dice) {
    constexpr auto DIGITS = "-0123456789";
    std::string result;
    while (!text.empty()) {
        const auto start = std::min(text.find_first_of(DIGITS), text.size());
        const auto end = std::min(text.find_first_not_of(DIGITS, start), text.size());
        result += text.substr(0, start);
        result += start < end && dice.oneIn(rarity) ? junkNumber(dice) : text.substr(start, end - start);
        text.remove_prefix(end);
    }
    return result;
}

std::string mangled(std::string text, Dice& dice) {
    constexpr int MOST_COPIES = 60;
    for (int edits = 1 + dice.below(3); edits > 0; --edits) {
        // The extra one allows an edit at the very end and keeps below() from dividing by zero on
        // an empty text.
        const std::size_t at = dice.below(text.size() + 1);
        const std::size_t length = dice.below(dice.oneIn(3) ? text.size() + 1 : 8);
        switch (dice.below(3)) {
            case 0: text.replace(at, length, junkText(dice)); break;
            case 1: text.erase(at, length); break;
            default:
                const std::string stretch = text.substr(at, std::min<std::size_t>(length, 200));
                for (int copies = dice.below(MOST_COPIES); copies > 0; --copies) text.insert(at, stretch);
        }
    }
    return text;
}

}  // namespace glimmora::monkey
