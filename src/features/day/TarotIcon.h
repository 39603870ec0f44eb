#pragma once

#include "model/TarotTable.h"
#include "ui/View.h"

namespace glimmora::day {

/// Rain, cloud or sunshine: how this week's fortune treats an activity.
class TarotIcon final : public View {
public:
    TarotIcon(const Art& art, TarotTable::Activity activity) : View(art) {
        gotoAndStop(TarotTable::getValue(activity, player().tarot()) + 1);
    }
};

}  // namespace glimmora::day
