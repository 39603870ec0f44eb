#include "harness/GameTest.h"

#include <algorithm>

#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "platform/HeadlessHost.h"

namespace glimmora {
namespace {

constexpr auto A_MONDAY_NOON = std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + 12h;

}  // namespace

GameTest::GameTest() {
    _settings.root.dataFolder = _folder.path();
}

void GameTest::launch() {
    _driver.reset();
    _driver = std::make_unique<Driver>(_settings, [this] { return A_MONDAY_NOON + _calendar; });
}

void GameTest::start(Language language, const std::string& playerName) {
    launch();
    Locale::getInstance().language = language;
    player().setLanguage(language);
    player().create(playerName);
    player().setItemsPrice(avatar().wearItemsPrice());

    const Owner waiter;
    CloudInfo& cloud = CloudInfo::getInstance();
    CloudClient::getInstance().join(waiter, playerName, [&](const Result<ResultJoin>& joined) {
        cloud.userName = playerName;
        if (joined) cloud.userCode = joined->code;
    });
    waitUntil([&] { return !cloud.userName.empty(); }, 20s, "the registration");
}

void GameTest::restart() {
    _driver->quit();
    launch();
}

void GameTest::open(const std::string& page, const Info& info, Duration settle) {
    _driver->open(page, info);
    wait(settle);
}

void GameTest::waitUntil(const std::function<bool()>& condition, Duration limit, const std::string& what) {
    for (; !condition(); limit -= FRAME_TIME) {
        if (limit <= Duration::zero()) throw std::runtime_error("waited in vain for " + what + " on " + page());
        wait(FRAME_TIME);
    }
}

void GameTest::waitForPage(const std::string& name, Duration limit) {
    waitUntil([&] { return page() == name; }, limit, "the page " + name);
}

void GameTest::waitFor(const std::string& path, Duration limit) {
    waitUntil([&] { return canTap(path); }, limit, path);
}

void GameTest::press(const std::string& path, Duration settle) {
    waitFor(path);
    tap(path);
    wait(settle);
}

void GameTest::drag(Point from, Point to) {
    constexpr int STEPS = 4;
    _driver->down(from);
    for (int step = 1; step <= STEPS; ++step) {
        Driver::move(from + (to - from) * (static_cast<double>(step) / STEPS));
        wait(FRAME_TIME);
    }
    Driver::up(to);
}

bool GameTest::isShown(std::string_view path) {
    return !headless::findShown(path).empty();
}

bool GameTest::canTap(std::string_view path) {
    return std::ranges::any_of(headless::findShown(path),
                               [](auto* each) { return headless::findHit(*each).has_value(); });
}

DisplayObject& GameTest::object(std::string_view path) {
    const auto found = headless::findShown(path);
    if (found.empty()) throw std::runtime_error(std::string(path) + " is not shown");
    return *found.front();
}

bool GameTest::shows(std::string_view words) {
    return std::ranges::any_of(headless::visibleTexts(),
                               [words](const auto& seen) { return seen.text.find(words) != std::string::npos; });
}

void Tour::stop(const std::string& name) {
    for (const auto& seen : headless::visibleTexts()) {
        EXPECT_FALSE(seen.clipped) << name << ": " << seen.path << " cannot hold \"" << seen.text << '"';
    }
    if (const char* folder = std::getenv("GLIMMORA_SCREENS")) {
        Driver::shot(std::string(folder) + '/' + name + '.' + languageCode(language()) + ".png");
    }
}

std::string languageCode(Language language) {
    return language == Language::KOREAN ? "ko" : language == Language::JAPANESE ? "ja" : "en";
}

}  // namespace glimmora
