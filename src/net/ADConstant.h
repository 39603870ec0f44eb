#pragma once

/// The vocabulary of the advert server's protocol, shared by both its sides. See docs/server.md.
namespace glimmora::ADConstant {

inline constexpr char DIV_EQUAL = '\t';  ///< Between a key and its value.
inline constexpr char DIV_PAIR = '\r';   ///< After every pair.
inline constexpr char DIV_ROW = '\n';    ///< Between the entries of a list.

/// In place of a link: there is none.
inline constexpr const char* NONE = "_NONE_";
/// A line break in an entry's text.
inline constexpr const char* NEWLINE = "<br/>";

/// Of a fixed type, so that a setting out of range is a value that the range check can refuse.
enum Market : int { MARKET_APPLE = 1, MARKET_TSTORE, MARKET_OLLEH, MARKET_GOOGLE };

/// The places in the game that show adverts.
enum Position {
    POS_START = 1,  ///< The full-screen advert at start.
    POS_LIST = 99,  ///< The bottom banner and the offers page.
};

inline constexpr const char* KOREAN = "KOR";
inline constexpr const char* JAPANESE = "JPN";
inline constexpr const char* ENGLISH = "ENG";

// Keys of the requests. A claim names its entry by ITEM_CODE.
inline constexpr const char* VAR_GAME_CODE = "game_code";
inline constexpr const char* VAR_MARKET = "market";
inline constexpr const char* VAR_LANGUAGE = "lang";
inline constexpr const char* VAR_USER = "user_no";
inline constexpr const char* VAR_NAME = "char_name";
inline constexpr const char* VAR_POSITION = "position";

// Keys of an entry.
inline constexpr const char* ITEM_CODE = "code";
inline constexpr const char* ITEM_ICON = "game_icon";
inline constexpr const char* ITEM_IMAGE = "adv_img";
inline constexpr const char* ITEM_EXPLAIN = "explain";
inline constexpr const char* ITEM_LINK = "link";
inline constexpr const char* ITEM_ITEMCODE = "item_code";
inline constexpr const char* ITEM_ITEMNAME = "item_name";
inline constexpr const char* ITEM_ITEMCOUNT = "item_cnt";
inline constexpr const char* ITEM_FILLTYPE = "fill_type";

// Answers to a claim; any other is a failure.
inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* EXIST = "EXIST";

}  // namespace glimmora::ADConstant

/// The kinds of reward.
namespace glimmora::BizConstant {

inline constexpr const char* GOLD = "gold";
inline constexpr const char* BILL = "bill";

}  // namespace glimmora::BizConstant
