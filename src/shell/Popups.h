#pragma once

#include "ui/View.h"

namespace glimmora {

/// A message, a question or a fee, in a panel as tall as the message needs, with a picture of its kind.
class PopupUI final : public View {
public:
    explicit PopupUI(const PopupManager::Request& request);

private:
    void showCost(const PopupManager::Request& request);
    /// The label of the panel's height, as the timeline's names end.
    static std::string_view heightFor(double textHeight);
    std::string_view lookOf(const PopupManager::Request& request) const;
};

/// The offer to get more of what has run short.
class PopupBuy final : public View {
public:
    explicit PopupBuy(PopupManager::Mode mode);
};

/// The language chooser. A pick applies at once.
class PopupLanguage final : public View {
public:
    explicit PopupLanguage(Action close);

private:
    void pick(int language);
};

/// Offers to resume or to go back to the title page. It removes itself after either.
class PausePanel final : public View {
public:
    explicit PausePanel(const Action& resume);

private:
    void hide();
};

}  // namespace glimmora
