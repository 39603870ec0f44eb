#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Renderer.h"
#include "platform/Application.h"
#include "platform/Letterbox.h"

struct SDL_Cursor;
struct SDL_KeyboardEvent;
struct SDL_Window;
union SDL_Event;

namespace glimmora {

/// The game's window: shows the stage fitted and letterboxed, and runs the clock in real time.
class WindowHost {
public:
    /// Throws when there is no display.
    WindowHost(const std::string& title, bool fullscreen);
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    ~WindowHost();

    /// Until the window is closed or the process is asked to end.
    void run(Application& application);

    /// Hands a link to the system's browser. No shell is involved.
    static void openLink(const std::string& url);

    /// Where the stage lies in a window of that many pixels.
    static Rect fitStage(int width, int height);
    /// Where the stage was last shown, in the window's pixels.
    Rect stageArea() const { return _picture; }

private:
    void setIcon() const;
    void handle(const SDL_Event& event, Application& application);
    void handleWindow(int kind, Application& application);
    void handleKey(const SDL_KeyboardEvent& key, Application& application);
    void switchFullscreen();
    /// The window's size in window units, as the display has it.
    std::pair<int, int> shownSize() const;
    /// Asks the display for the window's size while SDL may take it for another.
    void checkShownSize();
    Point toStage(int x, int y) const;
    /// `touched`: input has come since the last frame, so the stage may have changed though no clock stirred it.
    void present(bool touched);
    void updatePointerAndKeyboard();

    SDL_Window* _window = nullptr;
    SDL_Cursor* _hand = nullptr;
    std::optional<Renderer> _renderer;
    Rect _picture;
    Letterbox _letterbox;
    /// When to look again whether the bars should take the page's new colours, on the game's clock.
    Duration _letterboxDue{};
    /// The picture has changed since the bars last looked at it.
    bool _letterboxStale = false;
    /// Where no window manager fills the screen with a window asked to, SDL goes on taking it for as large as the
    /// screen: this is then the size that the window really has.
    std::optional<std::pair<int, int>> _trueSize;
    /// Until the display and SDL agree on the window's size after a change, the display is asked at every frame.
    bool _sizeUnsettled = true;
    /// The window's size before it filled the screen, to go back to.
    int _windowedWidth;
    int _windowedHeight;
    /// When to ask again what lies under the pointer, on the game's clock.
    Duration _cursorDue = Duration::max();
    bool _exposed = true;
    bool _running = true;
};

}  // namespace glimmora
