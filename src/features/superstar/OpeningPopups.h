#pragma once

#include <memory>

#include "ui/View.h"

namespace glimmora::superstar {

/// Invites the player to the contest. Its back button returns to the day.
class PopupWelcome final : public View {
public:
    explicit PopupWelcome(Action onStart);
};

/// The master of ceremonies opens a city's contest.
class PopupIntro final : public View {
public:
    static constexpr const char* ART = "superstar/opening#intro";

    PopupIntro(std::string_view city, Action onNext);

    /// Its art once the crowd has risen.
    static std::unique_ptr<Clip> sketch();
};

/// The rules of the walking round.
class PopupTutorial final : public View {
public:
    static constexpr const char* ART = "superstar/opening#tutorial";

    explicit PopupTutorial(Action onNext);
};

}  // namespace glimmora::superstar
