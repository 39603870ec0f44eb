/*
 * Plays the game with random input drawn from one seeded Dice, so a run's choices can be repeated.
 * The constructor may first grow a save with the game's own calls, then picks the server to talk
 * to and launches. From there play() makes weighted random inputs, while leavePage() and
 * leaveDay() tap their way onward through explore() until a condition holds. Inputs are noted
 * before they are made, so trail() still names the last one when it brings the game down.
 */
#include "Monkey.h"

#include <algorithm>

#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "platform/HeadlessHost.h"
#include "server/BuiltInServer.h"
#include "shell/BasicStage.h"

namespace glimmora::monkey {
namespace {

constexpr const char* OTHER_MEMBERS[] = {"Friend", "Inviter", "Stranger"};
/// Only root could listen on this port.
constexpr auto CLOSED_PORT = "http://127.0.0.1:1";
constexpr std::size_t TRAIL_LENGTH = 30;
constexpr int STUBBORN_TAPS = 12;

std::string describe(Point point) {
    return std::to_string(static_cast<int>(point.x)) + ' ' + std::to_string(static_cast<int>(point.y));
}

// A hidden or mouse-disabled child drops out with everything beneath it, while one without
// mouseChildren may still be listed itself. The pointers are good only until the tree changes.
void collectListeners(const DisplayObject& parent, std::vector<const DisplayObject*>& found) {
    for (const auto& child : parent.children()) {
        if (!child->isShown() || !child->mouseEnabled) continue;
        if (child->isInteractive()) found.push_back(child.get());
        if (child->mouseChildren) collectListeners(*child, found);
    }
}

// Targets that explore() passes over, except when it has browsed a list for too long.
bool isEscape(const headless::Target& target) {
    return target.path.starts_with("topUI") || target.path.ends_with("pausePanel.buttonTitle");
}

}  // namespace

// Setting out

Monkey::Monkey(std::uint64_t seed, Network network, Save save) : _dice(seed), _network(network) {
    _settings.seed = seed;
    // This has to come before connect(): makeFriends() reads the answers to its joins unchecked,
    // which a refusing, silent or garbage server would not bear.
    if (save != Save::NONE) prepareSave(save);
    connect();
    launch();
}

void Monkey::prepareSave(Save save) {
    start(static_cast<Language>(_dice.below(3)));
    grow();
    makeFriends();
    // One rarity serves all three files, so an extreme save is spoiled heavily or lightly as a
    // whole.
    const int rarity = _dice.pick(std::array{2, 6, 20});
    const auto write = [&](const char* file, const std::string& text) {
        LocalDataManager::getInstance().write(file,
                                              save == Save::EXTREME ? withJunkNumbers(text, rarity, _dice) : text);
    };
    write(UserInfoManager::FILE_NAME, player().getFileData());
    write(AvatarManager::FILE_NAME, avatar().getFileData());
    write(CloudInfo::FILE_NAME, CloudInfo::getInstance().getFileData());
    kill();
}

void Monkey::grow() {
    using namespace ConfigConstant;
    // Zero one time in five, else below a bound halved up to three times, which favours small
    // values. For 2000 the bounds are 2001, 1001, 501 and 251; the "| 1" also keeps a bound from
    // reaching zero, by which below() would divide.
    const auto upTo = [this](int most) { return _dice.oneIn(5) ? 0 : _dice.below(most >> _dice.below(4) | 1); };
    player().setDay(_dice.oneIn(8) ? TOTAL_DAY : 1 + _dice.below(TOTAL_DAY));
    player().setGold(upTo(2'000'000));
    player().setBill(upTo(2000));
    player().setCharm(upTo(50'000));
    player().setStamina(upTo(600));
    player().setFollow(upTo(5000));
    player().setClubOpened(_dice.oneIn(2));
    for (int wins = _dice.below(TOTAL_CITY); wins > 0; --wins) player().superstarWin();
    for (int wins = upTo(60); wins > 0; --wins) {
        player().battleComplete(true);
        player().coordiComplete(true);
        player().lessonWin();
        player().openShop(_dice.below(TOTAL_CITY), _dice.below(TOTAL_SHOP / TOTAL_CITY));
        player().openParty(_dice.below(TOTAL_CITY), _dice.below(TOTAL_PARTY / TOTAL_CITY));
    }
    for (int tries = upTo(800); tries > 0; --tries) avatar().addOwnedItem(_dice.below(800));
}

// Registers the other members through the player's own client by putting each one's code in
// CloudInfo for a while. Afterwards the first is a friend, the second has an invitation open, and
// the third has no tie to the player.
void Monkey::makeFriends() {
    const Owner waiter;
    const auto ignore = [](const auto&) {};
    CloudClient& client = CloudClient::getInstance();
    std::string& code = CloudInfo::getInstance().userCode;
    // A copy, since `code` refers to the live field that each join overwrites.
    const std::string mine = code;
    std::vector<std::string> codes;
    for (const char* name : OTHER_MEMBERS) {
        client.join(waiter, name, [&](const Result<ResultJoin>& joined) { codes.push_back(code = joined->code); });
        // Gives the join time to be answered, as the calls below need the new member's code in
        // place.
        wait(2 * FRAME_TIME);
        client.saveGameData(waiter, _dice.below(3000), "101/201/301/401/501/601/701", ignore);
        client.saveFollow(waiter, _dice.below(3000), ignore);
        client.saveOrder(waiter, _dice.below(3000), ignore);
        // The size counts the member just joined, so it is 1 and 2 for those who invite and 3 for
        // the last, who does not.
        if (codes.size() < std::size(OTHER_MEMBERS)) client.inviteFriend(waiter, mine, ignore);
    }
    // The player's code must be back before the invitation is accepted in the player's name.
    code = mine;
    client.inviteAccept(waiter, codes.front(), ignore);
}

void Monkey::connect() {
    std::string url;
    if (_network == Network::REFUSING) url = CLOSED_PORT;
    if (_network == Network::SILENT) url = _silentServer.emplace(Socket::listen()).url();
    if (_network == Network::GARBAGE) {
        // A fixed day, and a seed from the monkey's dice, keep the server's behaviour tied to the
        // run's seed.
        const auto clock = [] { return std::chrono::sys_days(std::chrono::year(2026) / 1 / 20); };
        url = _garbageServer.emplace(_folder.path(server::BuiltInServer::FILE_NAME), clock, _dice.roll()).url();
        // So that the game's own banner shows what the server sends.
        _settings.adServices.bannerFails = true;
    }
    _settings.gameServer = _settings.advertServer = url;
}

void Monkey::jumpTo(std::string_view name, const Info& info) {
    // With no page shown, leavePage() starts from an empty name and so plays on until some page is
    // up.
    if (page().empty()) leavePage();
    note("open " + std::string(name));
    driver().open(std::string(name), info);
}

// Random input

void Monkey::play(int inputs) {
    for (; inputs > 0; --inputs) act();
}

// Makes one input. Presses, moves and releases are also drawn singly, so a press may stay held
// across other inputs, a page change or a deactivation.
void Monkey::act() {
    const auto press = [this](const char* key) {
        note(std::string("key ") + key);
        driver().key(key);
    };
    // Chances in a thousand.
    const std::pair<int, Action> habits[] = {
        {620, [this] { touch(findTarget().value_or(anywhere())); }},
        {70, [this] { touch(anywhere()); }},
        {70, [this] { swipe(); }},
        {30, [this] { note("down"), driver().down(findTarget().value_or(anywhere())); }},
        {15, [this] { note("move"), Driver::move(anywhere()); }},
        {15, [this] { note("up"), Driver::up(findTarget().value_or(anywhere())); }},
        {110, [this] { note("wait"), pass(_dice.below(3000) * 1ms); }},
        {4, [this] { note("long wait"), pass(16s); }},
        {8, [&] { press("back"); }},
        {8, [&] { press("enter"); }},
        {10, [&] { press("backspace"); }},
        {10, [this] { note("deactivate"), driver().game().deactivate(); }},
        {22, [this] { note("activate"), driver().game().activate(); }},
        {6, [this] { draw(); }},
        {2, [this] { relaunch(); }},
    };
    // Typing returns at once, so no time passes between it and the next input.
    if (Stage::getInstance().focus() && _dice.oneIn(2)) return typeSomething();
    int chance = _dice.below(1000);
    // Each weight is taken off until the chance falls below zero: 700 leaves 80, then 10, then
    // -60, which is a swipe. The weights must add up to 1000, or a high draw would run past the
    // end and call through an invalid iterator.
    std::ranges::find_if(habits, [&chance](const auto& habit) { return (chance -= habit.first) < 0; })->second();
    // Often no time at all passes: two inputs within a frame are what the screens least expect.
    pass(_dice.pick(std::array{0ms, 0ms, 0ms, 20ms, 50ms, 120ms, 350ms, 600ms}));
}

/// Much cheaper than listing every target, and it also finds their edges.
std::optional<Point> Monkey::findTarget() {
    constexpr int MOST_PROBES = 25;
    std::vector<const DisplayObject*> listeners;
    collectListeners(Stage::getInstance(), listeners);
    for (int probe = 0; probe < MOST_PROBES && !listeners.empty(); ++probe) {
        // The same listener may be drawn again, and one that lies off the stage uses up a probe
        // too.
        const DisplayObject& listener = *_dice.pick(listeners);
        const Rect area = listener.stageBounds().intersection(Stage::AREA);
        if (area.empty()) continue;
        const Point point{area.x + area.width * _dice.below(100) / 100, area.y + area.height * _dice.below(100) / 100};
        const DisplayObject* hit = Stage::getInstance().hitTest(point);
        // Something else may cover the point, so it counts only if the hit lies within the
        // listener.
        if (hit && listener.contains(*hit)) return point;
    }
    return std::nullopt;
}

Point Monkey::anywhere() {
    constexpr int BEYOND = 40;
    // Reaches past both edges: a length of 100 gives -40 to 139.
    const auto across = [this](int length) { return static_cast<double>(_dice.below(length + 2 * BEYOND) - BEYOND); };
    // Braces fix the order of the two draws, which keeps a seed's run repeatable.
    return {across(Stage::WIDTH), across(Stage::HEIGHT)};
}

void Monkey::touch(Point point) {
    // Looked up before the tap, which may change the page and what lies under the point.
    const DisplayObject* hit = Stage::getInstance().hitTest(point);
    note("tap " + describe(point) + (hit ? " (" + hit->path() + ')' : ""));
    driver().tap(point);
}

void Monkey::swipe() {
    const Point from = findTarget().value_or(anywhere());
    const Point to = _dice.oneIn(3) ? findTarget().value_or(from) : anywhere();
    note("drag " + describe(from) + " to " + describe(to));
    driver().down(from);
    // With four steps the pointer goes 25, 50, 75 and 100 percent of the way, a frame apart, so
    // the release falls where the last move ended.
    for (int step = 1, steps = 1 + _dice.below(4); step <= steps; ++step) {
        Driver::move(from + (to - from) * (static_cast<double>(step) / steps));
        pass(FRAME_TIME);
    }
    Driver::up(to);
}

void Monkey::typeSomething() {
    note("type");
    // Needs a focused field, which both callers check. Without the clearing, the new text joins
    // what the field already holds.
    if (_dice.oneIn(2)) Stage::getInstance().focus()->setText("");
    driver().type(_dice.oneIn(3)   ? junkText(_dice)
                  : _dice.oneIn(2) ? _dice.pick(OTHER_MEMBERS)
                                   : "Mia" + std::to_string(_dice.below(1000)));
}

void Monkey::pass(Duration time) {
    // Returning here leaves the next input in the same frame.
    if (time == Duration::zero()) return;
    // The driver would give the silent server a real second each time.
    _network == Network::SILENT ? Scheduler::getInstance().advance(time) : wait(time);
}

void Monkey::draw() {
    note("draw");
    if (!_renderer) _renderer.emplace(Stage::WIDTH / 2, Stage::HEIGHT / 2);
    _renderer->render();
    // A frame passes between the two renderings, so the second one meets whatever the first frame
    // changed.
    pass(FRAME_TIME);
    _renderer->render();
}

void Monkey::relaunch() {
    const bool closesWindow = !_dice.oneIn(3);
    note(closesWindow ? "quit and launch" : "kill and launch");
    // The next draw() makes a new renderer for the new run.
    _renderer.reset();
    if (_dice.oneIn(2)) _calendar += std::chrono::weeks(1);
    closesWindow ? restart() : launch();
}

// Looking for the way on

void Monkey::leavePage() {
    constexpr int MOST_STEPS = 1500;
    explore(
        [this, origin = page()] {
            // The name is tested for emptiness before its rule is looked up and dereferenced. A
            // detour does not count as having left, nor does coming back from it to the origin.
            return page() != origin && !page().empty() && !findPageRule(page())->has(PageRule::DETOUR);
        },
        MOST_STEPS);
}

void Monkey::leaveDay() {
    constexpr int MOST_STEPS = 20'000;
    // The ending counts as well, so the search also stops when the game is over without a new day.
    explore([this, today = player().day()] { return player().day() != today || page() == Constant::ENDING; },
            MOST_STEPS);
}

void Monkey::explore(const std::function<bool()>& arrived, int mostSteps) {
    // Random play may have left the pointer pressed or the game deactivated, and either would
    // upset the taps that follow.
    Driver::up(Stage::getInstance().pointer());
    driver().game().activate();
    std::map<std::string, int> tries;
    std::string chosen;
    for (int step = 0, patience = 0, browsing = 0; !arrived(); ++step) {
        // Arrival is tested first, so getting there on the last allowed step does not throw.
        if (step == mostSteps) throw std::runtime_error("no way on from \"" + page() + '"');
        auto targets = headless::targets();
        // A lesson list has no exit of its own: without energy or cash, its way on is the pause panel.
        constexpr int LONGEST_BROWSE = 200;
        const bool onList = page() == Constant::VOCA_LIST || page() == Constant::STORY_LIST;
        // Only steps on a list are counted, over the whole call. The first 199 drop the escapes,
        // and from the 200th on they stay among the targets while a list is shown.
        if (!onList || ++browsing < LONGEST_BROWSE) std::erase_if(targets, isEscape);
        if (!targets.empty()) {
            // The least tried, but for a whim now and then: some ways on take the same step many times,
            // or two in the right order.
            auto next = std::ranges::find(targets, chosen, &headless::Target::path);
            // A patience of 1 runs out on the next step, giving one tap; 12 gives twelve taps in a
            // row, unless the target vanishes sooner.
            if (next == targets.end() || --patience <= 0) {
                next = _dice.oneIn(3)
                           ? targets.begin() + _dice.below(targets.size())
                           : std::ranges::min_element(targets, {}, [&](const auto& each) { return tries[each.path]; });
                patience = _dice.oneIn(6) ? STUBBORN_TAPS : 1;
                // Counted once for each choice, not for each tap, so a stubborn spell weighs no
                // more than a single try. The path is copied because the targets are listed anew
                // each step.
                ++tries[chosen = next->path];
            }
            touch(next->point);
        }
        if (Stage::getInstance().focus()) typeSomething();
        // With nothing to tap, the longer wait lets the page move on by itself.
        pass(targets.empty() || _dice.oneIn(4) ? 2s : 0.5s);
    }
}

void Monkey::note(const std::string& input) {
    // The page is the one shown before the input takes effect.
    _trail.push_back(page() + ": " + input);
    if (_trail.size() > TRAIL_LENGTH) _trail.pop_front();
}

std::string Monkey::trail() const {
    std::string lines;
    for (const auto& input : _trail) lines += input + '\n';
    return lines;
}

}  // namespace glimmora::monkey
