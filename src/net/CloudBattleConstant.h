#pragma once

/// The rules of the weekly friend battle.
namespace glimmora::CloudBattleConstant {

/// Who a row of the ranking is.
enum Kind { NONE = -1, NPC = 0, REAL = 99, USER = 100 };

inline constexpr int NPC_RIVAL_ID = 0;
inline constexpr const char* NPC_RIVAL_NAME = "Zevir ivize";
inline constexpr const char* GUEST = "Guest";
inline constexpr const char* YOU = "You";

/// Game days between two battles against the same rival.
inline constexpr int COOLDAY = 7;
inline constexpr int LIMIT_FRIENDS = 100;

/// A look is the ids of skin, hair, clothing, shoes, eyes, neck and bag, joined by DIV; -1 is an empty slot.
inline constexpr char DIV = '/';
/// Shown in place of an empty or unreadable look.
inline constexpr const char* DEFAULT_ITEMS = "101/201/301/401/501/601/701";

/// What a battle adds to the weekly score.
constexpr int getRewardScore(bool win) {
    return win ? 5 : -3;
}

/// The weekly score after a battle; never below 0.
int getScore(int old, bool win);

/// Stamina for a win.
constexpr int getRewardEnergy() {
    return 10;
}

/// Cash for a win.
constexpr int getRewardCash() {
    return 1;
}

/// Gold taken from a loser of that level.
constexpr int getPaneltyGold(int level) {
    return level * 30 + 250;
}

constexpr const char* getNPCName(int id) {
    return id == NPC_RIVAL_ID ? NPC_RIVAL_NAME : GUEST;
}

/// Draws the computer rival's strength for one battle, from 0.8 up to 1.2.
double getNPCFactor();

/// Draws the entry of the nightly battle's rival list whose outfit the computer rival wears, 30 to 89.
int getNPCLevel();

}  // namespace glimmora::CloudBattleConstant
