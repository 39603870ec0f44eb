/*
 * Queries windows and sends key events over an X connection that the constructor opens and the
 * destructor closes. The methods that use it need `open()` to be true first, since they hand the
 * connection to Xlib as it is. `windowOf` needs no connection: it asks SDL for the id that the
 * others take.
 */
#include "XDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/keysym.h>

namespace glimmora {

XDisplay::XDisplay() : _display(XOpenDisplay(nullptr)) {}

XDisplay::~XDisplay() {
    if (_display) XCloseDisplay(static_cast<Display*>(_display));
}

std::pair<int, int> XDisplay::sizeOf(unsigned long window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(static_cast<Display*>(_display), window, &attributes);
    return {attributes.width, attributes.height};
}

unsigned long XDisplay::shownWithTitle(const std::string& title) const {
    auto* display = static_cast<Display*>(_display);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    unsigned long found = 0;
    // Only direct children of the root are searched, from the bottom of the stacking order up, so
    // of two that match the lower one is returned.
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        char* name = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            XFetchName(display, children[i], &name) && name && title == name)
            found = children[i];
        // Xlib allocates the name, so it is freed on each pass, match or not.
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

void XDisplay::pressReturn(unsigned long window) const {
    auto* display = static_cast<Display*>(_display);
    XKeyEvent key{.type = KeyPress,
                  .display = display,
                  .window = window,
                  .root = DefaultRootWindow(display),
                  .same_screen = True};
    key.keycode = XKeysymToKeycode(display, XK_Return);
    for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XSendEvent(display, window, True, KeyPressMask | KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    }
    // Xlib buffers requests; without the flush both events could stay in this process.
    XFlush(display);
}

unsigned long XDisplay::windowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller has, so it must be set
    // before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

}  // namespace glimmora
