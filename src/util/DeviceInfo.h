#pragma once

#include <map>
#include <string>

namespace glimmora {

/// The system's named properties, such as "os", "model" and "language".
using DeviceProperties = std::map<std::string, std::string>;

/// What the platform says of the device. Without the property "os" it knows nothing at all.
class DeviceInfo {
public:
    static constexpr const char* ANDROID = "android";
    static constexpr const char* IOS = "ios";
    static constexpr const char* DUMMY = "dummy";

    explicit DeviceInfo(DeviceProperties properties = {});

    bool hasDeviceInfo() const { return !_properties.empty(); }

    /// One of the three words above, or else the system's name in lower case.
    std::string getOS() const;

    /// The device's unique id, which the systems keep under different names.
    std::string UID() const { return property(getOS() == IOS ? "UDID" : "UID"); }

    /// "" when there is none.
    std::string property(const std::string& key) const;

private:
    DeviceProperties _properties;
};

}  // namespace glimmora
