#pragma once

#include "engine/Clip.h"
#include "engine/Random.h"
#include "model/AvatarManager.h"
#include "model/UserInfoManager.h"
#include "text/GetText.h"
#include "ui/Button.h"
#include "ui/Constant.h"
#include "ui/Info.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace glimmora {

/// Bubbles from a page to the root, which switches to the page named.
struct PageEvent {
    std::string page;
    Info info;
    /// Opened instead when `page` names no page, as a name that came from outside data may.
    std::string otherwise;
};

/// Bubbles from a page to the root, which raises or drops the network shield.
struct LoadingEvent {
    bool loading;
};

/// Base of pages and of their panels, popups and rows: a clip with the game at hand.
class View : public Clip {
public:
    explicit View(const Art& art = {}) : Clip(art) {}

protected:
    static UserInfoManager& player() { return UserInfoManager::getInstance(); }
    static AvatarManager& avatar() { return AvatarManager::getInstance(); }
    static PopupManager& popups() { return PopupManager::getInstance(); }
    static SoundManager& sounds() { return SoundManager::getInstance(); }
    static Random& random() { return Random::getInstance(); }
    /// The messages, in the language that was current when this view was made.
    const IText& texts() const { return _texts; }

    /// Makes a child a button; see `makeButton`.
    Clip& button(std::string_view path, Action action) { return makeButton(child(path), std::move(action)); }
    Clip& button(std::string_view path, std::string_view sound, Action action) {
        return makeButton(child(path), sound, std::move(action));
    }

    static void playFX(std::string_view id) { sounds().playFX(id); }

    /// Tightens or loosens a text in Japanese only, its kana too.
    static void trackInJapanese(TextField& field, double spacing);

    /// Leaves for a page of `Constant`. The switch may happen inside this call: the view is then off the
    /// stage, though safe to touch until the frame ends. Not heard from a constructor.
    void changePage(std::string page, Info info = {}) { dispatch(PageEvent{std::move(page), std::move(info)}); }

    /// Raises or drops the network shield. A popup or a page switch drops it too.
    void setLoading(bool loading) { dispatch(LoadingEvent{loading}); }

    /// Offers more of what has run short (gold, cash or energy); accepting leads to where it is sold.
    PopupManager::Answer& offerMore(PopupManager::Kind kind);
    /// True when the player has that much. Otherwise it offers more. It charges nothing.
    bool canAfford(PopupManager::Kind kind, int amount);

private:
    IText _texts = GetText::getText();
};

}  // namespace glimmora
