#pragma once

#include <optional>
#include <string>

/// The name that this device last asked the server to register, from before the server can know of it until
/// the server has heard from her under it. Until then the server keeps her registration for the address that
/// asked and hands it over again, so a death at any moment leaves her a way to the name: the same name asked
/// again, or the member that she saved, claimed at the next start.
namespace glimmora::AskedName {

inline constexpr const char* FILE_NAME = "cloud_join";

/// Before the registration leaves.
void keep(const std::string& name);
std::optional<std::string> read();
/// Once the server has refused the name: it is somebody else's, and the device holds no claim to it.
void forget();

/// When the online record is the member registered under the asked name, tells the server that the
/// registration reached her, and forgets the name once the server has heard. The request belongs to the
/// client, not to a screen, so that leaving the screen does not end it; a failure leaves the name for the
/// next start.
void claim();

}  // namespace glimmora::AskedName
