#include "platform/WindowHost.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Package.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "util/ScaleUtil.h"

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;
using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// After a stall (a new page's first frame, a suspended machine) the game skips the time instead of racing through it.
constexpr Duration LONGEST_STEP = 100ms;
/// Buttons come and go under a pointer that rests, so the cursor is looked after this often while the picture changes.
constexpr Duration CURSOR_CHECK = 200ms;
/// While the picture changes, the bars around it follow its colours this often at most.
constexpr Duration LETTERBOX_CHECK = 400ms;
constexpr int SMALLEST_WIDTH = 480;
constexpr int SMALLEST_HEIGHT = 320;
constexpr auto ICON_FILE = "icon.png";

SdlSurface wrap(const Surface& surface, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(surface.pixels(), surface.width(), surface.height(), 32,
                                               surface.width() * 4, format),
            SDL_FreeSurface};
}

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// SDL falls back on drivers that show nothing; those count only when they were asked for by name.
bool hasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// The window's size as the X server has it; nothing under another video driver.
std::optional<std::pair<int, int>> sizeOnDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return std::nullopt;
    return std::pair(attributes.width, attributes.height);
}

}  // namespace

WindowHost::WindowHost(const std::string& title, bool fullscreen)
    : _windowedWidth(Stage::WIDTH), _windowedHeight(Stage::HEIGHT) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Probing for Wayland where there is none prints errors of its own.
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11,KMSDRM");
    }
    // The picture is made in memory, so under X11, and on a display kept in memory, it goes to the screen as it
    // is, without OpenGL.
    if (!hasDisplay()) throw std::runtime_error("there is no display to open the game's window on");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Stage::WIDTH,
                               Stage::HEIGHT, flags);
    if (!_window) throw std::runtime_error(std::string("the game's window cannot be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
    _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

WindowHost::~WindowHost() {
    SDL_FreeCursor(_hand);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowHost::setIcon() const {
    if (const auto icon = Surface::decode(Package::getInstance().read(ICON_FILE).value_or(""))) {
        SDL_SetWindowIcon(_window, wrap(*icon, SDL_PIXELFORMAT_ARGB8888).get());
    }
}

void WindowHost::openLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logging::warn(std::string("a link cannot be opened: ") + SDL_GetError());
}

Rect WindowHost::fitStage(int width, int height) {
    const double scale = ScaleUtil::getSize(Stage::WIDTH, Stage::HEIGHT, width, height).scale;
    const double across = std::max(1.0, std::round(Stage::WIDTH * scale));
    const double down = std::max(1.0, std::round(Stage::HEIGHT * scale));
    return {std::round((width - across) / 2), std::round((height - down) / 2), across, down};
}

void WindowHost::run(Application& application) {
    Scheduler& scheduler = Scheduler::getInstance();
    setIcon();
    present(true);
    auto last = Clock::now();
    while (_running) {
        const Duration sleep = scheduler.untilNext() - (Clock::now() - last);
        SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(std::ceil(sleep.count()))));

        const auto now = Clock::now();
        scheduler.advance(std::min<Duration>(now - std::exchange(last, now), LONGEST_STEP));
        bool touched = false;
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application), touched = true;
        scheduler.advance(Duration::zero());
        present(touched);
        updatePointerAndKeyboard();
    }
    application.exiting();
    _renderer.reset();
}

// Touches arrive as mouse events too, and SIGINT and SIGTERM as SDL_QUIT.
void WindowHost::handle(const SDL_Event& event, Application& application) {
    Stage& stage = Stage::getInstance();
    switch (event.type) {
        case SDL_QUIT: _running = false; break;
        case SDL_WINDOWEVENT: handleWindow(event.window.event, application); break;
        case SDL_KEYDOWN: handleKey(event.key, application); break;
        case SDL_TEXTINPUT: stage.typeText(event.text.text); break;
        case SDL_MOUSEMOTION:
            stage.pointerMove(toStage(event.motion.x, event.motion.y));
            _cursorDue = {};
            break;
        case SDL_MOUSEBUTTONDOWN:
            application.inputBegins();
            if (event.button.button == SDL_BUTTON_LEFT) stage.pointerDown(toStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage.pointerUp(toStage(event.button.x, event.button.y));
            _cursorDue = {};
            break;
        default: break;
    }
}

void WindowHost::handleWindow(int kind, Application& application) {
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) _exposed = true;
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) _sizeUnsettled = true;
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) {
        SDL_DisableScreenSaver();
        application.activate();
    } else if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
        SDL_EnableScreenSaver();
        application.deactivate();
    }
}

void WindowHost::handleKey(const SDL_KeyboardEvent& key, Application& application) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        if (!key.repeat) application.backKey();
        return;
    }
    application.inputBegins();
    Stage& stage = Stage::getInstance();
    if (code == SDLK_BACKSPACE) {
        stage.backspace();
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        stage.setFocus(nullptr);
    } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        stage.typeText(pasted.get());
    } else if (code == SDLK_F11 && !key.repeat) {
        switchFullscreen();
    }
}

void WindowHost::switchFullscreen() {
    _sizeUnsettled = true;
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(_window, 0);
    // Where no window manager gives the window its size back, SDL goes on taking it for as large as the screen,
    // and the stage would be drawn for the screen and cut off by the window.
    SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
}

std::pair<int, int> WindowHost::shownSize() const {
    if (_trueSize) return *_trueSize;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {width, height};
}

void WindowHost::checkShownSize() {
    if (!_sizeUnsettled) return;
    _trueSize.reset();
    const auto onDisplay = sizeOnDisplay(_window);
    if (!onDisplay || *onDisplay == shownSize()) {
        _sizeUnsettled = false;
    } else {
        // A window manager may still be at work on it, so this is asked again until the two agree.
        _trueSize = onDisplay;
    }
}

Point WindowHost::toStage(int x, int y) const {
    // The pointer is reported in window units, which on a dense display are larger than pixels.
    const auto [width, height] = shownSize();
    const Rect area = fitStage(width, height);
    return {(x - area.x) * Stage::WIDTH / area.width, (y - area.y) * Stage::HEIGHT / area.height};
}

void WindowHost::present(bool touched) {
    SDL_Surface* whole = SDL_GetWindowSurface(_window);
    if (!whole) return;
    checkShownSize();
    // Where the window is smaller than SDL takes it for, only the part of its surface that the window shows is drawn.
    SdlSurface part(nullptr, SDL_FreeSurface);
    SDL_Surface* screen = whole;
    if (_trueSize) {
        const int width = std::min(whole->w, _trueSize->first);
        const int height = std::min(whole->h, _trueSize->second);
        part.reset(
            SDL_CreateRGBSurfaceWithFormatFrom(whole->pixels, width, height, 32, whole->pitch, whole->format->format));
        if (!part) return;
        screen = part.get();
    }
    const Rect area = fitStage(screen->w, screen->h);
    if (!_renderer || area != std::exchange(_picture, area)) {
        _renderer.emplace(static_cast<int>(area.width), static_cast<int>(area.height));
        _picture = area;
        _exposed = true;
    }

    std::vector<Rect> patches = _renderer->update(touched || _exposed);
    const Duration now = Scheduler::getInstance().now();
    bool barsChanged = false;
    _letterboxStale = _letterboxStale || !patches.empty();
    if (_exposed || (_letterboxStale && _letterboxDue <= now)) {
        _letterboxDue = now + LETTERBOX_CHECK;
        _letterboxStale = false;
        barsChanged = _letterbox.update(_renderer->picture()) || _exposed;
        if (barsChanged) _letterbox.paint(*screen, area);
    }
    if (_exposed) patches = {{0, 0, area.width, area.height}};
    if (patches.empty() && !barsChanged) return;
    _cursorDue = std::min(_cursorDue, now + CURSOR_CHECK);

    const SdlSurface picture = wrap(_renderer->picture(), SDL_PIXELFORMAT_RGB888);
    std::vector<SDL_Rect> changed;
    for (const Rect& patch : patches) {
        const SDL_Rect source = toSdl(patch);
        changed.push_back(toSdl({patch.x + area.x, patch.y + area.y, patch.width, patch.height}));
        SDL_BlitSurface(picture.get(), &source, screen, &changed.back());
    }
    if (std::exchange(_exposed, false) || barsChanged) changed = {{0, 0, screen->w, screen->h}};
    SDL_UpdateWindowSurfaceRects(_window, changed.data(), static_cast<int>(changed.size()));
}

void WindowHost::updatePointerAndKeyboard() {
    Stage& stage = Stage::getInstance();
    if (_cursorDue <= Scheduler::getInstance().now() && !stage.isPointerDown()) {
        _cursorDue = Duration::max();
        SDL_SetCursor(stage.isInteractiveAt(stage.pointer()) ? _hand : SDL_GetDefaultCursor());
    }
    const bool typing = stage.focus() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace glimmora
