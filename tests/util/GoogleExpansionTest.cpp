/*
 * Packs small archives with libzip, unpacks them with a listener on each signal, and compares the
 * recorded events and the files left in the storage folder. Work is done as the clock advances, so
 * a test first packs, then starts, then advances. The probe is the file whose presence marks a
 * finished run, so it has to come last.
 */
#include "util/GoogleExpansion.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/Scheduler.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Expansion : testing::Test {
    /// Each entry holds its own name.
    void pack(const std::vector<std::string>& names) {
        zip* archive = zip_open(home.path("main.obb").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& name : names) {
            // The source borrows the name's bytes without copying them, and libzip reads them at
            // zip_close, so the names must outlive the loop.
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, name.data(), name.size(), 0), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    void start() {
        events.clear();
        unpacker.emplace(home.path("main.obb"), storage.path(), "image/probe.jpg");
        unpacker->saving.connect(listener, [this] {
            events.push_back(std::to_string(unpacker->index()) + '/' + std::to_string(unpacker->total()));
        });
        unpacker->completed.connect(listener, [this] { events.emplace_back("complete"); });
        unpacker->failed.connect(listener, [this](const std::string& why) { events.push_back("error " + why); });
    }

    Scheduler clock;
    Owner listener;
    TempFolder home;
    TempFolder storage;
    std::optional<GoogleExpansion> unpacker;
    std::vector<std::string> events;
};

TEST_F(Expansion, WritesOneEntryAFrameAndTheProbeLast) {
    pack({"image/probe.jpg", "bgm/", "bgm/a..b.mp3"});
    start();
    clock.advance(2.5 * FRAME_TIME);
    // The dots in "a..b" are part of a file name, not a step to the parent folder.
    EXPECT_THAT(storage.files(), ElementsAre("bgm/a..b.mp3"));

    clock.advance(1s);
    // The folder entry "bgm/" counts toward the total and takes its turn, though it yields no
    // file.
    EXPECT_THAT(events, ElementsAre("0/3", "1/3", "2/3", "complete"));
    EXPECT_EQ(storage.read("image/probe.jpg"), "image/probe.jpg");
}

TEST_F(Expansion, AMissingArchiveFailsOnce) {
    start();
    clock.advance(1s);
    EXPECT_THAT(events, ElementsAre("error 9 : No such file"));
}

TEST_F(Expansion, RefusesPathsThatLeaveTheFolder) {
    for (const auto& name : {home.path("absolute"), std::string("bgm/../../up")}) {
        pack({"harmless", name});
        start();
        clock.advance(1s);
        // No "0/2" comes first, so the paths are checked before any entry is written, and
        // "harmless" is not written either.
        EXPECT_THAT(events, ElementsAre(StartsWith("error"))) << name;
    }
    EXPECT_THAT(storage.files(), ElementsAre());
}

TEST_F(Expansion, AFailedWriteIsAnErrorAndLeavesNoProbe) {
    storage.write("bgm", "a file where a folder must be");
    pack({"image/probe.jpg", "bgm/a.mp3"});
    start();
    clock.advance(1s);
    EXPECT_THAT(events, ElementsAre("0/2", StartsWith("error")));
    EXPECT_THAT(storage.files(), ElementsAre("bgm"));
}

TEST_F(Expansion, AListenerMayEndTheRun) {
    pack({"a", "b"});
    start();
    // Connected after the recording listener, which has already noted "0/2" when this one destroys
    // the unpacker from inside its own signal.
    unpacker->saving.connect(listener, [this] { unpacker.reset(); });
    clock.advance(1s);
    EXPECT_THAT(events, ElementsAre("0/2"));
    EXPECT_THAT(storage.files(), ElementsAre());
}

}  // namespace
}  // namespace glimmora
