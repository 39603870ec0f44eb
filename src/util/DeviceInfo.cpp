/*
 * Keeps the properties only when "os" is among them, and reduces that name to a known word where
 * it can.
 */
#include "util/DeviceInfo.h"

#include "util/StringUtil.h"

namespace glimmora {

DeviceInfo::DeviceInfo(DeviceProperties properties) {
    if (properties.contains("os")) _properties = std::move(properties);
}

std::string DeviceInfo::getOS() const {
    if (!hasDeviceInfo()) return DUMMY;
    auto name = StringUtil::toLower(property("os"));
    // Matches anywhere in the name, so "iPhone OS" gives IOS; this test comes before the one for
    // "linux".
    if (name.find("ip") != std::string::npos) return IOS;
    if (name.find("linux") != std::string::npos) return ANDROID;
    return name;
}

std::string DeviceInfo::property(const std::string& key) const {
    const auto found = _properties.find(key);
    return found == _properties.end() ? "" : found->second;
}

}  // namespace glimmora
