#pragma once

#include <memory>
#include <string>
#include <utility>

struct SDL_Window;

namespace glimmora {

/// What the X server itself says of a window, on a connection of its own, so that another thread
/// may ask while SDL runs. Kept apart from the tests, as Xlib's macros clash with gtest's names.
class XDisplay {
public:
    /// On $DISPLAY; `open()` tells whether that worked.
    XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    bool open() const { return _display != nullptr; }
    /// The window's size as the server has it.
    std::pair<int, int> sizeOf(unsigned long window) const;

    /// A window shown with that title, the first found; 0 when there is none.
    unsigned long shownWithTitle(const std::string& title) const;
    /// Sends the window a press of Return.
    void pressReturn(unsigned long window) const;

    /// The X window of SDL's window; 0 elsewhere.
    static unsigned long windowOf(SDL_Window* window);

private:
    void* _display = nullptr;
};

}  // namespace glimmora
