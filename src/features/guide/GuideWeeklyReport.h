#pragma once

#include "features/guide/AbstractGuide.h"

namespace glimmora::guide {

/// Reports last week's friend battles, and starts the record of the new week ("inning").
class GuideWeeklyReport final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;
};

}  // namespace glimmora::guide
