#include "util/LocalDataManager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/TempFolder.h"
#include "util/Base64.h"
#include "util/NativeAlertManager.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit tiny{4, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Base64 with a closing full stop, so that a cut is seen.
SaveCipher markedBase64() {
    return {[](std::string_view text) { return Base64::encode(text) + "."; },
            [](std::string_view content) -> std::optional<Deciphered> {
                if (!content.ends_with('.')) return std::nullopt;
                return Deciphered{Base64::decode(content.substr(0, content.size() - 1)), true};
            }};
}

struct LocalData : testing::Test {
    std::optional<std::string> read(const std::string& name) {
        return saves.read(name, {[](std::string_view key) { return key == "gold"; }});
    }

    TempFolder folder;
    int alerts = 0;
    NativeAlertManager dialogs{{}, [this](auto&&...) { return alerts++; }};
    LocalDataManager saves{folder.path(), markedBase64()};
};

TEST_F(LocalData, KeepsTheLastTextEncipheredUntilDeleted) {
    EXPECT_EQ(read("save"), std::nullopt);
    EXPECT_TRUE(saves.write("save", "gold=123456789&"));
    EXPECT_TRUE(saves.write("save", "gold=1"));
    EXPECT_EQ(read("save"), "gold=1");
    EXPECT_EQ(folder.read("save"), "Z29sZD0x.");

    saves.deleteFile("save");
    saves.deleteFile("save");
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(LocalData, AFullDiskSparesTheEarlierSaveAndAlertsOnce) {
    saves.write("save", "gold=1");
    const bool anyWritten = [this] {
        const FullDisk full;
        return saves.write("save", "gold=2") || saves.write("save", "gold=3");
    }();
    EXPECT_FALSE(anyWritten);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(read("save"), "gold=1");
    EXPECT_THAT(folder.files(), ElementsAre("save"));
}

TEST_F(LocalData, DamagedSavesAreSetAsideAndNeverOverwritten) {
    folder.write("save", "first");
    EXPECT_EQ(read("save"), std::nullopt);
    folder.write("save/makes it unreadable", "");
    EXPECT_EQ(read("save"), std::nullopt);

    EXPECT_TRUE(saves.write("save", "gold=1"));
    EXPECT_THAT(folder.files(), ElementsAre("save", "save.damaged", "save.damaged2/makes it unreadable"));
    EXPECT_EQ(folder.read("save.damaged"), "first");
}

TEST_F(LocalData, ADamagedSaveThatCannotBeMovedIsLeftAlone) {
    const std::string name(250, 'x');  // Leaves room for ".tmp" but not for ".damaged".
    folder.write(name, "first");
    EXPECT_EQ(read(name), std::nullopt);
    EXPECT_FALSE(saves.write(name, "gold=1"));
    saves.deleteFile(name);
    EXPECT_EQ(folder.read(name), "first");
}

}  // namespace
}  // namespace glimmora
