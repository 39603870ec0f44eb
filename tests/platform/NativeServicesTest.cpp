/*
 * Checks that a folder without a device id is given one, that it reads back unchanged afterwards,
 * and that a stored one that cannot be used is replaced.
 */
#include "platform/NativeServices.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace glimmora {
namespace {

std::string idIn(const std::string& folder) {
    return readDeviceProperties(folder).at("UID");
}

TEST(NativeServices, EachInstallationKeepsAnIdOfItsOwn) {
    const TempFolder home;
    const auto id = idIn(home.path("first"));
    EXPECT_EQ(idIn(home.path("first")), id);
    EXPECT_NE(idIn(home.path("second")), id);
}

TEST(NativeServices, ADamagedIdIsReplaced) {
    const TempFolder home;
    home.write("device_id", "a&b");
    EXPECT_EQ(idIn(home.path()).size(), 32U);
}

}  // namespace
}  // namespace glimmora
