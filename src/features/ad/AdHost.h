#pragma once

#include "net/ADItem.h"
#include "ui/View.h"

namespace glimmora::ad {

/// Bubbles from the offers page: the bottom banner should show this entry, or without one a local banner.
struct ADEvent {
    std::optional<ADItem> item;
};

/// The root's two advert layers. The game's own bottom banner is in view only while the platform's has failed.
/// Claims belong to the host, so they are settled even when their view has gone.
class AdHost final : public View {
public:
    AdHost();

    /// Asks the platform for its banner and the server for the game's own.
    void start();
    /// Whether the page shown allows banners.
    void allowBanners(bool allowed);
    void loadBannerAD(const Action& then = {});
    void showBanner(const std::optional<ADItem>& item);

    /// Asks for the start advert, calls `answered` whatever comes, then lays the advert over the page.
    void showOpeningAD(const Action& answered);

private:
    void openFullAD(const ADItem& item);
    void closeFullAD();
    /// Tells the player what a claim of an earlier run, or one sent again after a failure, has paid her.
    static void tellPaid(const ADItem& item);
    void updateBanners();

    DisplayObject& _bottomADContainer = add();
    Ref<> _fullAD;
    bool _allowed = false;
};

}  // namespace glimmora::ad
