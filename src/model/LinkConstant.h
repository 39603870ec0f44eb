#pragma once

namespace glimmora::LinkConstant {

// Paths on the advert server, whose host is a setting.
inline constexpr const char* SERVER_AD = "/app/swf_ad_list.aspx";
inline constexpr const char* SERVER_AD_CLICK = "/app/swf_fill_result.aspx";

}  // namespace glimmora::LinkConstant
