/*
 * Drives a running game from a test by polling: each wait advances the driver by frames, looks at
 * the display tree again, and throws once its limit is used up. launch() has to come first,
 * because it builds the Driver that the page and input calls go through; start() does so itself
 * and then adds a player. press() is built from waitFor(), tap() and wait(), and pressOn() repeats
 * waitForAny() and press() until the page's name changes. The questions to the server start a
 * request, let frames pass until its callback has filled a local, and turn a failed answer into
 * figures of -1.
 */
#include "harness/Playtest.h"

#include <algorithm>
#include <cmath>

#include "engine/Scheduler.h"
#include "engine/TextField.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "platform/HeadlessHost.h"
#include "server/BuiltInServer.h"
#include "server/Database.h"

namespace glimmora {
namespace {

constexpr auto GLANCE = 250ms;
/// More than any page takes to be done with.
constexpr int MOST_PRESSES = 50;

}  // namespace

Playtest::Playtest() {
    _settings.root.dataFolder = _folder.path();
}

void Playtest::launch() {
    // Destroys the old Driver first; the assignment below would otherwise build the new one while
    // the old one still lived.
    _driver.reset();
    // The clock adds `_calendar` at each call, so a test that moves `_calendar` on shifts the date
    // of a game already running.
    _driver = std::make_unique<Driver>(
        _settings, [this] { return CALENDAR_START + _calendar; }, makeAudioOutput());
    Scheduler::getInstance().frameEnded.connect(_connections, [this] { frameEnded.emit(); });
}

void Playtest::start(Language language, const std::string& playerName) {
    launch();
    Locale::getInstance().language = language;
    player().setLanguage(language);
    player().create(playerName);
    // Has to follow create(), which clears the price of the worn items.
    player().setItemsPrice(avatar().wearItemsPrice());

    const Owner waiter;
    CloudInfo& cloud = CloudInfo::getInstance();
    // The name is set whether or not joining succeeded, so the wait below ends on either answer;
    // only the code depends on success.
    CloudClient::getInstance().join(waiter, playerName, [&](const Result<ResultJoin>& joined) {
        cloud.userName = playerName;
        if (joined) cloud.userCode = joined->code;
    });
    waitUntil([&] { return !cloud.userName.empty(); }, 20s, "the registration");
}

void Playtest::restart() {
    // quit() comes before launch(), which would otherwise drop the driver as kill() does, without
    // the last save.
    _driver->quit();
    launch();
}

void Playtest::declineStartAdvert() {
    if (isShown("adFull")) press("adFull.buttonCancel");
}

void Playtest::open(const std::string& page, const Info& info, Duration settle) {
    _driver->open(page, info);
    wait(settle);
}

void Playtest::waitUntil(const std::function<bool()>& condition, Duration limit, const std::string& what) {
    // The limit is used up in frames of game time, not by a wall clock. The condition is tested
    // before the limit, so one that already holds passes even with a limit of zero.
    for (; !condition(); limit -= FRAME_TIME) {
        if (limit <= Duration::zero()) throw std::runtime_error("waited in vain for " + what + " on " + page());
        wait(FRAME_TIME);
    }
}

void Playtest::waitForPage(const std::string& name, Duration limit) {
    waitUntil([&] { return page() == name; }, limit, "the page " + name);
}

void Playtest::waitFor(const std::string& path, Duration limit) {
    waitUntil([&] { return canTap(path); }, limit, path);
}

std::string Playtest::waitForAny(const std::vector<std::string>& paths, Duration limit) {
    // Needs at least one path, since the error names the first. The default 180s at 250ms a glance
    // allows 720 waits.
    for (const std::string here = page(); page() == here; limit -= GLANCE) {
        // Searches in the order of `paths`, which is what gives the earlier ones preference.
        if (const auto ready = std::ranges::find_if(paths, canTap); ready != paths.end()) return *ready;
        if (limit <= Duration::zero()) throw std::runtime_error("waited in vain for " + paths.front() + " on " + here);
        wait(GLANCE);
    }
    return "";
}

void Playtest::pressOn(const std::vector<std::string>& paths) {
    const std::string here = page();
    for (int presses = 0; page() == here; ++presses) {
        if (presses == MOST_PRESSES) throw std::runtime_error("no way on from " + here);
        // An empty answer means that the page changed during the wait, and the loop's own
        // condition then ends it.
        if (const std::string ready = waitForAny(paths); !ready.empty()) press(ready);
    }
}

void Playtest::press(const std::string& path, Duration settle) {
    waitFor(path);
    tap(path);
    wait(settle);
}

void Playtest::drag(Point from, Point to) {
    constexpr int STEPS = 4;
    _driver->down(from);
    // From x = 0 to x = 100 the pointer stops at 25, 50, 75 and 100 with a frame after each, so
    // the game sees a movement and not a leap.
    for (int step = 1; step <= STEPS; ++step) {
        Driver::move(from + (to - from) * (static_cast<double>(step) / STEPS));
        wait(FRAME_TIME);
    }
    Driver::up(to);
}

bool Playtest::isShown(std::string_view path) {
    return !headless::findShown(path).empty();
}

bool Playtest::canTap(std::string_view path) {
    // Several shown objects can share the end of a path; one with a point that can be hit is
    // enough.
    return std::ranges::any_of(headless::findShown(path),
                               [](auto* each) { return headless::findHit(*each).has_value(); });
}

DisplayObject& Playtest::object(std::string_view path) {
    const auto found = headless::findShown(path);
    if (found.empty()) throw std::runtime_error(std::string(path) + " is not shown");
    return *found.front();
}

double Playtest::shownSize(std::string_view path) {
    const auto& field = objectAs<TextField>(path);
    TextStyle unbounded = field.style();
    unbounded.boxWidth = unbounded.boxHeight = 0;
    // Compares the width as shown with that of the same text laid out without a box. At style size
    // 20, a text 150 wide that would need 200 has a share of 0.75 and counts as 15; a stage matrix
    // that doubles heights makes it 30.
    const double share = field.textWidth() / TextField(unbounded, field.text()).textWidth();
    const Matrix toStage = field.stageMatrix();
    return field.style().size * share * std::hypot(toStage.c, toStage.d);
}

bool Playtest::shows(std::string_view words) {
    return std::ranges::any_of(headless::visibleTexts(), [read = headless::asRead(words)](const auto& seen) {
        return seen.text.find(read) != std::string::npos;
    });
}

Ranking Playtest::askOrderRanking() {
    // The outer optional tells whether an answer came, the Result inside whether it succeeded,
    // hence the two dereferences on return.
    std::optional<Result<Ranking>> ranking;
    const Owner waiter;
    CloudClient::getInstance().rankOrder(waiter, CloudClient::Week::THIS,
                                         [&](const auto& answer) { ranking = answer; });
    waitUntil([&] { return ranking.has_value(); }, 5s, "the ranking");
    return *ranking ? **ranking : Ranking{.rank = -1};
}

ResultGameData Playtest::askWeekRecord() {
    std::optional<Result<ResultGameData>> record;
    const Owner waiter;
    CloudClient::getInstance().loadGameInfo(waiter, [&](const auto& answer) { record = answer; });
    waitUntil([&] { return record.has_value(); }, 5s, "the record");
    return *record ? **record : ResultGameData{.score = -1, .win = -1, .lose = -1};
}

void Playtest::foundServerNow() {
    // The column takes whole seconds since the epoch.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    server::Database(_folder.path(server::BuiltInServer::FILE_NAME), server::Durability::CRASH)
        .change("UPDATE server SET founded = ?", now.time_since_epoch().count());
}

}  // namespace glimmora
