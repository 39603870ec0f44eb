#pragma once

#include "ui/View.h"

namespace glimmora {

/// A whole screen. The root makes it, puts it on the stage, then calls `initialize`.
class AbstractPage : public View {
public:
    using View::View;

    virtual void initialize(const Info& /*info*/) {}
    /// The info with which the page wants to be opened again when the player returns from a shop.
    virtual Info proxy() const { return {}; }
    /// Around the pause panel and while the window is in the background; they alternate strictly.
    /// A page that must stand still meanwhile calls `setPaused`.
    virtual void pause() {}
    virtual void resume() {}
    /// Just before the page is dropped, and when the game is closed on it, ahead of the last save.
    virtual void clear() {}
};

}  // namespace glimmora
