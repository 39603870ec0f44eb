#pragma once

#include <array>
#include <string>

#include "engine/Language.h"
#include "engine/Service.h"

namespace glimmora::ad {

/// Where the two promoted games are sold. Whatever is left empty opens nothing.
class StoreLinks final : public Service<StoreLinks> {
public:
    struct Game {
        /// Its pages in the Apple store, by `Language`.
        std::array<std::string, 3> apple;
        /// Its package id in the Android stores.
        std::string android;
    };
    static constexpr std::array NAMES{"turrowen", "zumbrix"};
    using Games = std::array<Game, NAMES.size()>;

    StoreLinks(Games games, int market) : _games(std::move(games)), _market(market) {}

    std::string url(int game, Language language) const;

private:
    Games _games;
    int _market;
};

}  // namespace glimmora::ad
