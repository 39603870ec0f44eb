/*
 * Checks how device facts choose the system and the id, and how choice dialogs turn button presses
 * into a selection.
 */
#include "util/NativeAlertManager.h"

#include <gmock/gmock.h>

namespace glimmora {
namespace {

TEST(DeviceInfo, TheSystemDecidesWhereTheIdIsRead) {
    const std::array<std::string, 3> cases[] = {
        {"iPhone Linux", "ios", "udid"}, {"Linux 6", "android", "uid"}, {"Haiku", "haiku", "uid"}};
    for (const auto& [name, system, id] : cases) {
        const DeviceInfo info({{"os", name}, {"UDID", "udid"}, {"UID", "uid"}});
        // "iPhone" outranks "Linux" when a name holds both, and an unknown name is put in lower
        // case.
        EXPECT_EQ(info.getOS(), system);
        EXPECT_EQ(info.UID(), id);
    }

    const DeviceInfo nameless({{"UID", "uid"}, {"model", "X"}});
    EXPECT_EQ(nameless.getOS(), "dummy");
    EXPECT_EQ(nameless.UID(), "");
}

TEST(NativeAlertManager, ChoiceDialogsAnswerWithTheSelectionAtClosing) {
    // Button 2 picks item 1, -1 keeps the given 2, and the last dialog switches item 0 off and
    // item 1 on before 0 closes it.
    const std::vector presses{2, -1, 1, 2, 0};
    auto next = presses.begin();
    const NativeAlertManager dialogs({}, [&](auto&&...) { return *next++; });

    EXPECT_EQ(dialogs.openSingleChoiceDialog("", {"a", "b", "c"}), 1);
    EXPECT_EQ(dialogs.openSingleChoiceDialog("", {"a", "b", "c"}, 2), 2);
    EXPECT_THAT(dialogs.openMultiChoiceDialog("", {"a", "b", "c"}, {true}), testing::ElementsAre(false, true, false));
}

}  // namespace
}  // namespace glimmora
