/*
 * Shows the banner of one of two games, picked or drawn at random, and can make a tap open its
 * store address.
 */
#include "features/ad/ADLocal.h"

#include "engine/Clip.h"
#include "engine/Random.h"
#include "features/ad/StoreLinks.h"
#include "util/Links.h"

namespace glimmora::ad {

ADLocal::ADLocal(bool withButton, int pick) {
    const int game = pick < 0 ? Random::getInstance().below(StoreLinks::NAMES.size()) : std::min(pick, 1);
    name = "adLocal";
    mouseChildren = false;
    add<Clip>(std::string("ad/") + StoreLinks::NAMES.at(game));
    if (!withButton) return;
    // The address is settled here, so a later change of language does not alter it.
    onClick([url = StoreLinks::getInstance().url(game, Locale::getInstance().language)] {
        Links::getInstance().open(url);
    });
}

}  // namespace glimmora::ad
