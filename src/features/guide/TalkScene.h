#pragma once

#include "features/guide/AbstractGuide.h"

namespace glimmora::guide {

/// The scenes that only say something and lead on, some of them for a fee in stamina.
class TalkScene final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;

private:
    void leadOnFor(int fee, std::string page);
};

/// The butler's greeting before a run. It leads to the page given as "next", or else to name registration.
class GuideIntro final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;

private:
    static constexpr auto NEXT_DELAY = 2500ms;
    static constexpr auto NEXT_FADE = 500ms;
};

/// Sends the player shopping, to the city of her level.
class GuideShopStart final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;
};

}  // namespace glimmora::guide
