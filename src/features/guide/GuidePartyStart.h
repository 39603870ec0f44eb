#pragma once

#include "features/guide/AbstractGuide.h"

namespace glimmora::guide {

/// Before a party: shows the gem of the worn set ("id") and counts up the followers ("follow").
class GuidePartyStart final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;
};

}  // namespace glimmora::guide
