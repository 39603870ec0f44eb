#pragma once

#include <chrono>

/// Numbers, ids and paths that the whole game shares. Enumerator values are positions in save files.
namespace glimmora::ConfigConstant {

// The calendar. Day 1 is weekday 1; weekday 0 is Sunday.
inline constexpr int TOTAL_DAY = 100;
inline constexpr int WEEK = 7;

enum City { TOKYO, PARIS, SEOUL, MILANO, NEWYORK };
inline constexpr int TOTAL_CITY = 5;

// Default limits of the battle and price-game levels.
inline constexpr int BATTLE_FINISH = 99;
inline constexpr int COORDI_FINISH = 99;

/// Things that happen at most once a day.
enum DailyEvent {
    MISSION_ID,  ///< The day's missions were closed.
    TAROT_ID,
    MAKEUP_ID,
    BATTLE_ID,  ///< The nightly fashion battle.
    URGE_ID,    ///< The contest host's visit.
    SEEK_ID,
    SUPER_ID,  ///< The superstar contest.
    ORDER_ID,
    MULTI_ID,  ///< The friend battle.
    FLY_ID,
};
inline constexpr int TOTAL_EVENT = 10;

/// The daily missions of the mission board.
enum Mission {
    MISSION_SHOP,
    MISSION_STUDY,
    MISSION_GAME,    ///< The cleaning game.
    MISSION_COORDI,  ///< The price game.
    MISSION_CLUB,
    MISSION_PARTY,
};
inline constexpr int TOTAL_MISSION = 6;

/// The achievements that decide the ending.
enum Quest {
    QUEST_PROPOSE,  ///< Proposals received.
    QUEST_STUDY,    ///< Lessons mastered.
    QUEST_SHOP,     ///< Shops opened.
    QUEST_SHOP_TOKYO,
    QUEST_PARTY,  ///< Parties opened.
    QUEST_PARTY_TOKYO,
    QUEST_SUPERSTAR,  ///< Contests cleared.
    QUEST_PRINCESS,   ///< Proposals made by the prince.
};
inline constexpr int TOTAL_QUEST = 8;

inline constexpr int TOTAL_STUDY = 10;
inline constexpr int TOTAL_SHOP = 15;
inline constexpr int TOTAL_SHOP_TOKYO = 3;
inline constexpr int TOTAL_PARTY = 25;
inline constexpr int TOTAL_PARTY_TOKYO = 5;

// States of a run.
inline constexpr const char* ING = "ing";
inline constexpr const char* FINISH = "finish";
inline constexpr const char* DUMMY = "dummy";  ///< Read from a save that names no state.

// The default outfit.
inline constexpr int SKIN = 101;
inline constexpr int HAIR = 201;
inline constexpr int CLOTHING = 301;
inline constexpr int SHOES = 401;
inline constexpr int EYES = 501;
inline constexpr int NECK = 601;
inline constexpr int BAG = 701;
inline constexpr const char* ITEM_DEFAULT =
    "skin=101&hair=201&clothing=301&shoes=401&eyes=501&neck=601&bag=701&owned=101/201/301/401/501/601/701";

// Paths in the package.
inline constexpr const char* ITEM_DATA = "data/item/";
inline constexpr const char* ITEM_SRC = "src/item/";
inline constexpr const char* TABLE_BATTLE = "data/item/battle_list.xml";
inline constexpr const char* TABLE_PACKAGE = "data/item/set_list.xml";
inline constexpr const char* TABLE_COORDI = "data/item/shoptest_list.xml";
inline constexpr const char* SHOP_CONFIG = "data/item/shop_config.xml";
inline constexpr const char* PARTY_CONFIG = "data/item/party_config.xml";
inline constexpr const char* FOLLOW_TABLE = "data/item/party_reward.xml";
inline constexpr const char* SUPERSTAR_CONFIG = "data/item/superstar_config.xml";

// How the game names itself and its player to the advert server.
inline constexpr const char* GAMECODE = "qtlwn";
inline constexpr const char* DUMMY_NAME = "0";

// Screen layout, in stage pixels.
inline constexpr int AD_HEIGHT = 100;
inline constexpr int UI_HEIGHT = 100;

/// How long guide panels and popups take to open, with a sine ease-out.
inline constexpr std::chrono::milliseconds PANEL_MOVETIME{300};

}  // namespace glimmora::ConfigConstant
