#pragma once

#include "features/ad/AdViews.h"
#include "ui/AbstractPage.h"
#include "util/Flicking.h"

namespace glimmora::ad {

/// The free-charge page: the advert server's offers, each paying gold or cash when it is claimed.
class BizPage final : public AbstractPage {
public:
    BizPage();
    void initialize(const Info& info) override;

private:
    static constexpr double Y0 = 210;
    static constexpr double VIEW_H0 = 316;
    static constexpr double GAP = 110;
    static constexpr double MARGIN = 10;

    void loadList();
    void showList(const std::vector<ADItem>& items);
    void confirm(const ADItem& item);

    Clip& _rows = child("rows");
    Flicking _flicking{_rows, Y0, Y0 + VIEW_H0};
    Claimer _claimer;
};

}  // namespace glimmora::ad
