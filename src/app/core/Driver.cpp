/*
 * Turns text commands into calls on a running game and answers each with one line of JSON.
 * `execute` splits a line at its first space, `carryOut` finds the command in a table and parses
 * its words, and the Driver's methods hand the result to the game, the stage or the headless host.
 * A bad word, an unknown command or an impossible action throws, and `execute` turns that into an
 * answer with ok false, so the next line can still be taken. Presses, typing and editing keys go
 * through the game's `inputBegins` first, which wakes a game that the back key put to sleep.
 */
#include "app/core/Driver.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/SvgText.h"
#include "platform/HeadlessHost.h"
#include "shell/BasicStage.h"

namespace glimmora {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string_view>;

/// A day: far more than any script needs, and short enough to end.
constexpr double LONGEST_WAIT = 86'400'000;

// Nobody is there to press a button, so the dialog goes to the log and is answered with 0 at once,
// whatever labels it offers.
int logMessageBox(const std::string& title, const std::string& text, const NativeAlertManager::Labels&) {
    logging::warn("dialog: " + title + ": " + text);
    return 0;
}

double toNumber(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12px" stops at the p and is refused, and so is an empty
    // word. from_chars also reads "inf" and "nan", which isfinite turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw std::runtime_error("not a number: " + std::string(word));
    }
    return value;
}

Point toPoint(const Words& words) {
    if (words.size() != 2) throw std::runtime_error("expected X and Y");
    return {toNumber(words[0]), toNumber(words[1])};
}

Duration toDuration(std::string_view word) {
    const double time = toNumber(word);
    // Both ends are allowed, and NaN cannot get here because toNumber has refused it.
    if (time < 0 || time > LONGEST_WAIT) throw std::runtime_error("the time is out of range");
    return Duration(time);
}

Info toInfo(std::span<const std::string_view> pairs) {
    Info info;
    for (const auto pair : pairs) {
        // Split at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c", and
        // "a=" gives an empty value.
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) throw std::runtime_error("expected key=value: " + std::string(pair));
        info.set(std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1)));
    }
    return info;
}

Json look() {
    Json seen{{"texts", Json::array()}, {"targets", Json::array()}, {"music", SoundManager::getInstance().music()}};
    for (const auto& [path, text, clipped] : headless::visibleTexts()) {
        seen["texts"].push_back({{"path", path}, {"text", text}, {"clipped", clipped}});
    }
    for (const auto& [path, point] : headless::targets()) {
        // The coordinates are cut to whole numbers: 12.9 is told as 12.
        seen["targets"].push_back({{"path", path}, {"x", static_cast<int>(point.x)}, {"y", static_cast<int>(point.y)}});
    }
    return seen;
}

}  // namespace

// Kept beside the commands themselves, so that the help changes with them.
const std::string_view Driver::COMMANDS = R"(Commands, one a line on standard input, each answered by one line of JSON:
  wait MS                      advance the clock
  tap X Y, down X Y, move X Y, up X Y
                               pointer input in stage coordinates (960 x 640)
  tap PATH                     tap the object whose dotted path ends so
  type TEXT                    type into the text field that has the keyboard
  key back|enter|backspace
  look                         what shows: its texts, the targets that take a press, the music
  shot FILE                    write the stage as a PNG
  open PAGE [KEY=VALUE ...]    ask for that page
  deactivate, activate         as losing and regaining the focus
  quit                         as closing the window; so is the end of input
)";

namespace {

/// Gives whatever the command adds to its answer.
Json carryOut(Driver& driver, std::string_view command, std::string_view rest) {
    const Words words = svg::split(rest, " \t");
    // Empty unless there is exactly one word. That tells the two taps apart: "tap 10 20" leaves it
    // empty and is read as a point, while one word is taken as a path. A "wait" with no word or
    // with two fails in toNumber on the empty word.
    const std::string_view only = words.size() == 1 ? words[0] : "";
    // Built anew on each call, because the actions refer to this call's words; none runs until its
    // name matches. "type" and "shot" take `rest` uncut, so that spaces within a text or a file
    // name survive.
    const std::pair<std::string_view, Action> commands[] = {
        {"wait", [&] { Driver::wait(toDuration(only)); }},
        {"tap", [&] { only.empty() ? driver.tap(toPoint(words)) : driver.tap(only); }},
        {"down", [&] { driver.down(toPoint(words)); }},
        {"move", [&] { Driver::move(toPoint(words)); }},
        {"up", [&] { Driver::up(toPoint(words)); }},
        {"type", [&] { driver.type(rest); }},
        {"key", [&] { driver.key(only); }},
        {"shot", [&] { Driver::shot(std::string(rest)); }},
        {"open",
         [&] {
             // Checked before the words are split up, since subspan(1) of an empty span is
             // undefined.
             if (words.empty()) throw std::runtime_error("expected a page");
             driver.open(std::string(words[0]), toInfo(std::span(words).subspan(1)));
         }},
        {"activate", [&] { driver.game().activate(); }},
        {"deactivate", [&] { driver.game().deactivate(); }},
        {"quit", [&] { driver.quit(); }},
    };
    // Stands apart from the table because it is the one command that adds fields to the answer;
    // the others give an empty object.
    if (command == "look") return look();
    for (const auto& [name, action] : commands) {
        if (name != command) continue;
        action();
        return Json::object();
    }
    throw std::runtime_error("unknown command: " + std::string(command));
}

}  // namespace

Driver::Driver(const Settings& settings) : Driver(settings, server::systemTime) {}

// The link opener writes to `_links`, which is declared before `_game` and so exists before the
// game is built and until after it is destroyed.
Driver::Driver(const Settings& settings, server::WallClock wallClock, std::unique_ptr<AudioOutput> audio)
    : _game(settings, {std::move(audio), logMessageBox, [this](const std::string& url) { _links.push_back(url); },
                       std::move(wallClock)}) {}

std::string Driver::page() const {
    return _game.root().pageName();
}

void Driver::wait(Duration time) {
    headless::wait(time);
}

void Driver::down(Point point) {
    _game.inputBegins();
    Stage::getInstance().pointerDown(point);
}

void Driver::move(Point point) {
    Stage::getInstance().pointerMove(point);
}
void Driver::up(Point point) {
    Stage::getInstance().pointerUp(point);
}

// Press and release follow each other with no time on the virtual clock between them.
void Driver::tap(Point point) {
    down(point);
    up(point);
}

void Driver::tap(std::string_view pathEnd) {
    const auto candidates = headless::findShown(pathEnd);
    // Several shown objects may match the same path end. The first for which a point can be found
    // is tapped there, and the others are left alone.
    for (const auto* object : candidates) {
        if (const auto point = headless::findHit(*object)) return tap(*point);
    }
    // An empty list means that nothing matched; otherwise something matched but had no point to
    // hit.
    throw std::runtime_error(std::string(pathEnd) + (candidates.empty() ? " is not shown" : " cannot be hit") + " on " +
                             page());
}

void Driver::type(std::string_view text) {
    _game.inputBegins();
    // Checked after `inputBegins`, so a game that the back key put to sleep is awake again even if
    // this throws.
    if (!Stage::getInstance().focus()) throw std::runtime_error("no text field has the keyboard");
    Stage::getInstance().typeText(text);
}

void Driver::key(std::string_view name) {
    // Leaves before `inputBegins`, which would wake a sleeping game only to have it deactivated
    // again.
    if (name == "back") return _game.backKey();
    // An unknown name is refused before `inputBegins`, so it does not wake the game.
    if (name != "enter" && name != "backspace") throw std::runtime_error("unknown key: " + std::string(name));
    _game.inputBegins();
    if (name == "enter") return Stage::getInstance().setFocus(nullptr);
    Stage::getInstance().backspace();
}

void Driver::open(const std::string& page, const Info& info) {
    if (!_game.root().change(page, info)) throw std::runtime_error("the page " + page + " cannot be opened");
}

void Driver::shot(const std::string& file) {
    Renderer renderer(Stage::WIDTH, Stage::HEIGHT);
    renderer.render();
    if (!renderer.picture().writePng(file)) throw std::runtime_error("cannot write " + file);
}

void Driver::quit() {
    // The game is told once, however often this is called: the program calls it again after its
    // loop, even when a quit command ended that loop.
    if (!std::exchange(_quit, true)) _game.exiting();
}

std::string Driver::execute(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // On a blank line find_first_not_of gives npos, which min brings down to the line's size; the
    // line is then empty and is answered as an unknown command.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const auto space = line.find(' ');
    // The JSON keeps the order of insertion, so "page" is put in here to stand second, and gets
    // its value only after the command, which may have changed the page.
    Json answer{{"ok", true}, {"page", ""}};
    try {
        answer.update(
            carryOut(*this, line.substr(0, space), space == std::string_view::npos ? "" : line.substr(space + 1)));
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    answer["page"] = page();
    // This is outside the try block, so broken UTF-8, such as a mistyped command repeated in the
    // error, is replaced instead of throwing. Line breaks within texts are escaped, which keeps
    // the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace glimmora
