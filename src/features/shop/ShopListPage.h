#pragma once

#include <optional>

#include "ui/AbstractPage.h"

namespace glimmora::shop {

/// The way into the shops: a tab for each city, and a row for each of its keepers. It opens at "city".
class ShopListPage final : public AbstractPage {
public:
    ShopListPage();
    void initialize(const Info& info) override;

private:
    static constexpr int GAP = 105;

    void select(int city);

    Clip& _rows = child("rows");
    std::optional<int> _city;
};

}  // namespace glimmora::shop
