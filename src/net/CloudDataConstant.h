#pragma once

/// The vocabulary of the game server's protocol, shared by both its sides. See docs/server.md.
namespace glimmora::CloudDataConstant {

inline constexpr char DIV_DATA = '\r';   ///< Between the fields of a request and of most replies.
inline constexpr char DIV_ARRAY = '\n';  ///< Between the rows of a list.
inline constexpr char DIV_SUB = '\t';    ///< Between the fields of a row of the friend ranking.

/// The one form field of every request, to the advert server too.
inline constexpr const char* FORM_FIELD = "data";

inline constexpr const char* RESULT_SUCCESS = "success";
inline constexpr const char* RESULT_ERROR = "error";
inline constexpr const char* RESULT_EXIST = "exist";
inline constexpr const char* RESULT_STANDBY = "standby";

/// The root path; the endpoints lie under it.
inline constexpr const char* PASS = "/GlimmoraPlus";
inline constexpr const char* SEARCH_ID = "/Member/Search/";
inline constexpr const char* JOIN = "/Member/Create/";
inline constexpr const char* SAVE_FOLLOW = "/Single/SetGame/";
inline constexpr const char* RANK_FOLLOW = "/Single/Rank/";
inline constexpr const char* SAVE_ORDER = "/Single/SetFiftyScore/";
inline constexpr const char* RANK_ORDER = "/Single/FiftyRank/";
inline constexpr const char* RANK_ORDER_LAST = "/Single/FiftyRankLastWeek/";
inline constexpr const char* SAVE_GAME_DATA = "/Multi/SetGame/";
inline constexpr const char* SAVE_GAME_RESULT = "/Multi/SetBattle/";
inline constexpr const char* LOAD_GAME_INFO = "/Multi/GetGame/";
inline constexpr const char* RANK_GAME = "/Multi/Rank/";
inline constexpr const char* GET_INNING = "/Multi/Inning/";
inline constexpr const char* SEARCH_FRIEND = "/Friends/Search/";
inline constexpr const char* INVITE_FRIEND = "/Friends/Invite/";
inline constexpr const char* INVITE_LIST = "/Friends/InviteList/";
inline constexpr const char* INVITE_ACCEPT = "/Friends/InviteYes/";
inline constexpr const char* INVITE_DENY = "/Friends/InviteNo/";

/// Stands for the computer rival where a battle result names the opponent.
inline constexpr const char* NPC_CODE = "0";

}  // namespace glimmora::CloudDataConstant
