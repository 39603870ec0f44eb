/*
 * Checks that saves survive full disks, damage and a death of the program at any point of a change
 * to several files. A plain write replaces one file, while a step prepares ".next" files, lists
 * its changes in a pending file and then carries them out, so that a later start can finish or
 * drop it. Tests plant such files by hand, or copy the folder after each change and start again on
 * the copy. Simple ciphers keep the contents readable to the tests and let them choose whether a
 * cut can be noticed.
 */
#include "util/LocalDataManager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <memory>
#include <set>

#include "support/TempFolder.h"
#include "util/Base64.h"
#include "util/NativeAlertManager.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // The handler member is initialised before this body runs, so SIGXFSZ is already ignored when
    // the limit falls. A write past the limit then fails with an error instead of ending the
    // process.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. An ordinary process may not raise a lowered hard limit
        // again, so the destructor could not undo that.
        const rlimit tiny{4, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Undoes the two settings in reverse order, so that the signal is still ignored while the
    // limit is in force.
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
                // No value means that the content is damaged, as any text without the full stop
                // is.
                if (!content.ends_with('.')) return std::nullopt;
                // The flag tells the manager that the text is known to be whole, so its shape need
                // not prove it.
                return Deciphered{Base64::decode(content.substr(0, content.size() - 1)), true};
            }};
}

/// Base64 alone, which cannot tell whether anything is missing from its end, as saves of the earlier form.
SaveCipher unmarkedBase64() {
    return {[](std::string_view text) { return Base64::encode(text); },
            [](std::string_view content) {
                // False leaves open whether the end is missing, and the manager then has to judge
                // by the save's shape.
                return std::optional<Deciphered>({Base64::decode(content), false});
            }};
}

/// The saves that a step may change.
const std::set<std::string, std::less<>> NAMES{"player", "wardrobe", "lesson", "save"};

struct LocalData : testing::Test {
    std::optional<std::string> read(const std::string& name) {
        return saves.read(name, {[](std::string_view key) { return key == "gold"; }});
    }

    TempFolder folder;
    int alerts = 0;
    // The manager is not handed these dialogs, yet its alerts arrive here. The callback counts
    // them and answers with the count before the call.
    NativeAlertManager dialogs{{}, [this](auto&&...) { return alerts++; }};
    LocalDataManager saves{folder.path(), markedBase64(), NAMES};
};

TEST_F(LocalData, KeepsTheLastTextEncipheredUntilDeleted) {
    EXPECT_EQ(read("save"), std::nullopt);
    EXPECT_TRUE(saves.write("save", "gold=123456789&"));
    EXPECT_TRUE(saves.write("save", "gold=1"));
    EXPECT_EQ(read("save"), "gold=1");
    // The shorter text replaced the longer one whole, with nothing of the first left behind it.
    EXPECT_EQ(folder.read("save"), "Z29sZD0x.");

    saves.deleteFile("save");
    // Deleting a save that is already gone does nothing.
    saves.deleteFile("save");
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(LocalData, AFullDiskSparesTheEarlierSaveAndAlertsOnce) {
    saves.write("save", "gold=1");
    // The limit is lifted when the lambda returns, before the checks read the folder. The second
    // write runs because the first gives false.
    const bool anyWritten = [this] {
        const FullDisk full;
        return saves.write("save", "gold=2") || saves.write("save", "gold=3");
    }();
    EXPECT_FALSE(anyWritten);
    // Two writes failed, but the player is told once.
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(read("save"), "gold=1");
    EXPECT_THAT(folder.files(), ElementsAre("save"));
}

TEST_F(LocalData, DamagedSavesAreSetAsideAndNeverOverwritten) {
    folder.write("save", "first");
    EXPECT_EQ(read("save"), std::nullopt);
    // This makes "save" a folder, which works because the read before it has moved the damaged
    // file out of the way.
    folder.write("save/makes it unreadable", "");
    EXPECT_EQ(read("save"), std::nullopt);

    EXPECT_TRUE(saves.write("save", "gold=1"));
    // The second damaged save takes a number, as the first already holds the plain ".damaged"
    // name.
    EXPECT_THAT(folder.files(), ElementsAre("save", "save.damaged", "save.damaged2/makes it unreadable"));
    EXPECT_EQ(folder.read("save.damaged"), "first");
}

TEST_F(LocalData, ADamagedSaveThatCannotBeMovedIsLeftAlone) {
    const std::string name(250, 'x');  // Leaves room for ".tmp" but not for ".damaged".
    folder.write(name, "first");
    EXPECT_EQ(read(name), std::nullopt);
    // What cannot be set aside is not replaced, and the deletion below spares it too.
    EXPECT_FALSE(saves.write(name, "gold=1"));
    saves.deleteFile(name);
    EXPECT_EQ(folder.read(name), "first");
}

/// The saves of a step, read as the next start finds them.
using Saves = std::array<std::optional<std::string>, 3>;
// The order matters: BEFORE and AFTER hold their texts at the same positions. STEP must lead from
// one to the other, so a change to one of the four means a change to the rest.
const std::string STEP_NAMES[] = {"player", "wardrobe", "lesson"};
const Saves BEFORE{"gold=1", "gold=1&item=1", "gold=1"};
const Saves AFTER{"gold=2", "gold=2&item=2", std::nullopt};
// A change without a text deletes its save.
const SaveChange STEP[] = {{"player", "gold=2"}, {"wardrobe", "gold=2&item=2"}, {"lesson", std::nullopt}};

/// Copies of the folder as a program that died after each change would leave it.
class Deaths {
public:
    explicit Deaths(LocalDataManager& saves, const TempFolder& folder) {
        // The manager calls this after each change it makes on the disk. The callback holds this
        // object and the folder by reference, so both must stay in place while it can be called.
        saves.stepTaken = [this, &folder] {
            namespace fs = std::filesystem;
            fs::copy(folder.path(), _copies.emplace_back(std::make_unique<TempFolder>())->path(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        };
    }
    const auto& copies() const { return _copies; }

private:
    std::vector<std::unique_ptr<TempFolder>> _copies;
};

Saves startOn(const TempFolder& folder, std::unique_ptr<Deaths>* deaths = nullptr) {
    // Building a manager on the folder stands for the next start of the program. The recorder is
    // attached afterwards and so sees the changes made from the first read on.
    LocalDataManager saves{folder.path(), markedBase64(), NAMES};
    if (deaths) *deaths = std::make_unique<Deaths>(saves, folder);
    Saves found;
    for (std::size_t i = 0; i < found.size(); ++i) {
        found[i] = saves.read(STEP_NAMES[i], {[](std::string_view key) { return key == "gold"; }});
    }
    // The recorder passes to the caller, and nothing that the manager does from here on is copied.
    saves.stepTaken = nullptr;
    return found;
}

TEST(SaveSteps, AStepIsWholeOrAbsentWhereverTheProgramDies) {
    const TempFolder folder;
    std::unique_ptr<Deaths> deaths;
    {
        LocalDataManager saves{folder.path(), markedBase64(), NAMES};
        for (std::size_t i = 0; i < BEFORE.size(); ++i) saves.write(STEP_NAMES[i], *BEFORE[i]);
        // Attached after the first writes, so the copies begin with the step itself and BEFORE is
        // already on the disk.
        deaths = std::make_unique<Deaths>(saves, folder);
        ASSERT_TRUE(saves.change(STEP));
    }
    ASSERT_GE(deaths->copies().size(), 5U);

    std::set<Saves> seen;
    for (const auto& death : deaths->copies()) {
        // The start that completes the step may die too.
        std::unique_ptr<Deaths> again;
        const Saves first = startOn(*death, &again);
        ASSERT_TRUE(first == BEFORE || first == AFTER);
        seen.insert(first);
        // Names with a dot are the ".next", ".tmp" and ".damaged" files. None may remain once a
        // start has settled the step.
        EXPECT_THAT(death->files(), testing::Each(testing::Not(testing::HasSubstr("."))));
        // A start that dies while settling the step must not change the outcome: the next one
        // finds the same saves as the first.
        for (const auto& secondDeath : again->copies()) EXPECT_EQ(startOn(*secondDeath), first);
    }
    // Both outcomes must occur, or the deaths would all lie on one side of the moment that decides
    // the step.
    EXPECT_EQ(seen.size(), 2U);
    EXPECT_EQ(startOn(*deaths->copies().back()), AFTER);
    EXPECT_EQ(startOn(folder), AFTER);
}

TEST(SaveSteps, AStepWithoutItsWholeListIsDropped) {
    const TempFolder folder;
    LocalDataManager{folder.path(), markedBase64()}.write("player", "gold=1");
    folder.write("player.next", "Z29sZD0y.");
    // The list breaks off inside its second line and lacks the closing "end", so it cannot be
    // known what else the step would change.
    folder.write(LocalDataManager::PENDING, "write player\nwrite wardr");
    EXPECT_EQ(startOn(folder)[0], "gold=1");
    // The prepared "player.next" is removed with the step, while the list itself is kept aside.
    EXPECT_THAT(folder.files(), ElementsAre("player", "saves_pending.damaged"));
}

TEST(SaveSteps, AListWithALineOfAnyOtherFormOrNamingAnyOtherFileIsDamaged) {
    const std::string lists[] = {
        "write player\n\nend\n",
        "write player\nx\nend\n",
        "delete\nend\n",
        "write\nend\n",
        "\nend\n",
        "write player\nend\nend\n",
        "Write player\nend\n",
        "write player\r\nend\n",
        "delete server.db\nend\n",
        "write server.db\nend\n",
        "write player\ndelete device_id\nend\n",
        "delete saves_pending\nwrite player\nend\n",
        "write player.next\nend\n",
        "write player\ndelete ../player\nend\n",
        "write \nend\n",
        "write player \nend\n",
    };
    // Each list has a fault in its form or its names, and one bad line voids the whole list. With
    // "write player" followed by "delete device_id", even the player keeps "gold=1".
    for (const auto& list : lists) {
        const TempFolder folder;
        LocalDataManager{folder.path(), markedBase64(), NAMES}.write("player", "gold=1");
        folder.write("player.next", "Z29sZD0y.");
        folder.write("server.db", "members");
        // A list that was obeyed would put this in place of "server.db", so the check of its
        // content below would notice.
        folder.write("server.db.next", "none");
        folder.write("device_id", "1234");
        folder.write(LocalDataManager::PENDING, list);
        EXPECT_EQ(startOn(folder)[0], "gold=1") << list;
        EXPECT_THAT(folder.files(), ElementsAre("device_id", "player", "saves_pending.damaged", "server.db")) << list;
        EXPECT_EQ(folder.read("server.db"), "members") << list;
        EXPECT_EQ(folder.read("device_id"), "1234") << list;
    }
}

TEST(SaveSteps, AStartRemovesHalfWrittenFilesButFinishesTheStepThatIsListed) {
    const TempFolder folder;
    LocalDataManager{folder.path(), markedBase64(), NAMES}.write("player", "gold=1");
    folder.write("player.next", "Z29sZD0y.");
    // This list is complete, so the step counts as decided and the start has to finish it with
    // "player.next".
    folder.write(LocalDataManager::PENDING, "write player\nend\n");
    // Each cut by a death before its rename.
    for (const char* cut : {"wardrobe.tmp", "lesson.next.tmp", "saves_pending.tmp", "any_other.tmp", "player.tmp"}) {
        folder.write(cut, "Z29s");
    }
    folder.write("save.old", "Z29sZD0w");
    folder.write("save.damaged", "x");
    // A folder is no half-written file, so it stays in spite of its ending.
    folder.write("nested.tmp/inner", "x");

    EXPECT_EQ(startOn(folder)[0], "gold=2");
    EXPECT_THAT(folder.files(), ElementsAre("nested.tmp/inner", "player", "save.damaged", "save.old"));
}

TEST_F(LocalData, AStepIsNotMadeWithAFileThatItsListMayNotName) {
    folder.write("server.db", "members");
    const SaveChange step[] = {{"player", "gold=2"}, {"server.db", std::nullopt}};
    // Refused before anything is written: the player's change is allowed by itself, but a step is
    // made whole or not at all.
    EXPECT_FALSE(saves.change(step));
    EXPECT_EQ(read("player"), std::nullopt);
    EXPECT_THAT(folder.files(), ElementsAre("server.db"));
}

TEST(EarlierSaves, OneThatMayBeCutIsReadAsItStandsOnceItsFileIsCopied) {
    const TempFolder folder;
    const SaveShape shape{[](std::string_view key) { return key == "gold"; },
                          [](std::string_view text) { return text.ends_with("last=1&"); }};
    // The text, and whether its file must be copied first.
    const std::pair<const char*, bool> cases[] = {
        {"gold=1&last=1&", false},
        {"gold=1&", true},
        {"gold=1&la", true},
    };
    for (const auto& [text, copied] : cases) {
        const std::string content = Base64::encode(text);
        folder.write("save", content);
        // Each manager is a new start, so nothing remembered from an earlier case can affect the
        // reading.
        ASSERT_EQ(LocalDataManager(folder.path(), unmarkedBase64(), NAMES).read("save", shape), text);
        EXPECT_EQ(folder.read("save.old"), copied ? std::optional(content) : std::nullopt) << text;
        EXPECT_TRUE(LocalDataManager(folder.path(), unmarkedBase64(), NAMES).write("save", "gold=2&last=1&"));
        // A later write replaces the save but leaves the copy as it was.
        EXPECT_EQ(folder.read("save.old"), copied ? std::optional(content) : std::nullopt) << text;
        std::filesystem::remove(folder.path("save.old"));
    }

    // A copy is made once, and never over another.
    const auto readFrom = [&](const std::string& content) {
        folder.write("save", content);
        return LocalDataManager(folder.path(), unmarkedBase64(), NAMES).read("save", shape);
    };
    readFrom(Base64::encode("gold=1&"));
    readFrom(Base64::encode("gold=1&"));
    readFrom(Base64::encode("gold=2&"));
    // Reading the same content twice gives one copy. Different content gets a number instead of
    // replacing the first.
    EXPECT_THAT(folder.files(), ElementsAre("save", "save.old", "save.old2"));
    EXPECT_EQ(folder.read("save.old2"), Base64::encode("gold=2&"));

    // Without room for the copy it is set aside instead.
    std::filesystem::remove(folder.path("save.old"));
    std::filesystem::remove(folder.path("save.old2"));
    folder.write("save", Base64::encode("gold=3&"));
    const auto unread = [&] {
        const FullDisk full;
        return LocalDataManager(folder.path(), unmarkedBase64(), NAMES).read("save", shape);
    }();
    // The copy needs more than the four bytes allowed, whereas a rename needs no room. The save is
    // therefore moved aside and not read.
    EXPECT_EQ(unread, std::nullopt);
    EXPECT_THAT(folder.files(), ElementsAre("save.damaged"));
}

TEST_F(LocalData, AStepThatFindsTheDiskFullChangesNothing) {
    saves.write("player", "gold=1");
    const bool written = [this] {
        const FullDisk full;
        return saves.change(STEP);
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(read("player"), "gold=1");
    // The files that were begun for the step are gone as well.
    EXPECT_THAT(folder.files(), ElementsAre("player"));
}

}  // namespace
}  // namespace glimmora
