#pragma once

#include "ui/AbstractPage.h"

namespace glimmora::guide {

/// Hosts one scene of the butler's: the one whose `GuideConstant` key the info gives as "type".
class GuidePage final : public AbstractPage {
public:
    void initialize(const Info& info) override;
};

}  // namespace glimmora::guide
