#pragma once

#include "ui/AbstractPage.h"

namespace glimmora::title {

/// The first screen of a first start: asks for the language, tells the story in it and unlocks the door.
class OpeningPage final : public AbstractPage {
public:
    OpeningPage();

private:
    void choose(Language language);
    void tellStory(Language language);
    /// The story's pictures in the telling in `language`.
    Clip& pictures(Language language);

    Clip& _select = child("selectMC");
    Clip& _story = child("aniMC");
    Clip& _door = child("bgMC");
};

}  // namespace glimmora::title
