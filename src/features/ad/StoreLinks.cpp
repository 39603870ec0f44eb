/*
 * Gives a game's store address: a ready one by language for Apple's market, otherwise a link made
 * from its package id.
 */
#include "features/ad/StoreLinks.h"

#include "net/ADConstant.h"

namespace glimmora::ad {

std::string StoreLinks::url(int game, Language language) const {
    const Game& links = _games.at(game);
    if (_market == ADConstant::MARKET_APPLE) return links.apple.at(static_cast<std::size_t>(language));
    return links.android.empty() ? "" : "market://details?id=" + links.android;
}

}  // namespace glimmora::ad
