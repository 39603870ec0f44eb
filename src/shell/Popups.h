#pragma once

#include "ui/View.h"

namespace glimmora {

/// A message, a question or a fee.
class PopupUI final : public View {
public:
    explicit PopupUI(const PopupManager::Request& request);

private:
    void showCost(const PopupManager::Request& request);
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
