#pragma once

#include <chrono>

namespace glimmora::LinkConstant {

/// How long a caller waits for a server's reply.
inline constexpr std::chrono::milliseconds CONNECT_TIME{15000};

// Paths on the advert server, whose host is a setting.
inline constexpr const char* SERVER_AD = "/app/swf_ad_list.aspx";
inline constexpr const char* SERVER_AD_CLICK = "/app/swf_fill_result.aspx";

}  // namespace glimmora::LinkConstant
