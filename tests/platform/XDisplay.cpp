#include "XDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

unsigned long XDisplay::windowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

}  // namespace glimmora
