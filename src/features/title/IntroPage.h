#pragma once

#include "ui/AbstractPage.h"

namespace glimmora::title {

/// The title page: the way into the game, the ranking, the gallery and the choice of language.
class IntroPage final : public AbstractPage {
public:
    IntroPage();

private:
    void offer(std::string_view buttonName, Action action);
    void openRanking();
};

}  // namespace glimmora::title
