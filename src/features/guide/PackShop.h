#pragma once

#include "features/guide/AbstractGuide.h"
#include "features/guide/PopupIAP.h"

namespace glimmora::guide {

/// A shop that sells fixed packs for cash.
class PackShop : public AbstractGuide {
public:
    struct Pack {
        int amount;
        int fee;
    };

    explicit PackShop(const std::string& key);

protected:
    /// Puts a pack on the next of the art's buttons.
    void offer(Pack pack, PopupIAP::Mode mode, std::string title);
    /// Gives the player what she has paid for, and says so.
    virtual std::string deliver(int amount) = 0;

private:
    static constexpr auto DELIVERY_DELAY = 300ms;

    void buy(Pack pack);

    int _offered = 0;
};

/// Sells gold, and leads to the free offers.
class GuideGoldShop final : public PackShop {
public:
    using PackShop::PackShop;
    void initialize(const Info& info) override;

private:
    std::string deliver(int amount) override;
};

/// Sells stamina. A pack costs its full fee even when the player's maximum cuts it short.
class GuideEnergy final : public PackShop {
public:
    using PackShop::PackShop;
    void initialize(const Info& info) override;

private:
    std::string deliver(int amount) override;
};

}  // namespace glimmora::guide
